// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "functions/function_def.h"
#include "platform/rect.h"
#include "platform/reusable_slots.h"

class CArchive;
class CFunctionGroupList;
struct CChoiceList;

// The functions of a document: a count and kCapacity slots, entries
// 0..count-1 in insertion order. A panel button stores a slot index. Slots
// are never cleared: resetting or loading only changes the count and
// overwrites slots from 0 upward. The colour and group getters are bounded
// by the capacity, the others by the count.
class CFunctionList {
 public:
  static constexpr int32_t kCapacity = 3000;
  static constexpr Colour kWhite = 0xFFFFFF;
  static constexpr const char* kTooManyMessage = "Error: Too many function definitions";

  // Appends a function; when the list is full, says so and returns false.
  bool AddFunction(std::string_view name, int32_t opcode, int32_t group, std::string_view label, Colour textColour,
                   Colour buttonColour);

  // The first index with this operation code and group number; -1 if none.
  int FindFunction(int32_t opcode, int32_t group) const;
  // The first index of the group with exactly this name; -1 if none or if group is -1.
  int FindFunctionByName(const std::string& name, int32_t group) const;
  // FindFunctionByName in the group of that name; -1 if the group is unknown.
  int FindFunctionByGroupAndName(const std::string& functionName, const std::string& groupName,
                                 const CFunctionGroupList& groups) const;
  int CountInGroup(int32_t group) const;

  // "" / -1 outside 0..count-1.
  const std::string& GetName(int index) const;
  // The function at the index, nullptr outside 0..count-1: its name,
  // operation code and group in one lookup.
  const CFunctionDef* FindInUse(int index) const { return IsInUse(index) ? &At(index) : nullptr; }
  const std::string& GetLabel(int index) const;
  int32_t GetOpcode(int index) const;
  // -1 / white outside 0..kCapacity-1.
  int32_t GetGroupNumber(int index) const;
  Colour GetTextColour(int index) const;
  Colour GetButtonColour(int index) const;
  std::string GetGroupNameOf(int index, const CFunctionGroupList& groups) const;

  // " " and then the names of the group's functions, lowest operation code
  // first (equal codes in list order); then, unless selected is -1, selects
  // the first entry that begins with the name of function `selected`.
  bool FillFunctionChoices(CChoiceList& choices, int32_t group, int selected) const;

  // useDefaults: the built-in table; otherwise empty.
  void Reset(bool useDefaults);
  int GetCount() const { return m_count; }

  // Count, then that many functions. Loading refuses a count above the
  // capacity (the archive fails and the list's count is left as it was).
  void Serialize(CArchive& ar);

 private:
  bool IsInUse(int index) const { return index >= 0 && index < m_count; }
  static bool IsSlot(int index) { return index >= 0 && index < kCapacity; }
  // A slot of the capacity: one the count has not reached yet reads as a new one.
  const CFunctionDef& Slot(int index) const;
  const CFunctionDef& At(int index) const { return m_slots[static_cast<size_t>(index)]; }
  CFunctionDef& At(int index) { return m_slots[static_cast<size_t>(index)]; }
  // After a load that ran out of bytes in record `cut` (whose bytes from
  // its start are `cutRecord`): the slots from firstReached on that the
  // load first reached hold what they would had they been made new first.
  void RenewUnread(std::string_view cutRecord, int cut, size_t firstReached);

  int32_t m_count = 0;
  // Slots are made when the count first reaches them (a new document uses
  // about a hundred of the 3000, and documents are copied whole), so every
  // slot reached keeps its contents.
  CReusableSlots<CFunctionDef> m_slots;  // at least m_count slots reached
};
