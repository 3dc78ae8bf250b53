// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "functions/function_group.h"
#include "platform/reusable_slots.h"

class CArchive;
struct CChoiceList;

// The function groups of a document: a count and up to kCapacity slots,
// entries 0..count-1 in insertion order. One slot is never used, so at most
// kCapacity - 1 groups are held. Group numbers are not checked for uniqueness.
class CFunctionGroupList {
 public:
  static constexpr int32_t kCapacity = 256;
  static constexpr int32_t kMaxGroups = kCapacity - 1;

  // Starts with the built-in groups.
  CFunctionGroupList();

  // Appends a group; false (nothing changed) when the list is full.
  bool AddGroup(int32_t number, const std::string& name);
  // The name of the first group with this number; "" if none.
  const std::string& GetGroupName(int32_t number) const;
  // The number of the first group with exactly this name; -1 if none.
  int32_t FindGroupNumber(const std::string& name) const;
  // The name at an index; "" outside 0..count-1.
  const std::string& GetGroupNameAt(int index) const;
  // The number at an index; -1 outside 0..count-1.
  int32_t GetGroupNumberAt(int index) const;
  int GetCount() const { return m_count; }

  // " " and then every group name in list order.
  bool FillGroupChoices(CChoiceList& choices) const;

  // Empties the list; with useDefaults adds the built-in groups.
  void Reset(bool useDefaults);

  // Count, then that many groups. Loading refuses a count above kMaxGroups
  // (the archive fails and the list's count is left as it was).
  void Serialize(CArchive& ar);

 private:
  bool IsInUse(int index) const { return index >= 0 && index < m_count; }

  int32_t m_count = 0;
  // Made as the count reaches them: a document is copied whole and holds
  // far fewer groups than the capacity.
  CReusableSlots<CFunctionGroup> m_slots;  // at least m_count slots reached
};
