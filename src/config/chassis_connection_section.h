#pragma once
#include <string>

#include "config/chassis_connection.h"
#include "platform/text_cursor.h"

class CVarnelDoc;

// The chassis connection section: one line for each of the document's
// chassis slots 1 to 10 (record 0 is never in the file).
class CChassisConnectionSection {
 public:
  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 10;

  // Appends the section's 29 fixed lines and the ten slot lines.
  static void Write(const CVarnelDoc& doc, std::string& out);
  // Reads slot lines into slots 1, 2, ... in file order (an eleventh and
  // later line is read and dropped) and stops before the next header line.
  static int Read(CTextCursor& cursor, CVarnelDoc& doc);
  // The slot line of one record.
  static std::string SlotLine(const CChassisConnection& slot);
};
