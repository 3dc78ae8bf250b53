#include "platform/text_cursor.h"

int CTextCursor::Peek() const {
  if (m_pos >= m_text.size()) return kEnd;
  const char c = m_text[m_pos];
  if (c == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') return '\n';
  return static_cast<unsigned char>(c);
}

int CTextCursor::Get() {
  const int c = Peek();
  if (c == kEnd) return kEnd;
  m_pos += (c == '\n' && m_text[m_pos] == '\r') ? 2 : 1;
  return c;
}

void CTextCursor::PutBack() {
  if (m_pos == 0) return;
  if (m_pos >= 2 && m_text[m_pos - 1] == '\n' && m_text[m_pos - 2] == '\r') {
    m_pos -= 2;
  } else {
    m_pos -= 1;
  }
}
