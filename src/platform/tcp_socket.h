// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"
#include "platform/socket_wait.h"
#include "platform/unique_fd.h"

// A stream socket. Every wait has a time-out (milliseconds; negative: no
// limit) and honours a cancel flag. A time-out counts from the last progress,
// so a slow but steady peer is not cut off; `until`, when given, is a fixed
// moment that no wait goes past however steady the peer (a whole transfer's
// deadline). Owns its descriptor: movable, not copyable.
class CTcpSocket {
 public:
  static constexpr SocketClock::time_point kNoDeadline = SocketClock::time_point::max();

  CTcpSocket() = default;
  // Takes over a connected descriptor (from an accept).
  explicit CTcpSocket(UniqueFd connected);

  // Connects to an IPv4 address or host name; the look-up of a name counts
  // against the time-out. Closed means refused.
  SocketResult Connect(const std::string& host, long long port, int timeoutMs, const CCancelFlag* cancel,
                       SocketClock::time_point until = kNoDeadline);
  // Sends all `size` bytes.
  SocketResult Send(const void* data, size_t size, int timeoutMs, const CCancelFlag* cancel,
                    SocketClock::time_point until = kNoDeadline);
  // Waits for data and takes what has arrived, at most `capacity` bytes.
  // Closed (bytes 0) when the peer has ended the stream; a reset is Failed
  // with ECONNRESET.
  SocketResult Receive(void* buffer, size_t capacity, int timeoutMs, const CCancelFlag* cancel,
                       SocketClock::time_point until = kNoDeadline);
  // Receives exactly `size` bytes; `bytes` tells how many came before a failure.
  SocketResult ReceiveExact(void* buffer, size_t size, int timeoutMs, const CCancelFlag* cancel,
                            SocketClock::time_point until = kNoDeadline);
  // No more sending; the peer sees the end of the stream.
  void ShutdownSend();
  void Close() { m_fd.Close(); }
  // Closes so that the peer sees a reset rather than the end of the stream.
  void CloseWithReset();

  bool IsOpen() const { return m_fd.IsValid(); }
  int Descriptor() const { return m_fd.Get(); }

 private:
  UniqueFd m_fd;
};
