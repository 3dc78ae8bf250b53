// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_cursor.h"

#include <algorithm>
#include <cstring>

namespace {

// The first `c` in [begin, end), or end.
const char* FindChar(const char* begin, const char* end, char c) {
  const void* found = std::memchr(begin, c, static_cast<size_t>(end - begin));
  return found != nullptr ? static_cast<const char*>(found) : end;
}

// Where the first character of `stops` lies in `text` from `from` on;
// text.size() when there is none. memchr looks for each stop in turn, a
// block at a time, so that a stop far away or missing is not looked for
// over the whole rest of the text at every call.
size_t FindFirstOf(const std::string& text, size_t from, std::string_view stops) {
  // Readers often stand right before the stop (a header after a section):
  // that needs no search.
  if (from < text.size()) {
    for (const char stop : stops) {
      if (text[from] == stop) return from;
    }
  }
  constexpr size_t kBlock = 256;
  for (size_t blockStart = from; blockStart < text.size(); blockStart += kBlock) {
    const char* const block = text.data() + blockStart;
    const char* const blockEnd = block + std::min(kBlock, text.size() - blockStart);
    const char* first = blockEnd;
    for (const char stop : stops) first = FindChar(block, first, stop);
    if (first != blockEnd) return static_cast<size_t>(first - text.data());
  }
  return text.size();
}

size_t CountLineFeeds(const char* begin, const char* end) {
  size_t count = 0;
  for (const char* c = FindChar(begin, end, '\n'); c != end; c = FindChar(c + 1, end, '\n')) ++count;
  return count;
}

}  // namespace

void CTextCursor::PutBack() {
  if (m_pos == 0) return;
  if (m_pos >= 2 && m_text[m_pos - 1] == '\n' && m_text[m_pos - 2] == '\r') {
    m_pos -= 2;
  } else {
    m_pos -= 1;
  }
}

size_t CTextCursor::NextLineFeed() const {
  // One unsigned comparison tells whether the cursor is in the span: before
  // it, the difference wraps to a large value.
  if (m_pos - m_lineFeedSearchedFrom >= m_lineFeedSpan) {
    const char* const text = m_text.data();
    m_lineFeedSearchedFrom = m_pos;
    m_lineFeed = static_cast<size_t>(FindChar(text + m_pos, text + m_text.size(), '\n') - text);
    m_lineFeedSpan = m_lineFeed - m_pos + 1;
  }
  return m_lineFeed;
}

size_t CTextCursor::LineEnd() const {
  const size_t end = NextLineFeed();
  return end < m_text.size() && end > m_pos && m_text[end - 1] == '\r' ? end - 1 : end;
}

std::string_view CTextCursor::TakeToLineEnd() {
  const size_t start = m_pos;
  m_pos = LineEnd();
  return std::string_view(m_text.data() + start, m_pos - start);
}

std::string_view CTextCursor::TakeToAnyOnLine(std::string_view stops) {
  // A stop is never the CR of a line end: the stops are looked for up to
  // the LF, and the CR counts only when none is found.
  const char* const text = m_text.data();
  const char* const start = text + m_pos;
  const char* const lineFeed = text + NextLineFeed();
  const char* end = lineFeed;
  for (const char stop : stops) end = FindChar(start, end, stop);
  if (end == lineFeed) end = text + LineEnd();
  m_pos = static_cast<size_t>(end - text);
  return std::string_view(start, static_cast<size_t>(end - start));
}

bool CTextCursor::SkipPastLineEnd() {
  const size_t lineFeed = NextLineFeed();
  m_pos = lineFeed < m_text.size() ? lineFeed + 1 : m_text.size();
  return lineFeed < m_text.size();
}

std::string_view CTextCursor::TakeLine(bool& ended) {
  // LineEnd() and SkipPastLineEnd() from one look at the line feed.
  const char* const start = m_text.data() + m_pos;
  const size_t lineFeed = NextLineFeed();
  ended = lineFeed < m_text.size();
  const char* end = m_text.data() + lineFeed;
  if (ended) {
    m_pos = lineFeed + 1;
    if (end != start && end[-1] == '\r') --end;
  } else {
    m_pos = lineFeed;
  }
  return std::string_view(start, static_cast<size_t>(end - start));
}

size_t CTextCursor::SkipToAny(std::string_view stops) {
  const size_t start = std::min(m_pos, m_text.size());
  m_pos = FindFirstOf(m_text, start, stops);
  return m_pos == start ? 0 : CountLineFeeds(m_text.data() + start, m_text.data() + m_pos);
}

void CTextCursor::AppendToAny(std::string& out, std::string_view stops) {
  const size_t start = m_pos;
  m_pos = FindFirstOf(m_text, start, stops);
  AppendRun(out, start, true);
}

void CTextCursor::AppendRun(std::string& out, size_t start, bool pairs) const {
  const char* from = m_text.data() + start;
  const char* const end = m_text.data() + m_pos;
  if (pairs) {
    // Up to each LF, without the CR of a pair: the LF stands for the pair.
    for (const char* lf = FindChar(from, end, '\n'); lf != end; lf = FindChar(lf + 1, end, '\n')) {
      out.append(from, static_cast<size_t>((lf != from && lf[-1] == '\r' ? lf - 1 : lf) - from));
      from = lf;
    }
  }
  out.append(from, static_cast<size_t>(end - from));
}
