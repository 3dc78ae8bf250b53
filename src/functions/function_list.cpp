// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_list.h"

#include <algorithm>

#include "functions/choice_list.h"
#include "functions/function_group_list.h"
#include "platform/archive.h"
#include "platform/prompts.h"

namespace {
// Holds a document's functions and answers searches by code, name and group. The built-in
// functions are described as compact runs, expanded once into a shared table, and copied into the
// list by Reset(true); AddFunction and loading are the other ways in. Most lookups stop at
// m_count, but the group and colour getters also read slots beyond it, so what old slots contain
// matters. That is why loading takes care over slots it reaches for the first time when the data
// ends early.
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = CFunctionList::kWhite;
constexpr Colour kProgramRed = 0xC8C8FF;    // red 255, green 200, blue 200
constexpr Colour kPresetYellow = 0xC8FFFF;  // red 255, green 255, blue 200
constexpr Colour kDarkRed = 0x0000AA;
const std::string kNoText;

// A run of the built-in table: `count` functions of one group with codes
// firstOpcode, firstOpcode+1, ... Either the names and labels are listed, or
// they are a word and the number n = k + 1 (names with two digits when
// twoDigitNames).
struct DefaultRun {
  int32_t group;
  int32_t firstOpcode;
  int count;
  Colour buttonColour;
  // Needs `count` entries when nameWord is null, since BuiltInTable indexes it by k; otherwise it
  // is not read.
  std::vector<const char*> names;
  // Chosen by labelWord in the same way, independently of the names: group 7 numbers its names but
  // lists its labels.
  std::vector<const char*> labels;
  const char* nameWord = nullptr;
  const char* labelWord = nullptr;
  bool twoDigitNames = false;
};

// The order of the runs decides the slot indices of a new document: group 0 takes 0 to 15, group 1
// takes 16 to 31, and so on. Panel buttons store such indices, so a run inserted in the middle
// shifts the index of each function after it.
const std::vector<DefaultRun>& DefaultRuns() {
  static const std::vector<DefaultRun> runs = {
      {0, 0, 16, kWhite, {}, {}, "Preview", "PVW", true},
      {1, 0, 16, kProgramRed, {}, {}, "Program", "PGM", true},
      {2, 0, 16, kPresetYellow, {}, {}, "Preset", "PST", true},
      {4, 0, 2, kWhite, {"Video Only", "Audio Only"}, {"Video", "Audio"}},
      {5,
       0,
       4,
       kWhite,
       {"Mach Ctrl Play", "Mach Ctrl Stop", "Mach Ctrl Next", "Mach Ctrl Preview"},
       {"Play", "Stop", "Next", "Prvw"}},
      // Group 6 has two white-on-dark-red entries, patched below.
      {6,
       0,
       4,
       kWhite,
       {"Transition Backup", "Transition Pre-roll", "Transition Abort Take", "Transition Take"},
       {"Back up", "Pre-roll", "Abort Take", "TAKE"}},
      {7, 0, 4, kProgramRed, {}, {"PGM 1", "PGM 2", "PGM 3", "PGM 4"}, "Keyer Program Enable"},
      {8, 0, 4, kPresetYellow, {}, {"PST 1", "PST 2", "PST 3", "PST 4"}, "Keyer Preset Enable"},
      {9, 0, 2, kWhite, {"Key Mode Self", "Key Mode External"}, {"Self", "Extern"}},
      {10, 0, 3, kWhite, {"Linear Keyer", "Additive Keyer", "Luminance Keyer"}, {"Linear", "Add", "Lum"}},
      {11, 0, 3, kWhite, {"Mix Transition", "V-Fade Transition", "Fade/Cut Transition"}, {"MIX", "V-Fade", "Fade Cut"}},
      {12,
       0,
       4,
       kWhite,
       {"Cut Transition", "Fast Transition", "Medium Transition", "Slow Transition"},
       {"Cut", "Fast", "Med", "Slow"}},
      {13,
       0,
       4,
       kWhite,
       {"Preview Audio Only Main", "Preview Audio Only 1", "Preview Audio Only 2", "Preview Audio Only 3"},
       {"PVW Bus", "1", "2", "3"}},
      {14,
       0,
       6,
       kProgramRed,
       {"Program Audio Only Main", "Program Audio Only 1", "Program Audio Only 2", "Program Audio Only 3",
        "Program Audio Over", "Program Audio Variable"},
       {"PGM Bus", "1", "2", "3", "Over", "Var Level"}},
      {15,
       0,
       6,
       kPresetYellow,
       {"Preset Audio Only Main", "Preset Audio Only 1", "Preset Audio Only 2", "Preset Audio Only 3",
        "Preset Audio Over", "Preset Audio Variable"},
       {"PST Bus", "1", "2", "3", "Over", "Var Level"}},
      {19, 0, 10, kWhite, {}, {}, "Channel Select", "Chan"},
      {19, 20, 2, kWhite, {"channel Slave Mode", "Channel Master Mode"}, {"Slave", "Master"}},
      {20, 0, 1, kWhite, {"Auto Enable"}, {"Auto Enable"}},
      {18,
       0,
       6,
       kWhite,
       {"LCD Home", "LCD Up", "LCD Down", "LCD Left", "LCD Right", "LCD Enter"},
       {"Home", "Up", "Down", "Left", "Right", "Enter"}},
  };
  return runs;
}

// Numbered("Preview", 1, true) gives "Preview 01" and n = 10 gives "Preview 10"; without
// twoDigits, "PVW" and 1 give "PVW 1".
std::string Numbered(const char* word, int n, bool twoDigits) {
  const std::string number = std::to_string(n);
  std::string text(word);
  text += ' ';
  if (twoDigits && number.size() < 2) text += '0';
  text += number;
  return text;
}

// In the built-in table these are "Transition Pre-roll" (code 1) and "Transition Take" (code 3).
bool IsWhiteOnDarkRed(int32_t group, int32_t opcode) { return group == 6 && (opcode == 1 || opcode == 3); }

// The runs spelled out, made once: every new document starts from them.
const std::vector<CFunctionDef>& BuiltInTable() {
  static const std::vector<CFunctionDef> table = [] {
    std::vector<CFunctionDef> functions;
    for (const DefaultRun& run : DefaultRuns()) {
      for (int k = 0; k < run.count; ++k) {
        CFunctionDef& f = functions.emplace_back();
        // Codes start at firstOpcode while the visible numbers start at 1: in the first run of
        // group 19, k = 2 gives code 2, name "Channel Select 3" and label "Chan 3".
        f.m_opcode = run.firstOpcode + k;
        f.m_groupNumber = run.group;
        f.m_name = run.nameWord ? Numbered(run.nameWord, k + 1, run.twoDigitNames)
                                : std::string(run.names[static_cast<size_t>(k)]);
        f.m_label =
            run.labelWord ? Numbered(run.labelWord, k + 1, false) : std::string(run.labels[static_cast<size_t>(k)]);
        const bool whiteOnDarkRed = IsWhiteOnDarkRed(run.group, f.m_opcode);
        f.m_textColour = whiteOnDarkRed ? kWhite : kBlack;
        f.m_buttonColour = whiteOnDarkRed ? kDarkRed : run.buttonColour;
      }
    }
    return functions;
  }();
  return table;
}
}  // namespace

