// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <mutex>
#include <string>

#include "net/config_transfer.h"

// A progress line on stderr, rewritten in place, only when stderr is a
// terminal; the line is ended when the object goes. Show may be called from
// several threads.
class CProgressLine {
 public:
  explicit CProgressLine(std::string verb);
  ~CProgressLine();
  CProgressLine(const CProgressLine&) = delete;
  CProgressLine& operator=(const CProgressLine&) = delete;

  bool Enabled() const { return m_enabled; }
  // "VERB: TEXT" in place of the line before.
  void Show(const std::string& text);
  // A transfer's progress as "VERB: DONE of TOTAL bytes"; empty when disabled.
  TransferProgress Callback();

 private:
  std::string m_verb;
  bool m_enabled;
  bool m_shown = false;
  std::mutex m_mutex;
};
