// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/flash_version_section.h"

#include "config/config_headers.h"
#include "config/config_text.h"
#include "config/label_section.h"
#include "platform/archive.h"

namespace {

// The line before the header, the header and the lines after it, as the panel's firmware expects them
// (FILE_DATA in the example is the file format's own spelling).
constexpr std::string_view kOpeningLines[] = {
    "#",
    config_headers::kFlashVersion,
    "#",
    "# The following fields are required.",
    "# The format for this section is a FIELD LABEL followed by FIELD DATA",
    "# The Field LABEL must have a ':' as the last character",
    "# The FIELD DATA must start with a '@' char and be no longer that 20 characters",
    "#",
    "# FILE_FORMAT:       @00.01",
    "# CUSTOMER_NAME:     @OXA ENG",
    "# SYSTEM_NAME:       @Velkor #1",
    "# FILE_DATA:         @04/30/2003",
    "# FILE_REVISION:     @01",
    "#",
    "#",
};

// In field order.
constexpr label_section::Field kFields[] = {
    {"FILE_FORMAT:   @", "00.01"},
    {"CUSTOMER_NAME: @", "<not specified>"},
    {"SYSTEM_NAME:   @", "<none selected>"},
    {"FILE_DATE:     @", ""},
    {"FILE_REVISION: @", "01"},
};

constexpr size_t kMaxLabelLines = 5;
// Flash version values keep their spaces; only tabs are taken out.
constexpr std::string_view kRemovedFromValues = "\t";

}  // namespace

void CFlashVersionSection::SetDefaults() {
  for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i].assign(kFields[i].defaultValue);
}

void CFlashVersionSection::Write(std::string& out) const {
  static const config_text::FixedLines kOpening(kOpeningLines);
  kOpening.AppendTo(out);
  label_section::WriteLabelLines(out, kFields, m_fields);
}

int CFlashVersionSection::Read(CTextCursor& cursor) {
  SetDefaults();
  label_section::ReadLabelLines(cursor, kFields, m_fields, kMaxLabelLines, kRemovedFromValues);
  return 1;
}

void CFlashVersionSection::Serialize(CArchive& ar) { ar.ExchangeStrings(m_fields); }
