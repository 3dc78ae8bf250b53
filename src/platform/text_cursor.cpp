// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_cursor.h"

#include <algorithm>
#include <cstring>

void CTextCursor::PutBack() {
  if (m_pos == 0) return;
  if (m_pos >= 2 && m_text[m_pos - 1] == '\n' && m_text[m_pos - 2] == '\r') {
    m_pos -= 2;
  } else {
    m_pos -= 1;
  }
}

size_t CTextCursor::LineEnd() const {
  if (m_pos >= m_text.size()) return m_text.size();
  const void* lf = std::memchr(m_text.data() + m_pos, '\n', m_text.size() - m_pos);
  if (lf == nullptr) return m_text.size();
  const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - m_text.data());
  return end > m_pos && m_text[end - 1] == '\r' ? end - 1 : end;
}

std::string_view CTextCursor::TakeToLineEnd() {
  const size_t start = m_pos;
  m_pos = LineEnd();
  return std::string_view(m_text).substr(start, m_pos - start);
}

std::string_view CTextCursor::TakeToAnyOnLine(std::string_view stops) {
  const size_t start = m_pos;
  const std::string_view line = std::string_view(m_text).substr(start, LineEnd() - start);
  m_pos = start + std::min(line.find_first_of(stops), line.size());
  return line.substr(0, m_pos - start);
}

bool CTextCursor::SkipPastLineEnd() {
  if (m_pos >= m_text.size()) return false;
  const void* lf = std::memchr(m_text.data() + m_pos, '\n', m_text.size() - m_pos);
  if (lf == nullptr) {
    m_pos = m_text.size();
    return false;
  }
  m_pos = static_cast<size_t>(static_cast<const char*>(lf) - m_text.data()) + 1;
  return true;
}

size_t CTextCursor::SkipToAny(std::string_view stops) {
  const size_t start = m_pos;
  m_pos = std::min(m_text.find_first_of(stops, start), m_text.size());
  return static_cast<size_t>(std::count(m_text.begin() + static_cast<std::ptrdiff_t>(start),
                                        m_text.begin() + static_cast<std::ptrdiff_t>(m_pos), '\n'));
}

void CTextCursor::AppendRun(std::string& out, size_t start, bool pairs) const {
  const std::string_view run = std::string_view(m_text).substr(start, m_pos - start);
  if (!pairs) {
    out.append(run);
    return;
  }
  for (size_t i = 0; i < run.size(); ++i) {
    if (run[i] == '\r' && i + 1 < run.size() && run[i + 1] == '\n') continue;  // the LF stands for the pair
    out.push_back(run[i]);
  }
}
