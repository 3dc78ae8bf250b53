// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_list.h"

#include <gtest/gtest.h>

#include "functions/choice_list.h"
#include "functions/function_code_index.h"
#include "functions/function_group_list.h"
#include "platform/archive.h"
#include "platform/prompts.h"

namespace {

// Both the button colour of a slot not yet reached and the answer of the colour getters for an
// index outside the slots.
constexpr Colour kWhite = 0xFFFFFF;

// A new function list is empty, unlike a new group list; the built-in functions come with
// Reset(true).
CFunctionList DefaultList() {
  CFunctionList list;
  list.Reset(true);
  return list;
}

TEST(FunctionListTest, NewListIsEmptyAndDefaultsHold113Functions) {
  CFunctionList list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(DefaultList().GetCount(), 113);
}

// The built-in table in slot order: runs of one group with consecutive codes.
TEST(FunctionListTest, DefaultSlotsFollowTheGroupRuns) {
  // Slots firstSlot to firstSlot + count - 1 belong to one group, with codes rising by one from
  // firstOpcode.
  struct Run {
    int32_t group;
    int firstSlot;
    int count;
    int32_t firstOpcode;
  };
  // Group 19 needs two runs because its codes have a gap: 0 to 9 in slots 94 to 103, then 20 and
  // 21 in slots 104 and 105. Group 18 comes last, after 20.
  const Run runs[] = {{0, 0, 16, 0},   {1, 16, 16, 0},   {2, 32, 16, 0},  {4, 48, 2, 0},  {5, 50, 4, 0},
                      {6, 54, 4, 0},   {7, 58, 4, 0},    {8, 62, 4, 0},   {9, 66, 2, 0},  {10, 68, 3, 0},
                      {11, 71, 3, 0},  {12, 74, 4, 0},   {13, 78, 4, 0},  {14, 82, 6, 0}, {15, 88, 6, 0},
                      {19, 94, 10, 0}, {19, 104, 2, 20}, {20, 106, 1, 0}, {18, 107, 6, 0}};
  const CFunctionList list = DefaultList();
  int covered = 0;
  for (const Run& run : runs) {
    for (int k = 0; k < run.count; ++k) {
      const int slot = run.firstSlot + k;
      EXPECT_EQ(list.GetGroupNumber(slot), run.group) << "slot " << slot;
      EXPECT_EQ(list.GetOpcode(slot), run.firstOpcode + k) << "slot " << slot;
      ++covered;
    }
  }
  // The runs add up to the whole table, so no built-in slot is left unchecked.
  EXPECT_EQ(covered, 113);
}

TEST(FunctionListTest, DefaultEntriesSpotChecks) {
  struct Case {
    int slot;
    const char* name;
    const char* label;
    Colour text;
    Colour button;
  };
  // Mostly the first or last slots of runs, where a shifted table would show. In the packed
  // colours 0xC8C8FF is red 255 with green and blue 200, and 0x0000AA is red 170. The small "c" of
  // "channel Slave Mode" is part of the name.
  const Case cases[] = {
      {0, "Preview 01", "PVW 1", 0, kWhite},
      {15, "Preview 16", "PVW 16", 0, kWhite},
      {16, "Program 01", "PGM 1", 0, 0xC8C8FF},
      {47, "Preset 16", "PST 16", 0, 0xC8FFFF},
      {54, "Transition Backup", "Back up", 0, kWhite},
      {55, "Transition Pre-roll", "Pre-roll", kWhite, 0x0000AA},
      {56, "Transition Abort Take", "Abort Take", 0, kWhite},
      {57, "Transition Take", "TAKE", kWhite, 0x0000AA},
      {61, "Keyer Program Enable 4", "PGM 4", 0, 0xC8C8FF},
      {62, "Keyer Preset Enable 1", "PST 1", 0, 0xC8FFFF},
      {71, "Mix Transition", "MIX", 0, kWhite},
      {87, "Program Audio Variable", "Var Level", 0, 0xC8C8FF},
      {93, "Preset Audio Variable", "Var Level", 0, 0xC8FFFF},
      {103, "Channel Select 10", "Chan 10", 0, kWhite},
      {104, "channel Slave Mode", "Slave", 0, kWhite},
      {106, "Auto Enable", "Auto Enable", 0, kWhite},
      {112, "LCD Enter", "Enter", 0, kWhite},
  };
  const CFunctionList list = DefaultList();
  for (const Case& c : cases) {
    EXPECT_EQ(list.GetName(c.slot), c.name) << "slot " << c.slot;
    EXPECT_EQ(list.GetLabel(c.slot), c.label) << "slot " << c.slot;
    EXPECT_EQ(list.GetTextColour(c.slot), c.text) << "slot " << c.slot;
    EXPECT_EQ(list.GetButtonColour(c.slot), c.button) << "slot " << c.slot;
  }
}

// The code comes first, then the group. Group 6 starts at slot 54, so code 3 is slot 57. Code 10
// falls into the gap of group 19, and group 16 has no functions: both give -1.
TEST(FunctionListTest, FindFunctionByCodeAndGroup) {
  const CFunctionList list = DefaultList();
  EXPECT_EQ(list.FindFunction(3, 6), 57);
  EXPECT_EQ(list.FindFunction(0, 16), -1);
  EXPECT_EQ(list.FindFunction(20, 19), 104);
  EXPECT_EQ(list.FindFunction(10, 19), -1);
  EXPECT_EQ(list.FindFunction(0, 18), 107);
}

// Adding does not check for repeats, so both twins are held and counted. Searches by code and by
// name stop at the first.
TEST(FunctionListTest, LookupsTakeTheFirstMatch) {
  CFunctionList list;
  list.AddFunction("Twin", 4, 2, "A", 0, 0);
  list.AddFunction("Twin", 4, 2, "B", 0, 0);
  EXPECT_EQ(list.FindFunction(4, 2), 0);
  EXPECT_EQ(list.FindFunctionByName("Twin", 2), 0);
  EXPECT_EQ(list.CountInGroup(2), 2);
}

// The lookup a new document's panels use answers as FindFunction does, for
// the built-in table and for one with repeated keys (behind and ahead of
// other keys) and negative codes, over every key near the ones present.
TEST(FunctionListTest, TheLookupFindsWhatFindFunctionFinds) {
  // The keys are out of order on purpose: 5 stands before 1 in group 2, and each repeated key has
  // others between its two places. An index that sorts its keys must still give slot 0 for (5, 2),
  // not slot 3.
  CFunctionList repeats;
  repeats.AddFunction("late", 5, 2, "", 0, 0);
  repeats.AddFunction("minus", -1, 20, "", 0, 0);
  repeats.AddFunction("early", 1, 2, "", 0, 0);
  repeats.AddFunction("late twin", 5, 2, "", 0, 0);
  repeats.AddFunction("minus twin", -1, 20, "", 0, 0);
  for (const CFunctionList& list : {DefaultList(), repeats, CFunctionList()}) {
    const CFunctionCodeIndex lookup(list);
    // Both ranges run past the keys present on either side, so most pairs are absent ones, for
    // which the index must give the same -1 as the list.
    for (int32_t group = -2; group <= 22; ++group) {
      for (int32_t opcode = -2; opcode <= 22; ++opcode) {
        EXPECT_EQ(lookup.Find(opcode, group), list.FindFunction(opcode, group)) << opcode << " in " << group;
      }
    }
  }
}

// The group must match as well as the name, and letter case counts. A group of -1 does not mean
// "any group".
TEST(FunctionListTest, FindFunctionByName) {
  const CFunctionList list = DefaultList();
  EXPECT_EQ(list.FindFunctionByName("Preview 01", 0), 0);
  EXPECT_EQ(list.FindFunctionByName("Preview 01", -1), -1);
  EXPECT_EQ(list.FindFunctionByName("Preview 01", 1), -1);
  EXPECT_EQ(list.FindFunctionByName("channel Slave Mode", 19), 104);
  EXPECT_EQ(list.FindFunctionByName("channel slave mode", 19), -1);
}

// The group name is first turned into a number by the group list, here 6, and the function is then
// sought in that group. An unknown group name therefore finds nothing.
TEST(FunctionListTest, FindFunctionByGroupAndNameAndGroupNameOf) {
  const CFunctionList list = DefaultList();
  const CFunctionGroupList groups;
  EXPECT_EQ(list.FindFunctionByGroupAndName("Transition Take", "Transition Control", groups), 57);
  EXPECT_EQ(list.FindFunctionByGroupAndName("Transition Take", "transition control", groups), -1);
  EXPECT_EQ(list.FindFunctionByGroupAndName("Transition Take", "Machine Control", groups), -1);
  EXPECT_EQ(list.GetGroupNameOf(57, groups), "Transition Control");
  // Index 3000 is outside the slots, so there is no group number to look up and the name is empty.
  EXPECT_EQ(list.GetGroupNameOf(3000, groups), "");
}

TEST(FunctionListTest, GettersAreBoundedByCountOrByCapacity) {
  CFunctionList list;
  // Writes to each slot, so that those beyond the 113 built-in functions hold known values after
  // the reset.
  for (int i = 0; i < CFunctionList::kCapacity; ++i) ASSERT_TRUE(list.AddFunction("F", i, 77, "L", 0x123456, 0x654321));
  list.Reset(true);
  // Beyond the count: text lookups are empty, colours and group still read the slot.
  EXPECT_EQ(list.GetName(113), "");
  EXPECT_EQ(list.GetLabel(113), "");
  EXPECT_EQ(list.GetOpcode(113), -1);
  EXPECT_EQ(list.GetButtonColour(113), 0x654321u);
  EXPECT_EQ(list.GetTextColour(2999), 0x123456u);
  EXPECT_EQ(list.GetGroupNumber(113), 77);
  // Slot 113 still holds code 113 and group 77, but searches and counts stop at the count.
  EXPECT_EQ(list.FindFunction(113, 77), -1);
  EXPECT_EQ(list.CountInGroup(77), 0);
  // Outside the slots.
  for (int index : {-1, 3000}) {
    // Outside the slots both colours are white, whereas the text colour of a slot merely not
    // reached yet is black.
    EXPECT_EQ(list.GetButtonColour(index), kWhite);
    EXPECT_EQ(list.GetTextColour(index), kWhite);
    EXPECT_EQ(list.GetGroupNumber(index), -1);
    EXPECT_EQ(list.GetName(index), "");
    EXPECT_EQ(list.GetOpcode(index), -1);
  }
}

// Slots are made as the count reaches them; one never reached reads as a new
// slot (group -1, black on white) wherever the list came from, and one
// reached keeps its contents through a reset, a load and a copy.
TEST(FunctionListTest, SlotsReadAlikeWhetherOrNotTheCountReachedThem) {
  // Declared outside the block because the cases below refer to it after the archives are gone.
  CFunctionList loadedOne;
  {
    CFunctionList one;
    one.AddFunction("Only", 0, 3, "O", 0x111111, 0x222222);
    CArchive out = CArchive::ForStoring();
    one.Serialize(out);
    // The load writes over slot 0 of a default list, so that slot shows the loaded function and
    // slot 16 the built-in one.
    loadedOne = DefaultList();
    CArchive in = CArchive::ForLoading(out.Bytes());
    loadedOne.Serialize(in);
    ASSERT_FALSE(in.Failed());
  }
  CFunctionList emptied = DefaultList();
  emptied.Reset(false);
  CFunctionList full;
  for (int i = 0; i < CFunctionList::kCapacity; ++i) full.AddFunction("F", i, 77, "L", 0x123456, 0x654321);
  const CFunctionList defaults = DefaultList();
  CFunctionList overwritten = full;
  overwritten = defaults;  // takes the default list's slots, new ones beyond them
  // A count that reaches past the default slots again, in a file cut right
  // after it: those slots read as new, though their storage held `full`'s.
  CFunctionList reachedAgain = full;
  reachedAgain = defaults;
  {
    CArchive cut = CArchive::ForStoring();
    // The archive ends right after this count, so no record can be read.
    cut.WriteInt(300);
    CArchive in = CArchive::ForLoading(cut.Bytes());
    reachedAgain.Serialize(in);
    ASSERT_TRUE(in.Failed());
    // The count is taken over before the records are read and stays at 300 when the first of them
    // fails.
    ASSERT_EQ(reachedAgain.GetCount(), 300);
    EXPECT_EQ(reachedAgain.GetName(200), "");
    EXPECT_EQ(reachedAgain.GetLabel(200), "");
    EXPECT_EQ(reachedAgain.GetOpcode(200), -1);
  }

  struct Case {
    const char* what;
    // A reference, not a copy: copying a list is one of the things tested here, and a copy would
    // hide the state of the original.
    const CFunctionList& list;
    int slot;
    int32_t group;
    Colour text;
    Colour button;
  };
  const CFunctionList fresh;
  // The source has a count of 0, yet the copy must also take the slots beyond the count, such as
  // slot 55 with its white on red.
  const CFunctionList copyOfEmptied = emptied;
  const Case cases[] = {
      {"new list", fresh, 0, -1, 0, kWhite},
      {"new list", fresh, 2999, -1, 0, kWhite},
      {"defaults", overwritten, 113, -1, 0, kWhite},
      {"defaults", overwritten, 2999, -1, 0, kWhite},
      {"defaults", overwritten, 16, 1, 0, 0xC8C8FF},
      {"reset", emptied, 16, 1, 0, 0xC8C8FF},
      {"reset", emptied, 113, -1, 0, kWhite},
      {"copy of reset", copyOfEmptied, 55, 6, kWhite, 0x0000AA},
      {"copy of reset", copyOfEmptied, 500, -1, 0, kWhite},
      {"loaded one", loadedOne, 0, 3, 0x111111, 0x222222},
      {"loaded one", loadedOne, 16, 1, 0, 0xC8C8FF},
      {"loaded one", loadedOne, 1000, -1, 0, kWhite},
      {"full", full, 2999, 77, 0x123456, 0x654321},
      {"reached again", reachedAgain, 16, 1, 0, 0xC8C8FF},
      {"reached again", reachedAgain, 200, -1, 0, kWhite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.GetGroupNumber(c.slot), c.group) << c.what << " slot " << c.slot;
    EXPECT_EQ(c.list.GetTextColour(c.slot), c.text) << c.what << " slot " << c.slot;
    EXPECT_EQ(c.list.GetButtonColour(c.slot), c.button) << c.what << " slot " << c.slot;
  }
}

// The list itself reports each refused function; gathering the refusals into one message is left
// to the parser.
TEST(FunctionListTest, AddBeyondCapacityIsRefusedWithAMessageEachTime) {
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  CFunctionList list;
  for (int i = 0; i < CFunctionList::kCapacity; ++i) ASSERT_TRUE(list.AddFunction("F", i, 0, "L", 0, 0));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(list.AddFunction("Extra", 1, 0, "X", 0, 0));
  EXPECT_FALSE(list.AddFunction("Extra", 2, 0, "X", 0, 0));
  EXPECT_EQ(list.GetCount(), 3000);
  // The last slot is not overwritten by the refused functions.
  EXPECT_EQ(list.GetName(2999), "F");
  EXPECT_EQ(prompts.messages,
            (std::vector<std::string>{"Error: Too many function definitions", "Error: Too many function definitions"}));
}

TEST(FunctionListTest, FillFunctionChoicesListsAGroupByCode) {
  const CFunctionList list = DefaultList();
  CChoiceList choices;
  choices.Add("stale");
  // Set to a valid choice so that the -1 below shows that filling clears the selection.
  choices.selected = 0;
  EXPECT_TRUE(list.FillFunctionChoices(choices, 19, -1));
  std::vector<std::string> expected{" "};
  for (int n = 1; n <= 10; ++n) expected.push_back("Channel Select " + std::to_string(n));
  expected.push_back("channel Slave Mode");
  // Codes 20 and 21 follow the channels 0 to 9, so they come last in the choices.
  expected.push_back("Channel Master Mode");
  EXPECT_EQ(choices.items, expected);
  EXPECT_EQ(choices.selected, -1);

  // Group 3 has no functions. The call still succeeds and leaves the blank entry alone.
  EXPECT_TRUE(list.FillFunctionChoices(choices, 3, -1));
  EXPECT_EQ(choices.items, std::vector<std::string>{" "});
}

TEST(FunctionListTest, FillFunctionChoicesOrdersByCodeWithTiesInListOrder) {
  CFunctionList list;
  list.AddFunction("Five", 5, 1, "5", 0, 0);
  list.AddFunction("Two A", 2, 1, "2", 0, 0);
  list.AddFunction("Other group", 0, 2, "x", 0, 0);
  list.AddFunction("Minus", -1, 1, "-", 0, 0);
  list.AddFunction("Two B", 2, 1, "2", 0, 0);
  CChoiceList choices;
  list.FillFunctionChoices(choices, 1, -1);
  // Codes are compared with their sign, so -1 comes first. "Two A" stays ahead of "Two B" because
  // equal codes keep their list order, and the function of group 2 is left out.
  EXPECT_EQ(choices.items, (std::vector<std::string>{" ", "Minus", "Two A", "Two B", "Five"}));
}

TEST(FunctionListTest, FillFunctionChoicesSelectsTheFirstEntryBeginningWithTheName) {
  CFunctionList list;
  list.AddFunction("Mixer", 0, 1, "a", 0, 0);
  list.AddFunction("MIX", 1, 1, "b", 0, 0);
  list.AddFunction("Wipe", 2, 1, "c", 0, 0);
  list.AddFunction("Elsewhere", 0, 2, "d", 0, 0);
  CChoiceList choices;
  struct Case {
    // The first number is a function index, the second a position in the choices. The blank entry
    // shifts them by one: "Wipe" is function 2 and choice 3. Index 50 has an empty name and so
    // selects the blank entry at 0, while -1 asks for no selection.
    int selected;
    int expected;
  };
  // "MIX" selects "Mixer" (letter case ignored, first entry that begins with it);
  // a function of another group matches nothing; an unused index has an empty
  // name, which every entry begins with.
  const Case cases[] = {{2, 3}, {1, 1}, {0, 1}, {3, -1}, {-1, -1}, {50, 0}};
  for (const Case& c : cases) {
    list.FillFunctionChoices(choices, 1, c.selected);
    EXPECT_EQ(choices.selected, c.expected) << "selected " << c.selected;
  }
}

// The slots keep their contents and only the count falls to 0, so FindFunction finds nothing while
// the colour getter, which is bound by the capacity, still reads slot 16.
TEST(FunctionListTest, ResetWithoutDefaultsOnlyEmptiesTheCount) {
  CFunctionList list = DefaultList();
  list.Reset(false);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.FindFunction(0, 0), -1);
  EXPECT_EQ(list.GetButtonColour(16), 0xC8C8FFu);
}

