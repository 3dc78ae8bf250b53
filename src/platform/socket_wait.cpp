// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/socket_wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

std::string SocketErrorText(int error) { return error ? std::strerror(error) : "no error"; }

SocketClock::time_point DeadlineAfter(int timeoutMs) {
  // The largest time point marks "no limit"; WaitForSocket compares against it and never does
  // arithmetic on it.
  if (timeoutMs < 0) return SocketClock::time_point::max();
  return SocketClock::now() + std::chrono::milliseconds(timeoutMs);
}

SocketClock::time_point DeadlineAfter(int timeoutMs, SocketClock::time_point limit) {
  return std::min(DeadlineAfter(timeoutMs), limit);
}

SocketStatus WaitForSocket(int fd, short events, SocketClock::time_point deadline, const CCancelFlag* cancel,
                           int* error) {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  for (;;) {
    if (IsCancelled(cancel)) return SocketStatus::Cancelled;
    int sliceMs = CCancelFlag::kCancelPollSliceMs;
    if (deadline != SocketClock::time_point::max()) {
      const auto now = SocketClock::now();
      if (now >= deadline) {
        // One last look without waiting, so a time-out of 0 still sees ready data.
        sliceMs = 0;
      } else {
        // Round up so that a wait never ends a fraction of a millisecond early.
        const auto left = duration_cast<milliseconds>(deadline - now) + milliseconds(1);
        // With 5.4 ms left this gives 5 + 1 = 6 ms, unless the slice is shorter.
        sliceMs = static_cast<int>(std::min<long long>(left.count(), sliceMs));
      }
    }
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, sliceMs);
    if (n > 0) return SocketStatus::Ok;
    if (n < 0 && errno != EINTR) {
      if (error) *error = errno;
      return SocketStatus::Failed;
    }
    // An empty poll with a non-zero slice only ends that slice. The time-out is reported only
    // after the last look at the deadline.
    if (n == 0 && sliceMs == 0) return SocketStatus::TimedOut;
  }
}
