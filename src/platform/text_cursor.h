#pragma once
#include <cstddef>
#include <string>

// Walks a text file held in memory. A CR directly before an LF is part of the
// line end: Get() returns one '\n' for the pair, so LF-only and CR LF files
// read alike. Positions are plain byte offsets.
class CTextCursor {
 public:
  static constexpr int kEnd = -1;

  explicit CTextCursor(std::string text) : m_text(std::move(text)) {}

  // The next character (as an unsigned byte value) or kEnd. Inline: the
  // readers call them once per character.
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

 private:
  std::string m_text;
  size_t m_pos = 0;
};
