// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/socket_listener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/socket_address.h"

bool CSocketListener::Open(const std::string& bindAddress, int port, bool listen) {
  Close();
  sockaddr_in address{};
  if (!MakeSocketAddress(bindAddress, port, address)) {
    m_lastError = EINVAL;
    return false;
  }
  m_fd.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!m_fd.IsValid()) {
    m_lastError = errno;
    return false;
  }
  const int on = 1;
  ::setsockopt(m_fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(m_fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      (listen && ::listen(m_fd.Get(), 16) != 0)) {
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
    result.status = WaitForSocket(m_fd.Get(), POLLIN, deadline, cancel, &result.error);
    if (result.status != SocketStatus::Ok) return result;
    const int fd = ::accept4(m_fd.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      connection = CTcpSocket(UniqueFd(fd));
      return result;
    }
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) continue;
    result.status = SocketStatus::Failed;
    result.error = errno;
    return result;
  }
}

int CSocketListener::LocalPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (!m_fd.IsValid() || ::getsockname(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
  return ntohs(address.sin_port);
}
