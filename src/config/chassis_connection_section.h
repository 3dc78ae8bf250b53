// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>

#include "config/chassis_connection.h"
#include "config/config_text.h"
#include "platform/text_cursor.h"

// The chassis connection section: one line for each of the chassis slots 1
// to 10 of the chassis connection list (record 0 is never in the file).
class CChassisConnectionSection {
 public:
  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 10;
  // The chassis connection list, records 0 to 10.
  using Records = std::span<CChassisConnection, kLastSlot + 1>;

  // Appends the section's 29 fixed lines and the ten slot lines.
  static void Write(std::span<const CChassisConnection, kLastSlot + 1> records, std::string& out);
  // Reads slot lines into slots 1, 2, ... in file order (an eleventh and
  // later line is read and dropped) and stops before the next header line.
  static int Read(CTextCursor& cursor, Records records);
  // The slot line of one record, as the section writes it, without its line end.
  static std::string SlotLine(const CChassisConnection& slot);

 private:
  static void AddSlotFields(config_text::LineBuilder& line, const CChassisConnection& slot);
};
