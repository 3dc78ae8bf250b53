// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <netinet/in.h>

#include <memory>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"
#include "platform/socket_wait.h"

// Turns a host name into an IPv4 address, waiting as long as it takes: the
// system's resolver, or a stand-in that a test puts in place. Lookup runs on
// helper threads (see ResolveHost), several at once: it must be safe to call
// from any thread, and the object lives until the last of them is done.
class IHostLookup {
 public:
  virtual ~IHostLookup() = default;
  // True with `address` set; false when the name is unknown.
  virtual bool Lookup(const std::string& host, in_addr& address) = 0;
};

// The lookup in use: the system's, unless a ScopedHostLookup says otherwise.
std::shared_ptr<IHostLookup> CurrentHostLookup();

// Puts a lookup in place for its lifetime (tests).
class ScopedHostLookup {
 public:
  explicit ScopedHostLookup(std::shared_ptr<IHostLookup> lookup);
  ~ScopedHostLookup();
  ScopedHostLookup(const ScopedHostLookup&) = delete;
  ScopedHostLookup& operator=(const ScopedHostLookup&) = delete;

 private:
  std::shared_ptr<IHostLookup> m_previous;
};

// Looks `host` up with the current lookup, waiting no longer than the
// deadline or the cancel flag allow. The look-up runs on a helper thread, so
// a resolver that never answers holds only that thread, which ends whenever
// the resolver does. Ok with `address` set; TimedOut, Cancelled, or Failed
// (EINVAL) for an unknown name.
SocketStatus ResolveHost(const std::string& host, SocketClock::time_point deadline, const CCancelFlag* cancel,
                         in_addr& address);
