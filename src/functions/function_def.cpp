// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def.h"

#include "platform/archive.h"

void CFunctionDef::Serialize(CArchive& ar) {
  ar.Exchange(m_name);
  ar.Exchange(m_label);
  ar.Exchange(m_opcode);
  ar.Exchange(m_groupNumber);
  ar.Exchange(m_buttonColour);
  ar.Exchange(m_textColour);
}
