// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/text_cursor.h"

// The label lines shared by the flash version and miscellaneous sections:
// "LABEL:", optional white space, "@" and the value to the line end.
namespace label_section {

struct Field {
  // What the writer puts before the value, "FILE_FORMAT:   @"; the label
  // the reader accepts is the part before the colon.
  std::string_view writtenPrefix;
  std::string_view defaultValue;
};

std::string_view LabelOf(const Field& field);

// One line per field, "<prefix><value>", then one empty line.
void WriteLabelLines(std::string& out, std::span<const Field> fields, std::span<const std::string> values);

// Reads at most `maxLines` label lines into `values` (the caller has set the
// defaults): the characters of `removed` are taken out of each value. Stops
// at the first line whose label is empty or unknown and leaves the cursor at
// the start of it (after the comment lines before it), so that the frame
// passes it over.
void ReadLabelLines(CTextCursor& cursor, std::span<const Field> fields, std::span<std::string> values, size_t maxLines,
                    std::string_view removed);

}  // namespace label_section