bool CFunctionList::AddFunction(std::string_view name, int32_t opcode, int32_t group, std::string_view label,
                                Colour textColour, Colour buttonColour) {
  // Unlike the group list, this one can fill its last slot: a count of 2999 still accepts a
  // function, 3000 does not. The check comes before any slot is touched, so a refusal leaves the
  // list as it was.
  if (m_count >= kCapacity) {
    Prompts().Message(kTooManyMessage);
    return false;
  }
  m_slots.ReachToOverwrite(static_cast<size_t>(m_count) + 1);  // every field is set here
  CFunctionDef& slot = At(m_count);
  slot.m_name = name;
  slot.m_opcode = opcode;
  slot.m_groupNumber = group;
  slot.m_label = label;
  slot.m_textColour = textColour;
  slot.m_buttonColour = buttonColour;
  ++m_count;
  return true;
}

int CFunctionList::FindFunction(int32_t opcode, int32_t group) const {
  // One pass over the slots in use: new panels look up every default button.
  const CFunctionDef* const first = m_slots.Data();
  // The end comes from the count, not from the slots reached, because slots past the count may
  // still hold functions from before a Reset.
  const CFunctionDef* const last = first + m_count;
  const CFunctionDef* const found = std::find_if(
      first, last, [&](const CFunctionDef& f) { return f.m_opcode == opcode && f.m_groupNumber == group; });
  return found == last ? -1 : static_cast<int>(found - first);
}

int CFunctionList::FindFunctionByName(const std::string& name, int32_t group) const {
  // FindGroupNumber reports an unknown group as -1, so -1 must not match even a function whose
  // stored group number is -1.
  if (group == -1) return -1;
  for (int i = 0; i < m_count; ++i) {
    if (At(i).m_groupNumber == group && At(i).m_name == name) return i;
  }
  return -1;
}

int CFunctionList::FindFunctionByGroupAndName(const std::string& functionName, const std::string& groupName,
                                              const CFunctionGroupList& groups) const {
  // If several groups share the name, only the number of the first one is searched.
  const int32_t group = groups.FindGroupNumber(groupName);
  if (group == -1) return -1;
  return FindFunctionByName(functionName, group);
}

int CFunctionList::CountInGroup(int32_t group) const {
  int n = 0;
  for (int i = 0; i < m_count; ++i) n += At(i).m_groupNumber == group ? 1 : 0;
  return n;
}

