// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the system's resolver: answers after a while, or never
// (until released), with 127.0.0.1 or "unknown name". Records what it was
// asked and when.
#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/host_lookup.h"

class CScriptedHostLookup : public IHostLookup {
 public:
  static constexpr int kNever = -1;

  CScriptedHostLookup(int answerAfterMs, bool known) : m_answerAfterMs(answerAfterMs), m_known(known) {}

  bool Lookup(const std::string& host, in_addr& address) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_asked = host;
    m_askedAt = std::chrono::steady_clock::now();
    m_wasAsked = true;
    if (m_answerAfterMs == kNever) {
      m_released.wait(lock, [this] { return m_release; });
      return false;
    }
    m_released.wait_for(lock, std::chrono::milliseconds(m_answerAfterMs), [this] { return m_release; });
    if (!m_known) return false;
    return ::inet_pton(AF_INET, "127.0.0.1", &address) == 1;
  }

  // Lets a look-up that never answers end (its helper thread with it).
  void Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_release = true;
    m_released.notify_all();
  }

  bool WasAsked() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wasAsked;
  }
  std::string Asked() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_asked;
  }
  std::chrono::steady_clock::time_point AskedAt() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_askedAt;
  }

 private:
  const int m_answerAfterMs;
  const bool m_known;
  mutable std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_release = false;
  bool m_wasAsked = false;
  std::string m_asked;
  std::chrono::steady_clock::time_point m_askedAt;
};
