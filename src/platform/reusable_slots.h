// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The slots of a fixed-capacity list, made when the list's count first
// reaches them: a slot reached keeps what was last written to it, one not
// reached yet reads as a new T. A copy holds the same slots as its source.
//
// Storage outlives the slots: after a copy from a list that reached fewer
// slots, the storage of the others is kept, and reaching them again makes
// them new in that storage. So a list that is reset by copying (one
// document's list assigned to another's) and filled again reuses the
// strings' and the vector's storage instead of allocating it anew.
template <class T>
class CReusableSlots {
 public:
  CReusableSlots() = default;
  CReusableSlots(const CReusableSlots& other)
      : m_storage(other.m_storage.begin(), other.m_storage.begin() + static_cast<std::ptrdiff_t>(other.m_reached)),
        m_reached(other.m_reached) {}
  CReusableSlots(CReusableSlots&& other) noexcept
      : m_storage(std::move(other.m_storage)), m_reached(std::exchange(other.m_reached, 0)) {}
  CReusableSlots& operator=(const CReusableSlots& other) {
    // Most copies are of lists that never reached a slot: a new document's.
    if (other.m_reached != 0 && this != &other) {
      if (m_storage.size() < other.m_reached) m_storage.resize(other.m_reached);
      std::copy_n(other.m_storage.begin(), other.m_reached, m_storage.begin());
    }
    m_reached = other.m_reached;
    return *this;
  }
  CReusableSlots& operator=(CReusableSlots&& other) noexcept {
    m_storage = std::move(other.m_storage);
    m_reached = std::exchange(other.m_reached, 0);
    return *this;
  }

  // How many slots, from 0 upward, have been reached.
  size_t Reached() const { return m_reached; }
  // Makes the slots below `count` that were not reached yet new. A kept
  // slot is made new by copying a new T into it, which keeps its strings'
  // storage (moving would not).
  void Reach(size_t count) {
    if (count <= m_reached) return;
    const size_t kept = std::min(count, m_storage.size());
    std::fill(m_storage.begin() + static_cast<std::ptrdiff_t>(m_reached),
              m_storage.begin() + static_cast<std::ptrdiff_t>(kept), New());
    if (count > m_storage.size()) m_storage.resize(count);
    m_reached = count;
  }
  // Reach for a caller that writes every field of each slot it reaches
  // before anything reads it: kept slots are not made new first.
  void ReachToOverwrite(size_t count) {
    if (count <= m_reached) return;
    if (count > m_storage.size()) m_storage.resize(count);
    m_reached = count;
  }

  // Slots below Reached() only.
  T& operator[](size_t index) { return m_storage[index]; }
  const T& operator[](size_t index) const { return m_storage[index]; }
  // The first slot; the reached ones follow it.
  T* Data() { return m_storage.data(); }
  const T* Data() const { return m_storage.data(); }

 private:
  static const T& New() {
    static const T kNew{};
    return kNew;
  }

  std::vector<T> m_storage;  // at least m_reached elements
  size_t m_reached = 0;
};
