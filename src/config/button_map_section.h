// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "config/config_text.h"
#include "platform/text_cursor.h"

class CFunctionList;
class CPanel;

// The button map section: for each button of a panel (the document's
// current one), the group number, operation code and name of its function.
class CButtonMapSection {
 public:
  // Appends the section's 8 fixed lines and one line per button, in
  // ascending button number.
  static void Write(const CPanel& panel, const CFunctionList& functions, std::string& out);
  // Assigns each line's function, found in `functions`, to the panel's
  // button and stops before the next header line.
  static int Read(CTextCursor& cursor, CPanel& panel, const CFunctionList& functions);
  // "%4d,%4d,%4d, %s", as the section writes it, without its line end.
  static std::string ButtonLine(int32_t number, int32_t group, int32_t opcode, const std::string& name);

 private:
  static void AddButtonFields(config_text::LineBuilder& line, int32_t number, int32_t group, int32_t opcode,
                              std::string_view name);
};
