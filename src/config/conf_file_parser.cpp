// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/conf_file_parser.h"

#include "config/button_map_section.h"
#include "config/chassis_connection_section.h"
#include "config/config_file_records.h"
#include "config/config_headers.h"
#include "config/config_scan.h"
#include "config/dsp_pwm_section.h"
#include "config/flash_version_section.h"
#include "config/misc_section.h"
#include "config/monitor_switcher_section.h"
#include "platform/file_io.h"
#include "platform/keywords_by_length.h"
#include "platform/prompts.h"

namespace {

// The sections that have a reader, by their header.
enum class Section { kMonitorSwitcher, kMisc, kButtonMap, kFlashVersion, kChassisConnect, kDspPwm, kNone };
constexpr CKeywordsByLength<Section, 6, 48> kSectionHeaders(
    {{config_headers::kMonitorSwitcher, Section::kMonitorSwitcher},
     {config_headers::kMisc, Section::kMisc},
     {config_headers::kButtonMap, Section::kButtonMap},
     {config_headers::kFlashVersion, Section::kFlashVersion},
     {config_headers::kChassisConnect, Section::kChassisConnect},
     {config_headers::kDspPwm, Section::kDspPwm}},
    Section::kNone);
static_assert(kSectionHeaders.Usable());

void ReadSection(Section section, CTextCursor& cursor, const ConfigFileRecords& records) {
  switch (section) {
    case Section::kMonitorSwitcher:
      records.monitorSwitcher.Read(cursor);
      break;
    case Section::kMisc:
      records.misc.Read(cursor);
      break;
    case Section::kButtonMap:
      CButtonMapSection::Read(cursor, records.panel, records.functions);
      break;
    case Section::kFlashVersion:
      records.flashVersion.Read(cursor);
      break;
    case Section::kChassisConnect:
      CChassisConnectionSection::Read(cursor, records.chassis);
      break;
    case Section::kDspPwm:
      records.dspPwm.Read(cursor);
      break;
    case Section::kNone:
      break;
  }
}

}  // namespace

int CConfFileParser::ReadConfigFile(const ConfigFileRecords& records, const std::string& path) const {
  std::string why;
  auto text = ReadWholeFile(path, &why);
  if (!text) {
    Prompts().MessageWithCause(FillIn("File %s cannot be opened for parsing from target", path), why);
    return 0;
  }
  return ReadConfigText(records, std::move(*text));
}

int CConfFileParser::ReadConfigText(const ConfigFileRecords& records, std::string text) const {
  CTextCursor cursor(std::move(text));
  int result = 1;
  bool definitionsStarted = false;
  std::string header;
  while (config_scan::NextHeader(cursor, header) == config_scan::HeaderScan::kHeaderFound) {
    if (header == config_headers::kConfigDefinitionDataStart) {
      definitionsStarted = true;
    } else if (const Section section = kSectionHeaders.Find(header); section != Section::kNone) {
      // A section before the marker: nothing can have been read yet.
      if (!definitionsStarted) {
        result = 0;
        break;
      }
      ReadSection(section, cursor, records);
    } else if (header == config_headers::kEndConfigFile) {
      result = definitionsStarted ? 1 : 0;
      break;
    }
  }
  return result;
}
