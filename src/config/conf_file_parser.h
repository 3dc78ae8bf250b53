#pragma once
#include <string>

#include "config/dsp_pwm_section.h"
#include "config/flash_version_section.h"
#include "config/misc_section.h"
#include "config/monitor_switcher_section.h"
#include "platform/text_cursor.h"

class CVarnelDoc;

// The reader of the target configuration file. It finds the section header
// lines and hands each section to its reader; it holds the records of the
// four sections that have one (they are part of the document).
class CConfFileParser {
 public:
  // NextHeader
  static constexpr int kNoMoreHeaders = 0;
  static constexpr int kHeaderFound = 1;
  static constexpr int kEndedInsideHeader = 2;
  // SkipLine
  static constexpr int kLineSkipped = 1;
  static constexpr int kLineFileEnded = 2;
  // ReadField
  static constexpr int kFieldEndedByComma = 1;
  static constexpr int kFieldFileEnded = 2;
  static constexpr int kFieldEndedByLineEnd = 3;

  CMonitorSwitcherSection m_monitorSwitcher;
  CMiscSection m_misc;
  CDspPwmSection m_dspPwm;
  CFlashVersionSection m_flashVersion;

  // Reads the file at `path` into `doc` (an empty path means the document's
  // receive file, and `path` is then set to it). 1 when the file was read
  // as a configuration, 0 when it could not be opened (with a message) or
  // broke the marker rules. Every section met is applied as it is met.
  int ReadConfigFile(CVarnelDoc& doc, std::string& path);
  // The same for a file's text held in memory.
  int ReadConfigText(CVarnelDoc& doc, std::string text);

  // The scanner between sections: 1 a header line was found (`text` holds
  // it, brackets included), 0 the text ended outside a header, 2 it ended
  // inside a header or a comment line.
  static int NextHeader(CTextCursor& cursor, std::string& text);
  // Consumes the rest of the line, line feed included: 1; 2 when the text ended first.
  static int SkipLine(CTextCursor& cursor);
  // The next field, up to a comma or a line end (consumed, not kept):
  // 1 a comma ended it, 3 a line end, 2 the text ended first.
  static int ReadField(CTextCursor& cursor, std::string& text);
  // ReadField for the last field of a data line. Once the field has begun,
  // the end of the text ends it as a line end would (3), so a file's last
  // line needs no line end; 2 only when the text ended before any character.
  static int ReadLastField(CTextCursor& cursor, std::string& text);
  // Removes leading and trailing spaces (not tabs).
  static void TrimSpaces(std::string& text);
  // True when every character is a digit or "-"; an empty text passes.
  static bool IsNumeric(const std::string& text);
  // Appends spaces up to `width` characters; a longer text stays whole.
  static void PadRight(std::string& text, size_t width);
};
