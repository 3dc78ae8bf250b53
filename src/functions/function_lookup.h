// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

class CFunctionList;

// Finds functions by operation code and group with the result of
// CFunctionList::FindFunction (the first in list order; -1 if none), in
// logarithmic time instead of a pass over the list: setting a new
// document's panels looks up every default button of every panel. Made
// from a list as it is; it does not follow later changes of the list.
class CFunctionLookup {
 public:
  explicit CFunctionLookup(const CFunctionList& functions);

  int Find(int32_t opcode, int32_t group) const;

 private:
  struct Entry {
    uint64_t key;  // the group, then the operation code
    int index;
  };
  static uint64_t Key(int32_t group, int32_t opcode);

  std::vector<Entry> m_entries;  // by key, then index
};
