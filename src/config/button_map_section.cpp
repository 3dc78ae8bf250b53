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

// From the empty line before the header line to the separator above the button lines.
constexpr std::string_view kOpeningLines[] = {
    "",
    config_headers::kButtonMap,
    "# This section is used to define the logical to physical relationship",
    "# between buttons on the Velkor control panel and operation codes",
    "# sent between the DSP and the COLDFIRE Processors",
    "# Physical",
    "# Button #, GROUP, FUNCTION, Comment",
    "#--- ---- ----, xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

constexpr int32_t kNoFunction = -1;
constexpr size_t kNumberWidth = 4;
// What follows the button number on a line of a button without a function:
// its group and code fields (-1) and the comment, made once.
constexpr std::string_view kUnassignedAfterNumber = ",  -1,  -1, UNASSIGNED";

enum class FieldResult { kNumber, kNotANumber, kFileEnded };

// One of the line's three number fields. A field that is not a number
// (or that passes the character test but holds none, "" or "-") makes the
// line unusable: the rest of the line is skipped when the field ended at a
// comma; when it ended at the line end, that line is already done.
FieldResult ReadNumberField(CTextCursor& cursor, int32_t& number) {
  using namespace config_scan;
  std::string_view field;
  const FieldEnd ended = ReadField(cursor, field);
  if (ended == FieldEnd::kTextEnd) return FieldResult::kFileEnded;
  field = TrimSpaces(field);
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
  std::string text;
  {
    config_text::LineBuilder line(text);
    AddButtonFields(line, number, group, opcode, name);
    line.End();
  }
  text.resize(text.size() - config_text::kLineEnd.size());
  return text;
}

void CButtonMapSection::AddButtonFields(config_text::LineBuilder& line, int32_t number, int32_t group, int32_t opcode,
                                        std::string_view name) {
  line.Decimal(number, kNumberWidth).Char(',').Decimal(group, kNumberWidth).Char(',');
  line.Decimal(opcode, kNumberWidth).Text(", ").Text(name);
}

void CButtonMapSection::Write(const CPanel& panel, const CFunctionList& functions, std::string& out) {
  static const config_text::FixedLines kOpening(kOpeningLines);
  kOpening.AppendTo(out);
  // The numbers 0 .. GetMaxButtonNumber() that have a button, in order.
  config_text::LineBuilder line(out);
  panel.ForEachButtonInNumberOrder([&](const CPanelButton& button) {
    const int32_t number = button.GetNumber();
    const int32_t function = button.GetFunction();
    if (function == kNoFunction) {
      line.Decimal(number, kNumberWidth).Text(kUnassignedAfterNumber);
    } else if (const CFunctionDef* def = functions.FindInUse(function)) {
      AddButtonFields(line, number, def->m_groupNumber, def->m_opcode, def->m_name);
    } else {
      // A slot past the list's count still has a group, but no code or name.
      AddButtonFields(line, number, functions.GetGroupNumber(function), functions.GetOpcode(function),
                      functions.GetName(function));
    }
    line.End();
  });
}

int CButtonMapSection::Read(CTextCursor& cursor, CPanel& panel, const CFunctionList& functions) {
  // Reading changes the buttons' functions only: the assigner's indexes
  // hold for the whole section.
  CPanel::FunctionAssigner assigner(panel, functions);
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
    std::string_view comment;
    const config_scan::FieldEnd ended = config_scan::ReadLastField(cursor, comment);
    if (ended == config_scan::FieldEnd::kTextEnd) return 1;
    if (ended == config_scan::FieldEnd::kComma) config_scan::SkipLine(cursor);
    // The comment is read past and not used.
    assigner.Assign(numbers[0], numbers[1], numbers[2]);
    Prompts().Repaint(std::nullopt);
  }
  return 1;
}
