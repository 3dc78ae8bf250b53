// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Walks a text file held in memory. A CR directly before an LF is part of the
// line end: Get() returns one '\n' for the pair, so LF-only and CR LF files
// read alike. Positions are plain byte offsets.
//
// Besides the single steps, the span calls consume a whole run at once (the
// readers spend most of their time in runs). They read exactly as a loop of
// Peek() and Get() would: a run holds its characters as Get() returns them,
// and a length counts a CR LF pair as one character.
class CTextCursor {
 public:
  static constexpr int kEnd = -1;
  static constexpr size_t kNoLimit = static_cast<size_t>(-1);

  explicit CTextCursor(std::string text) : m_text(std::move(text)) {}

  // Starts again at the beginning of a copy of `text`, in the cursor's own
  // buffer (a reader that reads many texts allocates once).
  void Restart(std::string_view text) {
    m_text.assign(text);
    m_pos = 0;
    m_lineFeedSpan = 0;
  }

  // The next character (as an unsigned byte value) or kEnd.
  int Get() {
    const int c = Peek();
    if (c == kEnd) return kEnd;
    m_pos += (c == '\n' && m_text[m_pos] == '\r') ? 2 : 1;
    return c;
  }
  int Peek() const {
    if (m_pos >= m_text.size()) return kEnd;
    const char c = m_text[m_pos];
    if (c == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') return '\n';
    return static_cast<unsigned char>(c);
  }
  // Steps back over the character Get() returned last (a CR LF pair whole).
  void PutBack();
  size_t Tell() const { return m_pos; }
  void Seek(size_t pos) { m_pos = pos < m_text.size() ? pos : m_text.size(); }
  bool AtEnd() const { return m_pos >= m_text.size(); }
  const std::string& Text() const { return m_text; }

  // Consumes up to the line end or the end of the text; the line end stays.
  std::string_view TakeToLineEnd();
  // Consumes up to the first character of `stops` on this line, the line end
  // or the end of the text, whichever comes first; none of them is consumed.
  // `stops` holds neither CR nor LF.
  std::string_view TakeToAnyOnLine(std::string_view stops);
  // Consumes the rest of the line and its line end; false when the text
  // ended first.
  bool SkipPastLineEnd();
  // TakeToLineEnd() and then SkipPastLineEnd() in one step: the line without
  // its line end; `ended` says whether the line end was there.
  std::string_view TakeLine(bool& ended);
  // Consumes everything, line ends too, up to the first character of `stops`
  // (not consumed) or the end of the text; returns the number of line ends
  // passed. `stops` holds neither CR nor LF.
  size_t SkipToAny(std::string_view stops);

  // Consumes characters while keep(c) holds, at most maxLength of them, and
  // appends them to `out`.
  template <typename Keep>
  void AppendWhile(std::string& out, Keep keep, size_t maxLength = kNoLimit) {
    const size_t start = m_pos;
    bool pairs = false;
    m_pos = RunEnd(keep, maxLength, pairs);
    AppendRun(out, start, pairs);
  }
  // Consumes up to the first character of `stops` (not consumed) or the end
  // of the text and appends what it passed, as AppendWhile does. `stops`
  // holds neither CR nor LF.
  void AppendToAny(std::string& out, std::string_view stops);
  // AppendWhile without keeping them.
  template <typename Keep>
  void SkipWhile(Keep keep) {
    bool pairs = false;
    m_pos = RunEnd(keep, kNoLimit, pairs);
  }

 private:
  // Where the run that keep() accepts from the cursor on ends; `pairs` is
  // set when the run holds a CR LF pair.
  template <typename Keep>
  size_t RunEnd(Keep keep, size_t maxLength, bool& pairs) const {
    const char* text = m_text.data();
    const size_t size = m_text.size();
    size_t pos = m_pos;
    for (size_t taken = 0; taken < maxLength && pos < size; ++taken) {
      const bool pair = text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n';
      if (!keep(pair ? '\n' : static_cast<unsigned char>(text[pos]))) break;
      pairs = pairs || pair;
      pos += pair ? 2 : 1;
    }
    return pos;
  }
  // Appends the text from `start` to the cursor, each CR LF pair as '\n'
  // when `pairs` says there may be any.
  void AppendRun(std::string& out, size_t start, bool pairs) const;
  // Where the line the cursor is on ends: its CR LF or LF, or the text's end.
  size_t LineEnd() const;
  // Where the first LF from the cursor on is (the text's size when there is
  // none). The readers look for it once for every field of a line: the last
  // one found stands for every position from where the search began to it.
  size_t NextLineFeed() const;

  std::string m_text;
  size_t m_pos = 0;
  // The positions m_lineFeedSearchedFrom + [0, m_lineFeedSpan) have
  // m_lineFeed as their next LF; none yet.
  mutable size_t m_lineFeedSearchedFrom = 0;
  mutable size_t m_lineFeedSpan = 0;
  mutable size_t m_lineFeed = 0;
};
