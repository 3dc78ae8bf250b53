// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_code_index.h"

#include <algorithm>
#include <limits>

#include "functions/function_list.h"

// Turns a function list into a lookup from operation code and group number to list index. The
// constructor copies the pairs, measures their ranges and fills one of two stores: a direct table
// when the ranges are tight, otherwise an array sorted by the combined number made here. Find
// reads whichever store m_byPlace names, and both give the lowest index for duplicates.
int64_t CFunctionCodeIndex::Code(int32_t opcode, int32_t group) {
  // Multiplying keeps a negative group well defined, and the unsigned cast keeps a negative code
  // inside its group's range: group 2 with code -1 gives 2 * 2^32 + 4294967295, just below group
  // 3.
  return static_cast<int64_t>(group) * (int64_t{1} << 32) + static_cast<uint32_t>(opcode);
}

CFunctionCodeIndex::CFunctionCodeIndex(const CFunctionList& functions) {
  const int count = functions.GetCount();
  // With m_byPlace false and no entries, Find then answers -1 for everything.
  if (count == 0) return;
  // Each function's group and code, asked of the list once.
  struct GroupAndCode {
    int32_t group;
    int32_t opcode;
  };
  std::vector<GroupAndCode> codes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) codes[static_cast<size_t>(i)] = {functions.GetGroupNumber(i), functions.GetOpcode(i)};

  int32_t highestGroup = std::numeric_limits<int32_t>::min();
  int32_t highestOpcode = std::numeric_limits<int32_t>::min();
  m_lowestGroup = std::numeric_limits<int32_t>::max();
  m_lowestOpcode = std::numeric_limits<int32_t>::max();
  for (const GroupAndCode& code : codes) {
    m_lowestGroup = std::min(m_lowestGroup, code.group);
    highestGroup = std::max(highestGroup, code.group);
    m_lowestOpcode = std::min(m_lowestOpcode, code.opcode);
    highestOpcode = std::max(highestOpcode, code.opcode);
  }
  // Widened before subtracting, since the full int32_t range does not fit in 32 signed bits;
  // groups 3 to 7 span 5.
  m_groupSpan = static_cast<uint64_t>(int64_t{highestGroup} - m_lowestGroup) + 1;
  m_opcodeSpan = static_cast<uint64_t>(int64_t{highestOpcode} - m_lowestOpcode) + 1;
  // Keeps memory in proportion to the list: 100 functions allow 864 places.
  const uint64_t placeLimit = 8 * static_cast<uint64_t>(count) + 64;
  // Each span is tested before the product, because two spans of 2^32 would multiply to 0 in 64
  // bits and pass.
  if (m_groupSpan <= placeLimit && m_opcodeSpan <= placeLimit && m_groupSpan * m_opcodeSpan <= placeLimit) {
    m_byPlace = true;
    m_places.resize(m_groupSpan * m_opcodeSpan);
    for (int i = 0; i < count; ++i) {
      const GroupAndCode& code = codes[static_cast<size_t>(i)];
      const uint64_t group = static_cast<uint64_t>(int64_t{code.group} - m_lowestGroup);
      const uint64_t opcode = static_cast<uint64_t>(int64_t{code.opcode} - m_lowestOpcode);
      int& place = m_places[group * m_opcodeSpan + opcode];
      // A taken place is kept, so the lowest index wins among duplicates.
      if (place == 0) place = i + 1;
    }
    return;
  }
  m_entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const GroupAndCode& code = codes[static_cast<size_t>(i)];
    m_entries.push_back(Entry{Code(code.opcode, code.group), i});
  }
  std::sort(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.code < b.code || (a.code == b.code && a.index < b.index); });
}

int CFunctionCodeIndex::Find(int32_t opcode, int32_t group) const {
  if (m_byPlace) {
    const auto groupPlace = static_cast<uint64_t>(int64_t{group} - m_lowestGroup);
    const auto opcodePlace = static_cast<uint64_t>(int64_t{opcode} - m_lowestOpcode);
    // Below the lowest, the difference wraps past every span.
    if (groupPlace >= m_groupSpan || opcodePlace >= m_opcodeSpan) return -1;
    return m_places[groupPlace * m_opcodeSpan + opcodePlace] - 1;
  }
  // Of the entries with the code, the first holds the lowest index: the
  // one the list's walk from its start meets first.
  const int64_t code = Code(opcode, group);
  const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), code,
                                      [](const Entry& entry, int64_t wanted) { return entry.code < wanted; });
  return found != m_entries.end() && found->code == code ? found->index : -1;
}
