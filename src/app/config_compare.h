// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

class CVarnelDoc;

// One way in which two configurations differ, in the panel's own terms:
// the section, the item in it ("button 100", "chassis 3", "monitor channel
// 4"), the field of the item (empty where the item has one value) and the
// two values as the first and the second configuration hold them.
struct ConfigDifference {
  std::string section;
  std::string item;
  std::string field;
  std::string from;
  std::string to;
  // A password: its values are never shown, only that it changed.
  bool secret = false;

  // "button 100: Preview 01 (group 0, opcode 0) -> Transition Take (group 6,
  // opcode 3)", "chassis 3 IP ADDRESS: 0.0.0.0 -> 10.1.2.3",
  // "misc PASSWORD_MAINT: changed".
  std::string Text() const;
  bool operator==(const ConfigDifference&) const = default;
};

struct CompareOptions {
  // Two exports made on different days differ only in FILE_DATE, which the
  // writer sets; it counts only when asked for.
  bool includeFileDate = false;
};

// Compares what two documents would configure on a panel: everything the
// target configuration file carries, section by section in the file's
// order (flash version, chassis connections, button map, monitor switcher,
// miscellaneous, DSP PWM). Buttons are compared by number and their
// functions by identity (group number, operation code and name), so two
// documents whose function tables are ordered differently compare equal
// when they configure the same panel. What the file does not carry (the
// target address, the other seven panels, the function table itself) is
// not compared.
std::vector<ConfigDifference> CompareConfigurations(const CVarnelDoc& first, const CVarnelDoc& second,
                                                    const CompareOptions& options = {});
