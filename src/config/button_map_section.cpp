// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/button_map_section.h"

#include <optional>

#include "config/config_headers.h"
#include "config/config_scan.h"
#include "config/config_text.h"
#include "functions/function_list.h"
#include "panel/panel.h"
#include "platform/prompts.h"

namespace {

// After the header line, up to the separator above the button lines.
constexpr std::string_view kCommentBlock[] = {
    "# This section is used to define the logical to physical relationship",
    "# between buttons on the Velkor control panel and operation codes",
    "# sent between the DSP and the COLDFIRE Processors",
    "# Physical",
    "# Button #, GROUP, FUNCTION, Comment",
    "#--- ---- ----, xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

constexpr std::string_view kUnassigned = "UNASSIGNED";
constexpr int32_t kNoFunction = -1;
constexpr size_t kNumberWidth = 4;

enum class FieldResult { kNumber, kNotANumber, kFileEnded };

// One of the line's three number fields. A field that is not a number
// (or that passes the character test but holds none, "" or "-") makes the
// line unusable: the rest of the line is skipped when the field ended at a
// comma; when it ended at the line end, that line is already done.
FieldResult ReadNumberField(CTextCursor& cursor, int32_t& number) {
  using namespace config_scan;
  std::string field;
  const FieldEnd ended = ReadField(cursor, field);
  if (ended == FieldEnd::kTextEnd) return FieldResult::kFileEnded;
  TrimSpaces(field);
  std::optional<int32_t> value;
  if (IsNumeric(field)) value = LeadingNumber(field);
  if (!value) {
    if (ended == FieldEnd::kComma) SkipLine(cursor);
    return FieldResult::kNotANumber;
  }
  number = *value;
  return FieldResult::kNumber;
}

}  // namespace

std::string CButtonMapSection::ButtonLine(int32_t number, int32_t group, int32_t opcode, const std::string& name) {
  std::string line;
  AppendButtonLine(line, number, group, opcode, name);
  return line;
}

void CButtonMapSection::AppendButtonLine(std::string& out, int32_t number, int32_t group, int32_t opcode,
                                         std::string_view name) {
  using config_text::AppendDecimal;
  AppendDecimal(out, number, kNumberWidth);
  out.push_back(',');
  AppendDecimal(out, group, kNumberWidth);
  out.push_back(',');
  AppendDecimal(out, opcode, kNumberWidth);
  out.append(", ").append(name);
}

void CButtonMapSection::Write(const CPanel& panel, const CFunctionList& functions, std::string& out) {
  config_text::AppendLine(out, "");
  config_text::AppendLine(out, config_headers::kButtonMap);
  config_text::AppendLines(out, kCommentBlock);
  // The numbers 0 .. GetMaxButtonNumber() that have a button, in order.
  for (const CPanelButton* button : panel.ButtonsInNumberOrder()) {
    const int32_t number = button->GetNumber();
    const int32_t function = button->GetFunction();
    const size_t lineStart = out.size();
    if (function == kNoFunction) {
      AppendButtonLine(out, number, kNoFunction, kNoFunction, kUnassigned);
    } else {
      AppendButtonLine(out, number, functions.GetGroupNumber(function), functions.GetOpcode(function),
                       functions.GetName(function));
    }
    config_text::EndLine(out, lineStart);
  }
}

int CButtonMapSection::Read(CTextCursor& cursor, CPanel& panel, const CFunctionList& functions) {
  while (config_scan::NextDataLine(cursor)) {
    int32_t numbers[3] = {};  // button number, group number, operation code
    bool usable = true;
    for (int32_t& number : numbers) {
      const FieldResult result = ReadNumberField(cursor, number);
      if (result == FieldResult::kFileEnded) return 1;
      if (result == FieldResult::kNotANumber) {
        usable = false;
        break;
      }
    }
    if (!usable) continue;

    // A comma inside the comment ends the field, but what follows it on the
    // line is still comment: read as a data line, a remainder such as " 2"
    // would take the next line's fields and reassign the wrong button.
    std::string comment;
    const config_scan::FieldEnd ended = config_scan::ReadLastField(cursor, comment);
    if (ended == config_scan::FieldEnd::kTextEnd) return 1;
    if (ended == config_scan::FieldEnd::kComma) config_scan::SkipLine(cursor);
    // The comment is read past and not used.
    panel.AssignFunction(numbers[0], numbers[1], numbers[2], functions);
    Prompts().Repaint(std::nullopt);
  }
  return 1;
}
