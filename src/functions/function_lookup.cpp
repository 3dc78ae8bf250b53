// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_lookup.h"

#include <algorithm>

#include "functions/function_list.h"

// One number that sorts as the pair does: each half is the signed value
// moved up by 2^31.
uint64_t CFunctionLookup::Key(int32_t group, int32_t opcode) {
  const auto half = [](int32_t value) { return uint64_t{static_cast<uint32_t>(value) ^ 0x80000000u}; };
  return half(group) << 32 | half(opcode);
}

CFunctionLookup::CFunctionLookup(const CFunctionList& functions) {
  m_entries.reserve(static_cast<size_t>(functions.GetCount()));
  for (int i = 0; i < functions.GetCount(); ++i) {
    m_entries.push_back({Key(functions.GetGroupNumber(i), functions.GetOpcode(i)), i});
  }
  // Of the functions with one key, the first in the list comes first.
  std::sort(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.index < b.index; });
}

int CFunctionLookup::Find(int32_t opcode, int32_t group) const {
  const uint64_t key = Key(group, opcode);
  const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                      [](const Entry& entry, uint64_t wanted) { return entry.key < wanted; });
  return found != m_entries.end() && found->key == key ? found->index : -1;
}
