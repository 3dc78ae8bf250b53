// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/file_io.h"

struct ConfigFileRecords;

// The parts of the target configuration file, in the order the file holds
// them: the frame lines around the seven sections.
enum class ConfigPart {
  kHeader,
  kFlashVersion,
  kRouter,
  kChassis,
  kButtonMap,
  kMonitorSwitcher,
  kMisc,
  kDspPwm,
  kTrailer
};
inline constexpr ConfigPart kConfigParts[] = {
    ConfigPart::kHeader,  ConfigPart::kFlashVersion, ConfigPart::kRouter,
    ConfigPart::kChassis, ConfigPart::kButtonMap,    ConfigPart::kMonitorSwitcher,
    ConfigPart::kMisc,    ConfigPart::kDspPwm,       ConfigPart::kTrailer,
};

// The writer of the target configuration file: its parts in their fixed order.
class CFileMaker {
 public:
  // Writes the configuration to `path` in one go, with the access given
  // (the send file is private). An empty path stands for a send file that
  // has no private folder. 1 written; 0 with a message and its cause when
  // the file cannot be written, and then FILE_DATE keeps its previous value.
  int WriteConfigFile(const ConfigFileRecords& records, const std::string& path,
                      FileAccess access = FileAccess::kUserFile) const;

  // The whole file's text. Sets the flash version section's FILE_DATE to
  // today first (the records keep the date of the last write).
  std::string BuildConfigText(const ConfigFileRecords& records) const;
  // The same into `text`, whose contents it replaces: a caller that builds
  // many files keeps one buffer.
  void BuildConfigText(const ConfigFileRecords& records, std::string& text) const;

  // Sets the flash version section's FILE_DATE to today, as a write does first.
  static void StampFileDate(const ConfigFileRecords& records);
  // Appends one part's text to `text`. The file is its parts appended in
  // kConfigParts' order once the date is stamped; the frame lines and the
  // router section never change, and every other part depends only on the
  // record it is named after (the button map: the panel and its function
  // table).
  static void AppendPart(ConfigPart part, const ConfigFileRecords& records, std::string& text);

  // "MM/DD/YYYY"
  static std::string FormatFileDate(const clock_util::Date& date);
};
