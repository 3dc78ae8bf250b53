// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def.h"

#include "platform/archive.h"

void CFunctionDef::Renew() {
  static const CFunctionDef kNew;
  m_textColour = kNew.m_textColour;
  m_buttonColour = kNew.m_buttonColour;
  m_groupNumber = kNew.m_groupNumber;
  m_label.clear();
  m_name.clear();
  m_opcode = kNew.m_opcode;
}

void CFunctionDef::Serialize(CArchive& ar) {
  ar.Exchange(m_name);
  ar.Exchange(m_label);
  ar.Exchange(m_opcode);
  ar.Exchange(m_groupNumber);
  ar.Exchange(m_buttonColour);
  ar.Exchange(m_textColour);
}
