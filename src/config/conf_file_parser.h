// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct ConfigFileRecords;

// The reader of the target configuration file. It finds the section header
// lines and hands each section to its reader, which fills its part of the
// records. It holds nothing itself: the records are its owner's.
class CConfFileParser {
 public:
  // Reads the file at `path` into `records`. 1 when the file was read as a
  // configuration, 0 when it could not be opened (with a message) or broke
  // the marker rules. Every section met is applied as it is met.
  int ReadConfigFile(const ConfigFileRecords& records, const std::string& path) const;
  // The same for a file's text held in memory.
  int ReadConfigText(const ConfigFileRecords& records, std::string text) const;
};
