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
#include "platform/prompts.h"

namespace {

// Runs the reader of a section that has one; false for any other header.
bool ReadSection(const std::string& header, CTextCursor& cursor, const ConfigFileRecords& records) {
  if (header == config_headers::kMonitorSwitcher) {
    records.monitorSwitcher.Read(cursor);
  } else if (header == config_headers::kMisc) {
    records.misc.Read(cursor);
  } else if (header == config_headers::kButtonMap) {
    CButtonMapSection::Read(cursor, records.panel, records.functions);
  } else if (header == config_headers::kFlashVersion) {
    records.flashVersion.Read(cursor);
  } else if (header == config_headers::kChassisConnect) {
    CChassisConnectionSection::Read(cursor, records.chassis);
  } else if (header == config_headers::kDspPwm) {
    records.dspPwm.Read(cursor);
  } else {
    return false;
  }
  return true;
}

bool HasReader(const std::string& header) {
  using namespace config_headers;
  return header == kMonitorSwitcher || header == kMisc || header == kButtonMap || header == kFlashVersion ||
         header == kChassisConnect || header == kDspPwm;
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
    } else if (HasReader(header)) {
      // A section before the marker: nothing can have been read yet.
      if (!definitionsStarted) {
        result = 0;
        break;
      }
      ReadSection(header, cursor, records);
    } else if (header == config_headers::kEndConfigFile) {
      result = definitionsStarted ? 1 : 0;
      break;
    }
  }
  return result;
}