const std::string& CFunctionList::GetName(int index) const { return IsInUse(index) ? At(index).m_name : kNoText; }

const std::string& CFunctionList::GetLabel(int index) const { return IsInUse(index) ? At(index).m_label : kNoText; }

int32_t CFunctionList::GetOpcode(int index) const { return IsInUse(index) ? At(index).m_opcode : -1; }

// Callers check IsSlot first, so the index is not negative here. A slot not reached yet has no
// object to refer to, so one shared default function stands in for it; it is static because a
// reference to it is returned.
const CFunctionDef& CFunctionList::Slot(int index) const {
  static const CFunctionDef kNewSlot;
  return static_cast<size_t>(index) < m_slots.Reached() ? At(index) : kNewSlot;
}

// Bounded by the capacity, so after Reset(false) index 5 still gives the group of the function
// that was there, while GetOpcode(5) already gives -1.
int32_t CFunctionList::GetGroupNumber(int index) const { return IsSlot(index) ? Slot(index).m_groupNumber : -1; }

Colour CFunctionList::GetTextColour(int index) const { return IsSlot(index) ? Slot(index).m_textColour : kWhite; }

Colour CFunctionList::GetButtonColour(int index) const { return IsSlot(index) ? Slot(index).m_buttonColour : kWhite; }

std::string CFunctionList::GetGroupNameOf(int index, const CFunctionGroupList& groups) const {
  // Outside the capacity the number is -1, and the result is then whatever group, if any, is
  // stored under -1.
  return groups.GetGroupName(GetGroupNumber(index));
}

bool CFunctionList::FillFunctionChoices(CChoiceList& choices, int32_t group, int selected) const {
  choices.Clear();
  choices.Add(" ");
  std::vector<int> members;
  for (int i = 0; i < m_count; ++i) {
    if (At(i).m_groupNumber == group) members.push_back(i);
  }
  // Sorts indices, so the list itself keeps its order and stored slot indices stay valid. Members
  // 4, 7 and 9 with codes 2, 0 and 2 come out as 7, 4, 9; the stable sort keeps 4 before 9.
  std::stable_sort(members.begin(), members.end(), [this](int a, int b) { return At(a).m_opcode < At(b).m_opcode; });
  for (int i : members) choices.Add(At(i).m_name);
  // Filtering and sorting have separated choice positions from slot indices, so the entry is found
  // by its name.
  if (selected != -1) choices.SelectFirstBeginningWith(GetName(selected));
  return true;
}

void CFunctionList::Reset(bool useDefaults) {
  m_count = 0;
  if (!useDefaults) return;
  // As adding them one by one would: the table is far below the capacity.
  const std::vector<CFunctionDef>& table = BuiltInTable();
  // The slots must exist before the copy writes through Data(). The built-in runs add up to 113
  // functions, and slots above those keep their old contents.
  m_slots.ReachToOverwrite(table.size());
  std::copy(table.begin(), table.end(), m_slots.Data());
  m_count = static_cast<int32_t>(table.size());
}

void CFunctionList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(m_count);
    for (int i = 0; i < m_count; ++i) At(i).Serialize(ar);
    return;
  }
  int32_t count = 0;
  if (!ar.ReadCount(count, kCapacity, "functions")) return;
  // The count stands even if a later record is cut short, so the slots below it must be left in a
  // defined state.
  m_count = count;
  // A record read writes every field of its slot, so slots reached here
  // first are made new only when the file ends before their fields.
  const size_t firstReached = m_slots.Reached();
  m_slots.ReachToOverwrite(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Marks where the record begins, so that a cut one can be read again from its first byte.
    const size_t recordStart = ar.Position();
    At(i).Serialize(ar);
    if (ar.Failed()) {
      RenewUnread(ar.Bytes().substr(recordStart), i, firstReached);
      return;
    }
  }
}

void CFunctionList::RenewUnread(std::string_view cutRecord, int cut, size_t firstReached) {
  // Slots below firstNew existed before the load and keep their old values where nothing was read.
  // With 113 slots reached and a count of 10, firstNew is 10 and nothing is renewed.
  const auto firstNew = static_cast<int>(std::min(firstReached, static_cast<size_t>(m_count)));
  // With 5 slots reached before, a count of 8 and record 6 cut, slot 5 was read in full, slot 6 is
  // rebuilt here and slot 7 is reset below. Had record 3 been cut, slots 3 and 4 would be left
  // alone and 5 to 7 reset.
  if (cut >= firstNew) {
    // What the cut record read, over a new function.
    CFunctionDef partial;
    CArchive rest = CArchive::ForLoading(cutRecord);
    partial.Serialize(rest);
    At(cut) = partial;
  }
  // Starts after the cut record, which is already settled, and never below firstNew, so older
  // slots are not wiped.
  for (int i = std::max(cut + 1, firstNew); i < m_count; ++i) At(i) = CFunctionDef{};
}