// After the count come name, label, code, group, button colour and text colour. The button colour
// is stored first, although AddFunction takes the text colour first; distinct values make a swap
// show up.
TEST(FunctionListTest, StoredRecordHasItsFieldsInFileOrder) {
  CFunctionList list;
  list.AddFunction("Name", 7, 9, "Lbl", 0x010203, 0x040506);
  CArchive ar = CArchive::ForStoring();
  list.Serialize(ar);
  CArchive expected = CArchive::ForStoring();
  expected.WriteInt(1);
  expected.WriteString("Name");
  expected.WriteString("Lbl");
  expected.WriteInt(7);
  expected.WriteInt(9);
  expected.WriteInt(0x040506);
  expected.WriteInt(0x010203);
  EXPECT_EQ(ar.Bytes(), expected.Bytes());
}

TEST(FunctionListTest, SerializeRoundTripReproducesEveryField) {
  CFunctionList original = DefaultList();
  // Values at the edges: a byte of 0xFF inside the name, a negative code, an empty label and a
  // colour with all 32 bits set. The 10 is the length of the name in bytes.
  original.AddFunction(std::string("Odd \xFF name", 10), -4, 3, "", 0xFFFFFFFF, 0);
  CArchive out = CArchive::ForStoring();
  original.Serialize(out);

  CFunctionList loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  ASSERT_FALSE(in.Failed());
  // Loading must consume exactly what was stored, or data stored after the list would be read from
  // the wrong place.
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(loaded.GetCount(), original.GetCount());
  for (int i = 0; i < original.GetCount(); ++i) {
    EXPECT_EQ(loaded.GetName(i), original.GetName(i));
    EXPECT_EQ(loaded.GetLabel(i), original.GetLabel(i));
    EXPECT_EQ(loaded.GetOpcode(i), original.GetOpcode(i));
    EXPECT_EQ(loaded.GetGroupNumber(i), original.GetGroupNumber(i));
    EXPECT_EQ(loaded.GetTextColour(i), original.GetTextColour(i));
    EXPECT_EQ(loaded.GetButtonColour(i), original.GetButtonColour(i));
  }
}

