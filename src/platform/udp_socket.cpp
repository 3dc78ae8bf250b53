// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/udp_socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/socket_address.h"

// Binds a non-blocking IPv4 datagram socket and passes single datagrams through it. Sending and
// receiving never block in the system call itself: they wait in WaitForSocket with a deadline and
// then try again. Open has to succeed first; without a descriptor the other calls fail with EBADF,
// and LocalPort gives -1. Success does not reset m_lastError, so it is worth reading only after a
// failed call.
bool CUdpSocket::Open(const std::string& bindAddress, int port, bool shareAddress) {
  Close();
  sockaddr_in address{};
  if (!MakeSocketAddress(bindAddress, port, address)) {
    m_lastError = EINVAL;
    return false;
  }
  m_fd.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!m_fd.IsValid()) {
    m_lastError = errno;
    return false;
  }
  const int on = 1;
  // Set before bind, because bind is where a clash over the address is decided.
  if (shareAddress) ::setsockopt(m_fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(m_fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Saved before Close, whose own system call may overwrite errno.
    m_lastError = errno;
    Close();
    return false;
  }
  return true;
}

bool CUdpSocket::EnableBroadcast() {
  const int on = 1;
  if (!m_fd.IsValid() || ::setsockopt(m_fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
    // Without a descriptor setsockopt was not called, so errno would be left over from something
    // else.
    m_lastError = !m_fd.IsValid() ? EBADF : errno;
    return false;
  }
  return true;
}

bool CUdpSocket::SendTo(const std::string& address, int port, const void* data, size_t size) {
  sockaddr_in to{};
  if (!m_fd.IsValid() || !MakeSocketAddress(address, port, to)) {
    m_lastError = !m_fd.IsValid() ? EBADF : EINVAL;
    return false;
  }
  for (;;) {
    const ssize_t n = ::sendto(m_fd.Get(), data, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (n == static_cast<ssize_t>(size)) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The send buffer is full: give it a moment, then try once more.
      if (WaitForSocket(m_fd.Get(), POLLOUT, DeadlineAfter(1000), nullptr, &m_lastError) == SocketStatus::Ok) continue;
      return false;
    }
    // A short count is not followed by a second send: the rest would arrive as a datagram of its
    // own.
    m_lastError = n < 0 ? errno : EMSGSIZE;
    return false;
  }
}

SocketResult CUdpSocket::ReceiveFrom(void* buffer, size_t capacity, SocketClock::time_point deadline,
                                     const CCancelFlag* cancel, std::string* senderAddress, int* senderPort) {
  SocketResult result;
  if (!m_fd.IsValid()) {
    result.error = m_lastError = EBADF;
    return result;
  }
  for (;;) {
    // The deadline is a point in time, so going round the loop again does not lengthen the wait.
    result.status = WaitForSocket(m_fd.Get(), POLLIN, deadline, cancel, &result.error);
    if (result.status != SocketStatus::Ok) {
      m_lastError = result.error;
      return result;
    }
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t n = ::recvfrom(m_fd.Get(), buffer, capacity, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
    // Zero is an empty datagram, not an end of the stream, and counts as Ok with no bytes.
    if (n >= 0) {
      result.bytes = static_cast<size_t>(n);
      if (senderAddress) *senderAddress = AddressText(from);
      if (senderPort) *senderPort = ntohs(from.sin_port);
      return result;
    }
    // EAGAIN: another reader was quicker; ECONNREFUSED: an ICMP answer to an
    // earlier datagram, which says nothing about the next one. Wait again.
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNREFUSED) continue;
    result.status = SocketStatus::Failed;
    result.error = m_lastError = errno;
    return result;
  }
}

int CUdpSocket::LocalPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (!m_fd.IsValid() || ::getsockname(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
  // After a bind to port 0 this is the port the system picked, turned from network byte order.
  return ntohs(address.sin_port);
}
