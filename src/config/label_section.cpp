// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/label_section.h"

#include "config/config_scan.h"
#include "config/config_text.h"

namespace label_section {

std::string_view LabelOf(const Field& field) { return field.writtenPrefix.substr(0, field.writtenPrefix.find(':')); }

void WriteLabelLines(std::string& out, std::span<const Field> fields, std::span<const std::string> values) {
  config_text::LineBuilder line(out);
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i)
    line.Text(fields[i].writtenPrefix).Text(values[i]).End();
  line.End();  // the empty line after the section
}

void ReadLabelLines(CTextCursor& cursor, std::span<const Field> fields, std::span<std::string> values, size_t maxLines,
                    std::string_view removed) {
  using namespace config_scan;
  SkipCommentLines(cursor);
  size_t accepted = cursor.Tell();
  for (size_t line = 0; line < maxLines; ++line) {
    const std::string label = ReadRun(cursor, [](int c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
    if (label.empty()) break;
    std::string value;
    if (MatchChar(cursor, ':')) {
      SkipWhiteSpace(cursor);
      if (MatchChar(cursor, '@')) value = ReadToLineEnd(cursor);
    }
    SkipWhiteSpace(cursor);
    value = RemoveChars(value, removed);

    size_t field = 0;
    while (field < fields.size() && LabelOf(fields[field]) != label) ++field;
    if (field >= fields.size() || field >= values.size()) break;
    values[field] = std::move(value);

    SkipCommentLines(cursor);
    accepted = cursor.Tell();
  }
  cursor.Seek(accepted);
}

}  // namespace label_section