// A load sets the count and writes the slots it has records for; it does not clear the rest.
TEST(FunctionListTest, LoadingFillsSlotsInPlace) {
  CFunctionList one;
  one.AddFunction("Only", 0, 0, "O", 0, 0);
  CArchive out = CArchive::ForStoring();
  one.Serialize(out);

  CFunctionList list = DefaultList();
  CArchive in = CArchive::ForLoading(out.Bytes());
  list.Serialize(in);
  ASSERT_FALSE(in.Failed());
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetName(0), "Only");
  EXPECT_EQ(list.GetButtonColour(16), 0xC8C8FFu);  // slot 16 keeps what it held
}

TEST(FunctionListTest, LoadingRefusesBadCounts) {
  // One above the capacity, a negative count, and the largest 32-bit value, which must be refused
  // before room is made for it.
  for (int32_t count : {3001, -1, 0x7FFFFFFF}) {
    CArchive stored = CArchive::ForStoring();
    stored.WriteInt(count);
    CFunctionList list = DefaultList();
    CArchive in = CArchive::ForLoading(stored.Bytes());
    list.Serialize(in);
    EXPECT_TRUE(in.Failed()) << count;
    // A refused count leaves the list as it was, with its 113 functions.
    EXPECT_EQ(list.GetCount(), 113) << count;
  }
  // A full list is accepted.
  CFunctionList full;
  // The boundary: 3000 is accepted where 3001 was refused.
  for (int i = 0; i < CFunctionList::kCapacity; ++i) full.AddFunction("F", i, 0, "L", 0, 0);
  CArchive out = CArchive::ForStoring();
  full.Serialize(out);
  CFunctionList loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(loaded.GetCount(), 3000);
}

