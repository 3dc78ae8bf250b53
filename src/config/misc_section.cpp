// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/misc_section.h"

#include "config/config_headers.h"
#include "config/config_text.h"
#include "config/label_section.h"
#include "platform/archive.h"

namespace {

// From the line before the header line to the last comment line.
constexpr std::string_view kOpeningLines[] = {
    "#",
    config_headers::kMisc,
    "#",
    "# various single line items entries that need to be configured",
    "# uses same line format as flash version section",
    "#",
    "# PASSWORD_MAINT is a 4 digit value that when assigned limits",
    "#                access to the MAINT screen.",
    "#                Spaces, 0000, or nothing after the @ character",
    "#                disables the password feature.",
    "#",
    "# SYSLOG_SERVER_ID is the OXA nms name for the syslog server",
    "#                you wish to send log messages to.",
    "#                If this name is not configured the system uses the",
    "#                default ID of OXA_SYSLOG01.",
    "#",
    "# AUDIO_POT_LINKED      Causes Panel to send identical commands to",
    "#                       both PGM & PST channels when an adjustment",
    "#                       is made by the operator.  Helps during operation",
    "#                       where most adjustments and actions are performed",
    "#                       directly on the PGM bus rather than the more",
    "#                       traditional PST then TAKE method.",
    "#",
    "#    Ex.  AUDIO_POT_LINKED:       @<RATIO/VARI/BOTH>",
    "#",
};

constexpr std::string_view kNoPassword = "0";

// In field order.
constexpr label_section::Field kFields[] = {
    {"PASSWORD_MAINT:   @", kNoPassword},
    {"SYSLOG_SERVER_ID: @", ""},
    {"AUDIO_POT_LINKED: @", ""},
};

// Counts accepted lines, not distinct labels: a repeated label overwrites the earlier value and
// uses up one of the three.
constexpr size_t kMaxLabelLines = 3;
// Spaces and tabs inside a value go too, so "@12 34" is held as "1234".
constexpr std::string_view kRemovedFromValues = " \t";

struct AudioPotLinking {
  std::string_view keyword;
  std::string_view displayText;
};
// Keywords are what m_fields and the file hold, display texts what callers see. Getter and setter
// both search this table, so a new choice is one more row.
constexpr AudioPotLinking kAudioPotLinkings[] = {
    {"RATIO", "Ratio"},
    {"VARI", "Vari-Level"},
    {"BOTH", "Both"},
};

}  // namespace

void CMiscSection::SetDefaults() {
  for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i].assign(kFields[i].defaultValue);
}

std::string CMiscSection::GetPassword() const {
  return m_fields[kPasswordMaint] == kNoPassword ? std::string() : m_fields[kPasswordMaint];
}

void CMiscSection::SetPassword(const std::string& password) {
  m_fields[kPasswordMaint] = password.empty() ? std::string(kNoPassword) : password;
}

std::string CMiscSection::GetAudioPotLinked() const {
  for (const auto& linking : kAudioPotLinkings)
    if (m_fields[kAudioPotLinked] == linking.keyword) return std::string(linking.displayText);
  return {};
}

void CMiscSection::SetAudioPotLinked(const std::string& displayText) {
  // Cleared first, so that a text matching no row does not leave the former keyword in place.
  m_fields[kAudioPotLinked].clear();
  for (const auto& linking : kAudioPotLinkings)
    if (displayText == linking.displayText) m_fields[kAudioPotLinked] = std::string(linking.keyword);
}

void CMiscSection::Write(std::string& out) const {
  static const config_text::FixedLines kOpening(kOpeningLines);
  kOpening.AppendTo(out);
  label_section::WriteLabelLines(out, kFields, m_fields);
}

int CMiscSection::Read(CTextCursor& cursor) {
  // ReadLabelLines stores values just for the labels it finds; without this reset a missing line
  // would keep the value held before the read.
  SetDefaults();
  label_section::ReadLabelLines(cursor, kFields, m_fields, kMaxLabelLines, kRemovedFromValues);
  return 1;
}

void CMiscSection::Serialize(CArchive& ar) { ar.ExchangeStrings(m_fields); }
