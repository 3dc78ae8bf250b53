#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"

// A stream socket. Every wait has a time-out (milliseconds; negative: no
// limit) and honours a cancel flag. A time-out counts from the last progress,
// so a slow but steady peer is not cut off. Owns its descriptor: movable,
// not copyable.
class CTcpSocket {
 public:
  CTcpSocket() = default;
  // Takes over a connected descriptor (from an accept).
  explicit CTcpSocket(int connectedFd);
  ~CTcpSocket() { Close(); }
  CTcpSocket(CTcpSocket&& other) noexcept;
  CTcpSocket& operator=(CTcpSocket&& other) noexcept;
  CTcpSocket(const CTcpSocket&) = delete;
  CTcpSocket& operator=(const CTcpSocket&) = delete;

  // Connects to an IPv4 address or host name. Closed means refused.
  SocketResult Connect(const std::string& host, long long port, int timeoutMs, const CCancelFlag* cancel);
  // Sends all `size` bytes.
  SocketResult Send(const void* data, size_t size, int timeoutMs, const CCancelFlag* cancel);
  // Waits for data and takes what has arrived, at most `capacity` bytes.
  // Closed (bytes 0) when the peer has closed the connection.
  SocketResult Receive(void* buffer, size_t capacity, int timeoutMs, const CCancelFlag* cancel);
  // Receives exactly `size` bytes; `bytes` tells how many came before a failure.
  SocketResult ReceiveExact(void* buffer, size_t size, int timeoutMs, const CCancelFlag* cancel);
  // No more sending; the peer sees the end of the stream.
  void ShutdownSend();
  void Close();

  bool IsOpen() const { return m_fd >= 0; }
  int Descriptor() const { return m_fd; }

 private:
  int m_fd = -1;
};
