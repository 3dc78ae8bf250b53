#pragma once
#include <string>

#include "platform/clock.h"

class CVarnelDoc;

// The writer of the target configuration file: the frame lines and the
// seven sections in their fixed order.
class CFileMaker {
 public:
  // Writes the document's configuration to `path` (empty: the document's
  // send file) in one go. 1 written; 0 with a message when the file cannot
  // be written, and then FILE_DATE keeps its previous value.
  int WriteConfigFile(CVarnelDoc& doc, std::string path);

  // The whole file's text. Sets the flash version section's FILE_DATE to
  // today first (the document keeps the date of the last write).
  std::string BuildConfigText(CVarnelDoc& doc);

  // "MM/DD/YYYY"
  static std::string FormatFileDate(const clock_util::Date& date);
};
