/*
 * Opens a non-blocking listening socket and hands each accepted connection to a CTcpSocket, which
 * then owns the descriptor. Accept() needs an earlier successful Open(); it alternates between
 * waiting for readiness and trying to take a connection, since readiness may be gone by the time
 * it tries.
 */
#include "platform/socket_listener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/socket_address.h"

CSocketListener::CSocketListener(CSocketListener&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_lastError(other.m_lastError) {}

CSocketListener& CSocketListener::operator=(CSocketListener&& other) noexcept {
  if (this != &other) {
    // Closes the descriptor held so far, which would otherwise leak when overwritten.
    Close();
    m_fd = std::exchange(other.m_fd, -1);
    m_lastError = other.m_lastError;
  }
  return *this;
}

bool CSocketListener::Open(const std::string& bindAddress, int port, bool listen) {
  Close();
  sockaddr_in address{};
  if (!MakeSocketAddress(bindAddress, port, false, address)) {
    m_lastError = EINVAL;
    return false;
  }
  // Non-blocking, so that a thread that loses the race for a connection gets EAGAIN instead of
  // hanging in accept4 past its deadline.
  m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_fd < 0) {
    m_lastError = errno;
    return false;
  }
  // Must be set before bind: it lets the port be bound again while old connections on it are still
  // in TIME_WAIT.
  const int on = 1;
  ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      (listen && ::listen(m_fd, 16) != 0)) {
    // Saved before Close(), because close may change errno.
    m_lastError = errno;
    Close();
    return false;
  }
  return true;
}

SocketResult CSocketListener::Accept(CTcpSocket& connection, SocketClock::time_point deadline,
                                     const CCancelFlag* cancel) {
  SocketResult result;
  for (;;) {
    result.status = WaitForSocket(m_fd, POLLIN, deadline, cancel, &result.error);
    if (result.status != SocketStatus::Ok) return result;
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      connection = CTcpSocket(fd);
      return result;
    }
    // Another thread took the connection, or the peer gave up before it was accepted. Neither
    // harms the listener, so wait again under the same deadline.
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) continue;
    result.status = SocketStatus::Failed;
    result.error = errno;
    return result;
  }
}

void CSocketListener::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

int CSocketListener::LocalPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
  return ntohs(address.sin_port);
}
