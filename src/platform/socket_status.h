// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

// How a socket operation ended.
enum class SocketStatus {
  Ok,         // done (all bytes, a datagram, the connection)
  Closed,     // the peer closed the connection before the operation was done
  TimedOut,   // the time-out passed without progress
  Cancelled,  // the cancel flag was set
  Failed,     // a socket error; `error` holds errno
};

struct SocketResult {
  SocketStatus status = SocketStatus::Failed;
  size_t bytes = 0;  // bytes moved before the operation ended
  int error = 0;     // errno of a failure, 0 otherwise

  bool Ok() const { return status == SocketStatus::Ok; }
};

// The system's text for an errno value.
std::string SocketErrorText(int error);
