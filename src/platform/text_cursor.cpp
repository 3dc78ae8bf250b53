/*
 * Steps the cursor back one character, undoing a Get().
 */
#include "platform/text_cursor.h"

void CTextCursor::PutBack() {
  if (m_pos == 0) return;
  if (m_pos >= 2 && m_text[m_pos - 1] == '\n' && m_text[m_pos - 2] == '\r') {
    m_pos -= 2;
  } else {
    m_pos -= 1;
  }
}
