/*
 * Runs a stream socket in non-blocking mode and builds time-outs and cancelling on top of it. Send
 * and Receive try the system call first and wait in WaitForSocket only when it would block, then
 * try again. Results are reported by value with the errno and byte count, and the descriptor is -1
 * whenever the socket is closed.
 */
#include "platform/tcp_socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/socket_address.h"
#include "platform/socket_wait.h"

namespace {
// Builds successful results as well, with status Ok and error 0.
SocketResult Failure(SocketStatus status, int error, size_t bytes = 0) {
  SocketResult r;
  r.status = status;
  r.error = error;
  r.bytes = bytes;
  return r;
}

// The transfer loops rely on EAGAIN to reach their timed wait. On a blocking descriptor recv would
// sleep in the kernel, out of reach of the deadline and the cancel flag.
void MakeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}
}  // namespace

CTcpSocket::CTcpSocket(int connectedFd) : m_fd(connectedFd) {
  if (m_fd >= 0) MakeNonBlocking(m_fd);
}

CTcpSocket::CTcpSocket(CTcpSocket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

CTcpSocket& CTcpSocket::operator=(CTcpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

SocketResult CTcpSocket::Connect(const std::string& host, long long port, int timeoutMs, const CCancelFlag* cancel) {
  Close();
  sockaddr_in address{};
  // Port 0 passes MakeSocketAddress but cannot be connected to, so it is refused here. A host name
  // that does not resolve also ends as EINVAL.
  if (port <= 0 || !MakeSocketAddress(host, port, true, address)) return Failure(SocketStatus::Failed, EINVAL);
  if (IsCancelled(cancel)) return Failure(SocketStatus::Cancelled, 0);

  m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_fd < 0) return Failure(SocketStatus::Failed, errno);
  // Turns off Nagle's algorithm, so small messages go out without waiting for earlier data to be
  // acknowledged.
  const int on = 1;
  ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  int error = 0;
  if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // In both cases the connection attempt goes on in the background, so the code waits for its
    // outcome rather than calling connect again.
    if (errno != EINPROGRESS && errno != EINTR) {
      error = errno;
    } else {
      const SocketStatus waited = WaitForSocket(m_fd, POLLOUT, DeadlineAfter(timeoutMs), cancel, &error);
      if (waited != SocketStatus::Ok) {
        Close();
        return Failure(waited, error);
      }
      // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded, with
      // 0 for success.
      socklen_t size = sizeof error;
      if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    }
  }
  if (error != 0) {
    // After a failed attempt IsOpen() is false. The error is already in a local, so close cannot
    // overwrite it.
    Close();
    return Failure(error == ECONNREFUSED ? SocketStatus::Closed : SocketStatus::Failed, error);
  }
  return Failure(SocketStatus::Ok, 0);
}

SocketResult CTcpSocket::Send(const void* data, size_t size, int timeoutMs, const CCancelFlag* cancel) {
  if (m_fd < 0) return Failure(SocketStatus::Failed, EBADF);
  const auto* bytes = static_cast<const char*>(data);
  size_t done = 0;
  auto deadline = DeadlineAfter(timeoutMs);
  while (done < size) {
    if (IsCancelled(cancel)) return Failure(SocketStatus::Cancelled, 0, done);
    const ssize_t n = ::send(m_fd, bytes + done, size - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      // Each bit of progress restarts the time-out: with 1000 ms, a peer that takes some data
      // every 900 ms is never cut off.
      deadline = DeadlineAfter(timeoutMs);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int error = 0;
      const SocketStatus waited = WaitForSocket(m_fd, POLLOUT, deadline, cancel, &error);
      if (waited != SocketStatus::Ok) return Failure(waited, error, done);
      continue;
    }
    // A send that returns 0 is treated as a broken pipe, so the loop cannot spin without progress.
    const int error = n < 0 ? errno : EPIPE;
    return Failure(error == EPIPE || error == ECONNRESET ? SocketStatus::Closed : SocketStatus::Failed, error, done);
  }
  return Failure(SocketStatus::Ok, 0, done);
}

SocketResult CTcpSocket::Receive(void* buffer, size_t capacity, int timeoutMs, const CCancelFlag* cancel) {
  if (m_fd < 0) return Failure(SocketStatus::Failed, EBADF);
  // Without this, recv would return 0 for an empty buffer and look like the peer closing.
  if (capacity == 0) return Failure(SocketStatus::Ok, 0);
  const auto deadline = DeadlineAfter(timeoutMs);
  for (;;) {
    // Reading comes before waiting, so data already here is returned even with a time-out of 0 or
    // the cancel flag set.
    const ssize_t n = ::recv(m_fd, buffer, capacity, 0);
    if (n > 0) return Failure(SocketStatus::Ok, 0, static_cast<size_t>(n));
    if (n == 0) return Failure(SocketStatus::Closed, 0);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      const int error = errno;
      return Failure(error == ECONNRESET ? SocketStatus::Closed : SocketStatus::Failed, error);
    }
    int error = 0;
    const SocketStatus waited = WaitForSocket(m_fd, POLLIN, deadline, cancel, &error);
    if (waited != SocketStatus::Ok) return Failure(waited, error);
  }
}

SocketResult CTcpSocket::ReceiveExact(void* buffer, size_t size, int timeoutMs, const CCancelFlag* cancel) {
  auto* bytes = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    // Each part gets the full time-out again. If 4 of 10 bytes arrive and the peer then closes,
    // the result is Closed with bytes 4.
    SocketResult part = Receive(bytes + done, size - done, timeoutMs, cancel);
    done += part.bytes;
    if (!part.Ok()) {
      part.bytes = done;
      return part;
    }
  }
  return Failure(SocketStatus::Ok, 0, done);
}

void CTcpSocket::ShutdownSend() {
  if (m_fd >= 0) ::shutdown(m_fd, SHUT_WR);
}

void CTcpSocket::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}
