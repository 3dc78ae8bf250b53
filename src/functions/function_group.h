// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class CArchive;

// One function group: its number (chosen by the data, not by position) and name.
class CFunctionGroup {
 public:
  int32_t m_number = -1;
  std::string m_name;

  // Stored as name, then number.
  void Serialize(CArchive& ar);
};
