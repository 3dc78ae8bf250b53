// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>

// Asks a running network operation to stop. Whoever starts the operation
// owns the flag; another thread may set it at any time, and every wait of the
// socket layer looks at it at least every kCancelPollSliceMs milliseconds.
class CCancelFlag {
 public:
  static constexpr int kCancelPollSliceMs = 100;

  CCancelFlag() = default;
  CCancelFlag(const CCancelFlag& other) : m_cancelled(other.IsCancelled()) {}
  CCancelFlag& operator=(const CCancelFlag& other) {
    m_cancelled.store(other.IsCancelled());
    return *this;
  }

  void Cancel() { m_cancelled.store(true); }
  void Reset() { m_cancelled.store(false); }
  bool IsCancelled() const { return m_cancelled.load(); }

 private:
  std::atomic<bool> m_cancelled{false};
};

// True when a flag is given and set.
inline bool IsCancelled(const CCancelFlag* flag) { return flag && flag->IsCancelled(); }
