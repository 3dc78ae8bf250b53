// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
// Resolves a host name to an IPv4 address without letting a slow resolver hold the caller past its
// deadline or cancel flag. ResolveHost runs the installed lookup on a detached thread and waits on
// a state object both sides share, so the caller can leave first. The installed lookup is one
// process-wide pointer, swapped and copied under a mutex.
class CSystemHostLookup : public IHostLookup {
 public:
  bool Lookup(const std::string& host, in_addr& address) override {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    // AF_INET in the hints limits the results to IPv4, which makes this cast valid; the first
    // address is copied before the list is freed.
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
  }
};

std::mutex g_lookupMutex;
std::shared_ptr<IHostLookup>& InstalledLookup() {
  static std::shared_ptr<IHostLookup> lookup = std::make_shared<CSystemHostLookup>();
  return lookup;
}

std::shared_ptr<IHostLookup> Exchange(std::shared_ptr<IHostLookup> next) {
  std::lock_guard<std::mutex> lock(g_lookupMutex);
  std::swap(InstalledLookup(), next);
  return next;
}

// What the helper thread and the waiting caller share; whichever of them
// leaves last frees it.
struct CLookupState {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool found = false;
  in_addr address{};
};
}  // namespace

std::shared_ptr<IHostLookup> CurrentHostLookup() {
  std::lock_guard<std::mutex> lock(g_lookupMutex);
  return InstalledLookup();
}

ScopedHostLookup::ScopedHostLookup(std::shared_ptr<IHostLookup> lookup) : m_previous(Exchange(std::move(lookup))) {}

ScopedHostLookup::~ScopedHostLookup() { Exchange(std::move(m_previous)); }

SocketStatus ResolveHost(const std::string& host, SocketClock::time_point deadline, const CCancelFlag* cancel,
                         in_addr& address) {
  if (host.empty()) return SocketStatus::Failed;
  auto state = std::make_shared<CLookupState>();
  try {
    // Everything is captured by value, because the thread may outlive this call and its arguments;
    // the shared lookup pointer also survives a swap meanwhile.
    std::thread([state, lookup = CurrentHostLookup(), host] {
      in_addr found{};
      const bool ok = lookup->Lookup(host, found);
      std::lock_guard<std::mutex> lock(state->mutex);
      state->found = ok;
      state->address = found;
      state->finished = true;
      state->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return SocketStatus::Failed;
  }

  std::unique_lock<std::mutex> lock(state->mutex);
  const auto slice = std::chrono::milliseconds(CCancelFlag::kCancelPollSliceMs);
  while (!state->finished) {
    if (IsCancelled(cancel)) return SocketStatus::Cancelled;
    const auto now = SocketClock::now();
    if (now >= deadline) return SocketStatus::TimedOut;
    // Sleeps at most one slice, so that the cancel flag is noticed without a signal: with 30 ms
    // left and a longer slice, the wait ends at the deadline.
    state->done.wait_until(lock, deadline - now < slice ? deadline : now + slice);
  }
  if (!state->found) return SocketStatus::Failed;
  address = state->address;
  return SocketStatus::Ok;
}
