// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/dsp_pwm_section.h"

#include "config/config_headers.h"
#include "config/config_scan.h"
#include "config/config_text.h"
#include "platform/archive.h"

namespace {

// From the line before the header line to the separator above the value lines.
constexpr std::string_view kOpeningLines[] = {
    "#",
    config_headers::kDspPwm,
    "#",
    "# This section defines the starting pulse width modulation",
    "# values for the DSP button controllers.",
    "#",
    "# A total of 7 values can be defined.",
    "#      3 for button states.              Range = 0x0000 - 0x7FFF",
    "#      1 for small lcd backlight values. Range = 0x0000 - 0x7FFF",
    "#      1 for led lightpipe.              Range = 0x0000 - 0x7FFF",
    "#      1 for red panel config setting.   Range = 0x0000 - 0x0063",
    "#      1 for green panel config setting. Range = 0x0000 - 0x0063",
    "#",
    "# index #, intensity  ,COMMENTxxxxxxxxxxxxxx",
    "#___ ____ xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

struct DefaultEntry {
  int32_t value;
  std::string_view comment;
};
constexpr DefaultEntry kDefaults[CDspPwmSection::kEntryCount] = {
    {0x004F, "Button Back Light:\t\tRange = 0x0000 - 0x7FFF"},
    {0x0780, "Button Dim:\t\t\tRange = 0x0000 - 0x7FFF"},
    {0x7FFF, "Button Bright:\t\t\tRange = 0x0000 - 0x7FFF"},
    {0x0640, "LEDs:\t\t\t\tRange = 0x0000 - 0x7FFF"},
    {0x7FFF, "Small Displays (Original Style):\tRange = 0x0000 - 0x7FFF"},
    {0, "undefined"},
    {0, "undefined"},
    {0x000C, "Small Displays Red (New Style):\tRange = 0x0000 - 0x0063"},
    {0x0063, "Small Displays Green (New Style):\tRange = 0x0000 - 0x0063"},
};

// Matches the number of lines Write produces. Failed attempts count as well, so the loop ends
// however malformed the text is.
constexpr int kReadAttempts = 7;
constexpr size_t kIndexWidth = 4;
// Four characters hold up to ffff. In a longer value such as "12345," the fifth digit stands where
// the comma is expected, and the match fails.
constexpr size_t kValueWidth = 4;

// Guards the array for indexes given by callers as well as for those read from a file.
bool IsIndex(int32_t index) { return index >= 0 && index < CDspPwmSection::kEntryCount; }

struct ValueLine {
  int32_t index = 0;
  int32_t value = 0;
  std::string comment;
};

// "index , value , comment" and the white space after it. A failed match
// leaves what it accepted consumed, so the next attempt starts there.
bool MatchValueLine(CTextCursor& cursor, ValueLine& line) {
  using namespace config_scan;
  // ReadDecimal skips white space itself, line ends included, so a match may begin on a later line
  // than the cursor.
  const auto index = ReadDecimal(cursor, kIndexWidth);
  if (!index) return false;
  SkipWhiteSpace(cursor);
  if (!MatchChar(cursor, ',')) return false;
  const auto value = ReadHex(cursor, kValueWidth);
  if (!value) return false;
  SkipWhiteSpace(cursor);
  if (!MatchChar(cursor, ',')) return false;
  // The comment is on the value's own line: a line with nothing after its
  // second comma is not stored, and the next line is not taken for its comment.
  SkipBlanks(cursor);
  std::string comment = ReadToLineEnd(cursor);
  if (comment.empty()) return false;
  SkipWhiteSpace(cursor);
  // The output is filled only after the whole line has matched, so a failed attempt leaves `line`
  // as it was.
  line.index = *index;
  line.value = *value;
  line.comment = std::move(comment);
  return true;
}

}  // namespace

void CDspPwmSection::SetDefaults() {
  // In place: the comments keep their storage from one read to the next.
  for (int i = 0; i < kEntryCount; ++i) {
    m_entries[static_cast<size_t>(i)].value = kDefaults[i].value;
    m_entries[static_cast<size_t>(i)].comment.assign(kDefaults[i].comment);
  }
}

bool CDspPwmSection::GetPwm(int index, std::string& comment, int32_t& value) const {
  if (!IsIndex(index)) return false;
  comment = m_entries[static_cast<size_t>(index)].comment;
  value = m_entries[static_cast<size_t>(index)].value;
  return true;
}

bool CDspPwmSection::SetPwm(int index, int32_t value, const std::string& comment) {
  if (!IsIndex(index)) return false;
  m_entries[static_cast<size_t>(index)] = Entry{value, comment};
  return true;
}

void CDspPwmSection::Write(std::string& out) const {
  static const config_text::FixedLines kOpening(kOpeningLines);
  kOpening.AppendTo(out);
  config_text::LineBuilder line(out);
  for (int index : CDspPwmSection::kWrittenEntries) {
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    line.Text(config_text::ZeroPaddedDecimal(index, 4)).Char(',');
    line.Text(config_text::ZeroPaddedHex(entry.value, 4)).Char(',').Text(entry.comment).End();
  }
}

int CDspPwmSection::Read(CTextCursor& cursor) {
  using namespace config_scan;
  SetDefaults();
  SkipCommentLines(cursor);
  // Marks the position after the last stored line and the comments behind it. The final Seek
  // returns there, giving back whatever later failed attempts consumed, so the header scan
  // continues from a known place.
  size_t accepted = cursor.Tell();
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    ValueLine line;
    if (!MatchValueLine(cursor, line)) continue;
    // The line is already consumed here, but `accepted` does not move. Unless a later line is
    // stored, the cursor ends up in front of this one again.
    if (!IsIndex(line.index)) continue;
    // Commas go first because removing one can expose white space: "0003,0640,, LEDs" leaves ",
    // LEDs" as the comment, which becomes " LEDs" and then "LEDs".
    std::string comment = RemoveChars(line.comment, ",");
    size_t start = 0;
    while (start < comment.size() && IsWhiteSpace(static_cast<unsigned char>(comment[start]))) ++start;
    m_entries[static_cast<size_t>(line.index)] = Entry{line.value, comment.substr(start)};
    SkipCommentLines(cursor);
    accepted = cursor.Tell();
  }
  cursor.Seek(accepted);
  return 1;
}

void CDspPwmSection::Serialize(CArchive& ar) {
  for (Entry& entry : m_entries) ar.ExchangeFields(entry.value, entry.comment);
}
