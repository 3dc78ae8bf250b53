// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <utility>

#include "platform/host_lookup.h"

namespace {
SocketResult Result(SocketStatus status, int error, size_t bytes = 0) {
  SocketResult r;
  r.status = status;
  r.error = error;
  r.bytes = bytes;
  return r;
}

void MakeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

bool IsPast(SocketClock::time_point until) { return until != CTcpSocket::kNoDeadline && SocketClock::now() >= until; }
}  // namespace

CTcpSocket::CTcpSocket(UniqueFd connected) : m_fd(std::move(connected)) {
  if (m_fd.IsValid()) MakeNonBlocking(m_fd.Get());
}

SocketResult CTcpSocket::Connect(const std::string& host, long long port, int timeoutMs, const CCancelFlag* cancel,
                                 SocketClock::time_point until) {
  Close();
  if (IsCancelled(cancel)) return Result(SocketStatus::Cancelled, 0);
  // One deadline for the look-up and the connection together.
  const auto deadline = DeadlineAfter(timeoutMs, until);
  if (port <= 0 || port > 65535) return Result(SocketStatus::Failed, EINVAL);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    const SocketStatus resolved = ResolveHost(host, deadline, cancel, address.sin_addr);
    if (resolved != SocketStatus::Ok) return Result(resolved, resolved == SocketStatus::Failed ? EINVAL : 0);
  }

  m_fd.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!m_fd.IsValid()) return Result(SocketStatus::Failed, errno);
  const int on = 1;
  ::setsockopt(m_fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  int error = 0;
  if (::connect(m_fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINPROGRESS && errno != EINTR) {
      error = errno;
    } else {
      const SocketStatus waited = WaitForSocket(m_fd.Get(), POLLOUT, deadline, cancel, &error);
      if (waited != SocketStatus::Ok) {
        Close();
        return Result(waited, error);
      }
      socklen_t size = sizeof error;
      if (::getsockopt(m_fd.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    }
  }
  if (error != 0) {
    Close();
    return Result(error == ECONNREFUSED ? SocketStatus::Closed : SocketStatus::Failed, error);
  }
  return Result(SocketStatus::Ok, 0);
}

SocketResult CTcpSocket::Send(const void* data, size_t size, int timeoutMs, const CCancelFlag* cancel,
                              SocketClock::time_point until) {
  if (!m_fd.IsValid()) return Result(SocketStatus::Failed, EBADF);
  const auto* bytes = static_cast<const char*>(data);
  size_t done = 0;
  auto deadline = DeadlineAfter(timeoutMs, until);
  while (done < size) {
    if (IsCancelled(cancel)) return Result(SocketStatus::Cancelled, 0, done);
    if (IsPast(until)) return Result(SocketStatus::TimedOut, 0, done);
    const ssize_t n = ::send(m_fd.Get(), bytes + done, size - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      deadline = DeadlineAfter(timeoutMs, until);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int error = 0;
      const SocketStatus waited = WaitForSocket(m_fd.Get(), POLLOUT, deadline, cancel, &error);
      if (waited != SocketStatus::Ok) return Result(waited, error, done);
      continue;
    }
    const int error = n < 0 ? errno : EPIPE;
    return Result(error == EPIPE ? SocketStatus::Closed : SocketStatus::Failed, error, done);
  }
  return Result(SocketStatus::Ok, 0, done);
}

SocketResult CTcpSocket::Receive(void* buffer, size_t capacity, int timeoutMs, const CCancelFlag* cancel,
                                 SocketClock::time_point until) {
  if (!m_fd.IsValid()) return Result(SocketStatus::Failed, EBADF);
  if (capacity == 0) return Result(SocketStatus::Ok, 0);
  const auto deadline = DeadlineAfter(timeoutMs, until);
  for (;;) {
    if (IsPast(until)) return Result(SocketStatus::TimedOut, 0);
    const ssize_t n = ::recv(m_fd.Get(), buffer, capacity, 0);
    if (n > 0) return Result(SocketStatus::Ok, 0, static_cast<size_t>(n));
    if (n == 0) return Result(SocketStatus::Closed, 0);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return Result(SocketStatus::Failed, errno);
    int error = 0;
    const SocketStatus waited = WaitForSocket(m_fd.Get(), POLLIN, deadline, cancel, &error);
    if (waited != SocketStatus::Ok) return Result(waited, error);
  }
}

SocketResult CTcpSocket::ReceiveExact(void* buffer, size_t size, int timeoutMs, const CCancelFlag* cancel,
                                      SocketClock::time_point until) {
  auto* bytes = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    SocketResult part = Receive(bytes + done, size - done, timeoutMs, cancel, until);
    done += part.bytes;
    if (!part.Ok()) {
      part.bytes = done;
      return part;
    }
  }
  return Result(SocketStatus::Ok, 0, done);
}

void CTcpSocket::ShutdownSend() {
  if (m_fd.IsValid()) ::shutdown(m_fd.Get(), SHUT_WR);
}

void CTcpSocket::CloseWithReset() {
  if (!m_fd.IsValid()) return;
  const linger reset{1, 0};
  ::setsockopt(m_fd.Get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  Close();
}
