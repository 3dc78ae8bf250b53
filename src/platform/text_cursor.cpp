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
  // One stop, the usual case, is found by memchr rather than byte by byte.
  const size_t stop = stops.size() == 1 ? line.find(stops.front()) : line.find_first_of(stops);
  m_pos = start + std::min(stop, line.size());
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

std::string_view CTextCursor::TakeLine(bool& ended) {
  const char* start = m_text.data() + m_pos;
  const size_t rest = m_text.size() - m_pos;
  const auto* lf = static_cast<const char*>(std::memchr(start, '\n', rest));
  ended = lf != nullptr;
  if (!ended) {
    m_pos = m_text.size();
    return {start, rest};
  }
  m_pos = static_cast<size_t>(lf - m_text.data()) + 1;
  const size_t length = static_cast<size_t>(lf - start);
  return {start, length > 0 && lf[-1] == '\r' ? length - 1 : length};
}

size_t CTextCursor::SkipToAny(std::string_view stops) {
  const size_t start = m_pos;
  const char* text = m_text.c_str();
  if (stops.size() == 1) {
    const void* stop = std::memchr(text + m_pos, stops.front(), m_text.size() - m_pos);
    m_pos = stop == nullptr ? m_text.size() : static_cast<size_t>(static_cast<const char*>(stop) - text);
    return CountLineFeeds(start, m_pos);
  }
  // strcspn finds the first stop in one library call; it also stops at a NUL
  // byte, which inside the text is ordinary text and is stepped over.
  const std::string stopSet(stops);
  m_pos += std::strcspn(text + m_pos, stopSet.c_str());
  while (m_pos < m_text.size() && text[m_pos] == '\0') {
    ++m_pos;
    m_pos += std::strcspn(text + m_pos, stopSet.c_str());
  }
  return CountLineFeeds(start, m_pos);
}

size_t CTextCursor::CountLineFeeds(size_t from, size_t to) const {
  size_t count = 0;
  const char* const end = m_text.data() + to;
  const char* next = m_text.data() + from;
  while (next < end) {
    const void* lf = std::memchr(next, '\n', static_cast<size_t>(end - next));
    if (lf == nullptr) break;
    ++count;
    next = static_cast<const char*>(lf) + 1;
  }
  return count;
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
