// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_group_list.h"

#include "functions/choice_list.h"
#include "platform/archive.h"

namespace {
// Keeps a document's groups in insertion order and looks them up by number, name or index.
// Construction and Reset(true) fill the list from the built-in table through AddGroup, while
// loading sets the count and reads straight into the slots. Only slots below m_count are valid,
// and each lookup stops there, so leftovers beyond it are not seen.
struct DefaultGroup {
  int32_t number;
  const char* name;
};

// The built-in groups in index order; an export writes their sections in this order.
constexpr DefaultGroup kDefaultGroups[] = {
    {13, "PVW Audio Preview"}, {14, "PGM Audio Preview"}, {15, "PST Audio Preview"}, {19, "Channel Select"},
    {20, "Auto Enable"},       {0, "PVW Router"},         {1, "PGM Router"},         {2, "PST Router"},
    {4, "Attributes"},         {5, "Machine Control"},    {6, "Transition Control"}, {7, "Program Key"},
    {8, "Preset Key"},         {9, "Keyer Mode"},         {10, "Keyer Type"},        {12, "Transition Rate"},
    {11, "Transition Type"},   {18, "LCD Actions"},
};

// Lives as long as the program because the name getters return references, which must stay valid
// after the call.
const std::string kNoName;
}  // namespace

CFunctionGroupList::CFunctionGroupList() { Reset(true); }

bool CFunctionGroupList::AddGroup(int32_t number, const std::string& name) {
  // With m_count 254 the test is 255 >= 256 and the group goes in; with 255 it is 256 >= 256 and
  // the group is refused.
  if (m_count + 1 >= kCapacity) return false;
  m_slots.Reach(static_cast<size_t>(m_count) + 1);
  CFunctionGroup& slot = m_slots[static_cast<size_t>(m_count)];
  slot.m_number = number;
  slot.m_name = name;
  ++m_count;
  return true;
}

const std::string& CFunctionGroupList::GetGroupName(int32_t number) const {
  for (int i = 0; i < m_count; ++i) {
    if (m_slots[static_cast<size_t>(i)].m_number == number) return m_slots[static_cast<size_t>(i)].m_name;
  }
  return kNoName;
}

int32_t CFunctionGroupList::FindGroupNumber(const std::string& name) const {
  for (int i = 0; i < m_count; ++i) {
    if (m_slots[static_cast<size_t>(i)].m_name == name) return m_slots[static_cast<size_t>(i)].m_number;
  }
  return -1;
}

const std::string& CFunctionGroupList::GetGroupNameAt(int index) const {
  return IsInUse(index) ? m_slots[static_cast<size_t>(index)].m_name : kNoName;
}

int32_t CFunctionGroupList::GetGroupNumberAt(int index) const {
  return IsInUse(index) ? m_slots[static_cast<size_t>(index)].m_number : -1;
}

bool CFunctionGroupList::FillGroupChoices(CChoiceList& choices) const {
  choices.Clear();
  choices.Add(" ");
  for (int i = 0; i < m_count; ++i) choices.Add(m_slots[static_cast<size_t>(i)].m_name);
  return true;
}

void CFunctionGroupList::Reset(bool useDefaults) {
  // Old slots keep their contents; AddGroup overwrites both fields when it uses them again.
  m_count = 0;
  if (!useDefaults) return;
  for (const DefaultGroup& group : kDefaultGroups) AddGroup(group.number, group.name);
}

void CFunctionGroupList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(m_count);
    for (int i = 0; i < m_count; ++i) m_slots[static_cast<size_t>(i)].Serialize(ar);
    return;
  }
  int32_t count = 0;
  if (!ar.ReadCount(count, kMaxGroups, "function groups")) return;
  m_count = count;
  // The slots must exist before the loop reads records into them.
  m_slots.Reach(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_slots[static_cast<size_t>(i)].Serialize(ar);
}