TEST(FunctionListTest, TruncatedRecordsFailTheArchive) {
  CArchive out = CArchive::ForStoring();
  DefaultList().Serialize(out);
  // Cuts the last integer, the text colour of the final record, in half. The view points into
  // `out`, which has to live as long as it is used.
  const std::string_view bytes = out.Bytes().substr(0, out.Bytes().size() - 2);
  CFunctionList list;
  CArchive in = CArchive::ForLoading(bytes);
  list.Serialize(in);
  EXPECT_TRUE(in.Failed());
}

// Slots a load reaches for the first time read as new where the file ended
// before their fields, whatever their storage held before.
TEST(FunctionListTest, LoadCutShortLeavesUnreadFieldsNew) {
  CFunctionList stored;
  stored.AddFunction("First", 1, 2, "One", 3, 4);
  stored.AddFunction("Second", 5, 6, "Two", 7, 8);
  stored.AddFunction("Third", 9, 10, "Three", 11, 12);
  CArchive out = CArchive::ForStoring();
  stored.Serialize(out);
  const std::string_view bytes = out.Bytes();
  // The second record: "Second" from 1, "Two" from 8, integers from 11.
  const size_t second = 4 + (1 + 5 + 1 + 3 + 16);
  // The first record takes 26 bytes after the 4 of the count, so the second starts at 30 and the
  // third at 57. The cuts below fall at 33, after "Se"; at 39, after the "T" of "Two"; at 47,
  // halfway through the group number; and at 57, with the second record complete.
  const size_t third = second + (1 + 6 + 1 + 3 + 16);
  // Ends: in a name, in a label, in the integers, between records.
  for (const size_t end : {second + 3, second + 9, second + 17, third}) {
    CFunctionList fresh;
    CArchive freshIn = CArchive::ForLoading(bytes.substr(0, end));
    fresh.Serialize(freshIn);
    // Storage left from a longer list, not reached after the copy.
    CFunctionList reused;
    for (int i = 0; i < 5; ++i) reused.AddFunction("Old", 99, 98, "Stale", 97, 96);
    // Copying an empty list brings the count to 0, but storage from the five old functions may
    // remain. The load then reaches those slots again, and "Stale" or 99 must not reappear in
    // them.
    reused = CFunctionList{};
    CArchive reusedIn = CArchive::ForLoading(bytes.substr(0, end));
    reused.Serialize(reusedIn);

    EXPECT_TRUE(freshIn.Failed() && reusedIn.Failed()) << end;
    // The stored count holds although the records ran out, so the slots without data can be read
    // and compared.
    ASSERT_EQ(reused.GetCount(), 3) << end;
    for (int i = 0; i < 3; ++i) {
      // The list that never held anything is the model: fields read before the cut and fields left
      // new must be alike in both.
      EXPECT_EQ(reused.GetName(i), fresh.GetName(i)) << end << " " << i;
      EXPECT_EQ(reused.GetLabel(i), fresh.GetLabel(i)) << end << " " << i;
      EXPECT_EQ(reused.GetOpcode(i), fresh.GetOpcode(i)) << end << " " << i;
      EXPECT_EQ(reused.GetGroupNumber(i), fresh.GetGroupNumber(i)) << end << " " << i;
      EXPECT_EQ(reused.GetButtonColour(i), fresh.GetButtonColour(i)) << end << " " << i;
      EXPECT_EQ(reused.GetTextColour(i), fresh.GetTextColour(i)) << end << " " << i;
    }
    // The first record lies before each of the cuts. Without this check two lists that loaded
    // nothing would also compare equal.
    EXPECT_EQ(reused.GetName(0), "First") << end;
  }
}

}  // namespace
