// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_maker.h"

#include "config/button_map_section.h"
#include "config/chassis_connection_section.h"
#include "config/config_file_records.h"
#include "config/config_headers.h"
#include "config/config_text.h"
#include "config/dsp_pwm_section.h"
#include "config/flash_version_section.h"
#include "config/misc_section.h"
#include "config/monitor_switcher_section.h"
#include "config/router_section.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace {

constexpr std::string_view kFileHeader[] = {
    "#", "# Corvane Velkor Configuration Data", "#", "#", "#", "", "", config_headers::kConfigDefinitionDataStart, "",
};

constexpr std::string_view kFileTrailer[] = {
    "",
    "",
    config_headers::kEndConfigFile,
    "",
};

// Must keep its "%s": the position found is passed to replace unchecked, and without a match that
// call would throw.
constexpr std::string_view kCannotWrite = "File %s could not be opened";

}  // namespace

std::string CFileMaker::FormatFileDate(const clock_util::Date& date) {
  using config_text::ZeroPaddedDecimal;
  return ZeroPaddedDecimal(date.month, 2) + "/" + ZeroPaddedDecimal(date.day, 2) + "/" +
         config_text::Decimal(date.year, 4);
}

std::string CFileMaker::BuildConfigText(const ConfigFileRecords& records) const {
  std::string text;
  BuildConfigText(records, text);
  return text;
}

void CFileMaker::BuildConfigText(const ConfigFileRecords& records, std::string& text) const {
  StampFileDate(records);
  text.clear();
  text.reserve(16 * 1024);  // a whole panel's file, so the text grows once
  for (const ConfigPart part : kConfigParts) AppendPart(part, records, text);
}

void CFileMaker::StampFileDate(const ConfigFileRecords& records) {
  records.flashVersion.SetFileDate(FormatFileDate(clock_util::Today()));
}

void CFileMaker::AppendPart(ConfigPart part, const ConfigFileRecords& records, std::string& text) {
  static const config_text::FixedLines kHeader(kFileHeader);
  static const config_text::FixedLines kTrailer(kFileTrailer);
  switch (part) {
    case ConfigPart::kHeader:
      kHeader.AppendTo(text);
      break;
    case ConfigPart::kFlashVersion:
      records.flashVersion.Write(text);
      break;
    case ConfigPart::kRouter:
      CRouterSection::Write(text);
      break;
    case ConfigPart::kChassis:
      CChassisConnectionSection::Write(records.chassis, text);
      break;
    case ConfigPart::kButtonMap:
      CButtonMapSection::Write(records.panel, records.functions, text);
      break;
    case ConfigPart::kMonitorSwitcher:
      records.monitorSwitcher.Write(text);
      break;
    case ConfigPart::kMisc:
      records.misc.Write(text);
      break;
    case ConfigPart::kDspPwm:
      records.dspPwm.Write(text);
      break;
    case ConfigPart::kTrailer:
      kTrailer.AppendTo(text);
      break;
  }
}

int CFileMaker::WriteConfigFile(const ConfigFileRecords& records, const std::string& path, FileAccess access) const {
  const std::string previousDate = records.flashVersion.GetFileDate();
  const std::string text = BuildConfigText(records);
  std::string why;
  bool written = false;
  if (path.empty()) {
    // No send file: the private folder it belongs in was refused.
    paths::PrivateDir(&why);
    if (why.empty()) why = "there is no private folder for the send file";
  } else {
    written = AtomicWriteFile(path, text, &why, access);
  }
  if (!written) {
    records.flashVersion.SetFileDate(previousDate);
    Prompts().MessageWithCause(FillIn(kCannotWrite, path), why);
    return 0;
  }
  return 1;
}
