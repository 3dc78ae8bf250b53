// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

class CFunctionList;

// Answers CFunctionList::FindFunction (the first index with an operation
// code and group number) without a walk over the list, for as long as the
// list it was made from is unchanged: for a reader that looks up one
// function per line of a long table, and for a new document's panels, which
// look up every default button.
class CFunctionCodeIndex {
 public:
  explicit CFunctionCodeIndex(const CFunctionList& functions);

  // The first index with this operation code and group number; -1 if none.
  int Find(int32_t opcode, int32_t group) const;

 private:
  // Group and operation code in one number, so that an entry compares by
  // both at once.
  static int64_t Code(int32_t opcode, int32_t group);

  // Groups and codes are small numbers close together in the usual table:
  // then the index has a place for every group and code from the lowest
  // ones on, holding the first index with them plus 1 (0: none).
  bool m_byPlace = false;
  int32_t m_lowestGroup = 0;
  int32_t m_lowestOpcode = 0;
  uint64_t m_groupSpan = 0;
  uint64_t m_opcodeSpan = 0;
  std::vector<int> m_places;  // by group, then code
  // Otherwise the entries sorted by code, then index.
  struct Entry {
    int64_t code;
    int index;
  };
  std::vector<Entry> m_entries;
};
