// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def.h"

#include "platform/archive.h"

// A whole record in one write, and its four integers in one read: a table
// holds up to thousands of functions.
void CFunctionDef::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteFields(m_name, m_label, m_opcode, m_groupNumber, m_buttonColour, m_textColour);
    return;
  }
  if (ar.ReadString(m_name) && ar.ReadString(m_label)) {
    ar.ReadInts(m_opcode, m_groupNumber, m_buttonColour, m_textColour);
  }
}
