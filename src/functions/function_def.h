// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "platform/rect.h"

class CArchive;

// One function of the function table: what a panel button does, how it is
// labelled and coloured.
class CFunctionDef {
 public:
  Colour m_textColour = 0;
  Colour m_buttonColour = 0xFFFFFF;
  int32_t m_groupNumber = -1;  // a group number, not an index
  std::string m_label;         // drawn on the panel button
  std::string m_name;          // shown in the button editor
  int32_t m_opcode = -1;       // unique within its group in well-formed data

  // Stored as name, label, operation code, group number, button colour, text colour.
  void Serialize(CArchive& ar);
};
