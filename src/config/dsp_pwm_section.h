// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/text_cursor.h"

class CArchive;

// The starting pulse width modulation values of the panel's button
// controllers: nine entries, of which 5 and 6 are unused and never written.
class CDspPwmSection {
 public:
  static constexpr int kEntryCount = 9;
  // The entries the file carries, in file order (5 and 6 are unused).
  static constexpr int kWrittenEntries[] = {0, 1, 2, 3, 4, 7, 8};

  struct Entry {
    int32_t value = 0;
    std::string comment;  // the entry's label, stating its range
    bool operator==(const Entry&) const = default;
  };

  CDspPwmSection() { SetDefaults(); }

  void SetDefaults();

  // The entry's fields; false (outputs unchanged) for an index outside 0..8.
  bool GetPwm(int index, std::string& comment, int32_t& value) const;
  // Replaces the entry's fields; false (nothing changed) outside 0..8.
  bool SetPwm(int index, int32_t value, const std::string& comment);

  void Write(std::string& out) const;
  int Read(CTextCursor& cursor);
  // For entries 0 to 8: the value (32-bit) and the comment (string).
  void Serialize(CArchive& ar);

  bool operator==(const CDspPwmSection&) const = default;

 private:
  std::array<Entry, kEntryCount> m_entries;
};
