// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"

using SocketClock = std::chrono::steady_clock;

// The moment `timeoutMs` from now; a negative time-out means no limit.
SocketClock::time_point DeadlineAfter(int timeoutMs);
// The same, but never later than `limit`.
SocketClock::time_point DeadlineAfter(int timeoutMs, SocketClock::time_point limit);

// Waits until `fd` is ready for `events` (POLLIN, POLLOUT), the deadline
// passes or the cancel flag is set, looking at the flag at least every
// kCancelPollSliceMs. Ok when ready (also on an error or hang-up condition,
// which the next call on the socket reports); TimedOut, Cancelled, or Failed
// with `error` set.
SocketStatus WaitForSocket(int fd, short events, SocketClock::time_point deadline, const CCancelFlag* cancel,
                           int* error = nullptr);
