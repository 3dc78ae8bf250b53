// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_progress_line.h"

#include <unistd.h>

CProgressLine::CProgressLine(std::string verb) : m_verb(std::move(verb)), m_enabled(::isatty(STDERR_FILENO) == 1) {}

CProgressLine::~CProgressLine() {
  if (m_shown) std::fputc('\n', stderr);
}

void CProgressLine::Show(const std::string& text) {
  if (!m_enabled) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  std::fprintf(stderr, "\r%s: %s\033[K", m_verb.c_str(), text.c_str());
  std::fflush(stderr);
  m_shown = true;
}

TransferProgress CProgressLine::Callback() {
  if (!m_enabled) return {};
  return [this](size_t done, size_t total) { Show(std::to_string(done) + " of " + std::to_string(total) + " bytes"); };
}
