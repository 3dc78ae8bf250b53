// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_group_list.h"

#include <gtest/gtest.h>

#include "functions/choice_list.h"
#include "platform/archive.h"

namespace {

// "G0", "G1", ...: built by appending (GCC 12 reports a false overlap in
// GroupName(i) at -O2).
std::string GroupName(int i) { return std::string("G").append(std::to_string(i)); }

// Number and name of each group in list order, which is not the order of the numbers: 13 comes
// first and 18 last. The numbers 3, 16 and 17 have no group.
const std::vector<std::pair<int32_t, std::string>> kDefaultGroups = {
    {13, "PVW Audio Preview"}, {14, "PGM Audio Preview"}, {15, "PST Audio Preview"}, {19, "Channel Select"},
    {20, "Auto Enable"},       {0, "PVW Router"},         {1, "PGM Router"},         {2, "PST Router"},
    {4, "Attributes"},         {5, "Machine Control"},    {6, "Transition Control"}, {7, "Program Key"},
    {8, "Preset Key"},         {9, "Keyer Mode"},         {10, "Keyer Type"},        {12, "Transition Rate"},
    {11, "Transition Type"},   {18, "LCD Actions"}};

TEST(FunctionGroupListTest, NewListHoldsTheBuiltInGroupsInOrder) {
  const CFunctionGroupList groups;
  ASSERT_EQ(groups.GetCount(), 18);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(groups.GetGroupNumberAt(i), kDefaultGroups[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(groups.GetGroupNameAt(i), kDefaultGroups[static_cast<size_t>(i)].second) << i;
  }
  // A number without a group gives an empty name, not a failure.
  for (int32_t missing : {3, 16, 17}) EXPECT_EQ(groups.GetGroupName(missing), "");
}

TEST(FunctionGroupListTest, FillGroupChoicesAddsASpaceThenTheNamesInListOrder) {
  const CFunctionGroupList groups;
  CChoiceList choices;
  // Must be gone afterwards: filling replaces the choices and does not add to them.
  choices.Add("stale");
  EXPECT_TRUE(groups.FillGroupChoices(choices));
  // The list opens with a single space as its blank entry, so the group at position i is choice i
  // + 1.
  std::vector<std::string> expected{" "};
  for (const auto& group : kDefaultGroups) expected.push_back(group.second);
  EXPECT_EQ(choices.items, expected);
  EXPECT_EQ(choices.selected, -1);
}

// Numbers and names may repeat. A search goes from the front, so 5 gives "Alpha" although "Beta"
// has that number too, and "Alpha" gives 5, not 6.
TEST(FunctionGroupListTest, LookupsTakeTheFirstMatchAndRespectCase) {
  CFunctionGroupList groups;
  groups.Reset(false);
  groups.AddGroup(5, "Alpha");
  groups.AddGroup(5, "Beta");
  groups.AddGroup(6, "Alpha");
  EXPECT_EQ(groups.GetGroupName(5), "Alpha");
  EXPECT_EQ(groups.FindGroupNumber("Alpha"), 5);
  EXPECT_EQ(groups.FindGroupNumber("Beta"), 5);
  EXPECT_EQ(groups.FindGroupNumber("alpha"), -1);
  EXPECT_EQ(groups.GetGroupName(7), "");
  // One before the start, one past the three groups held, and the capacity itself.
  for (int index : {-1, 3, 255}) {
    EXPECT_EQ(groups.GetGroupNameAt(index), "") << index;
    EXPECT_EQ(groups.GetGroupNumberAt(index), -1) << index;
  }
}

TEST(FunctionGroupListTest, AtMost255GroupsAreHeld) {
  CFunctionGroupList groups;
  groups.Reset(false);
  for (int i = 0; i < 255; ++i) ASSERT_TRUE(groups.AddGroup(i, GroupName(i))) << i;
  // A refused group changes nothing: neither the count nor the names that can be found.
  EXPECT_FALSE(groups.AddGroup(999, "Extra"));
  EXPECT_EQ(groups.GetCount(), 255);
  EXPECT_EQ(groups.FindGroupNumber("Extra"), -1);
}

// Reset(false) removes the built-in groups along with the added one; Reset(true) brings back just
// the 18.
TEST(FunctionGroupListTest, ResetEmptiesOrRestoresTheDefaults) {
  CFunctionGroupList groups;
  groups.AddGroup(40, "Extra");
  groups.Reset(false);
  EXPECT_EQ(groups.GetCount(), 0);
  EXPECT_EQ(groups.FindGroupNumber("PVW Router"), -1);
  groups.Reset(true);
  EXPECT_EQ(groups.GetCount(), 18);
  EXPECT_EQ(groups.FindGroupNumber("Extra"), -1);
}

TEST(FunctionGroupListTest, StoredFormIsCountThenNameAndNumber) {
  CFunctionGroupList groups;
  groups.Reset(false);
  groups.AddGroup(42, "Answer");
  CArchive ar = CArchive::ForStoring();
  groups.Serialize(ar);
  CArchive expected = CArchive::ForStoring();
  // The name is stored before the number, the reverse of AddGroup's arguments. Changing this order
  // would make stored lists unreadable.
  expected.WriteInt(1);
  expected.WriteString("Answer");
  expected.WriteInt(42);
  EXPECT_EQ(ar.Bytes(), expected.Bytes());
}

TEST(FunctionGroupListTest, SerializeRoundTripAndRefusedCounts) {
  CFunctionGroupList full;
  full.Reset(false);
  // The numbers fall from 1000 to 746, so a load that sorted the groups would be noticed.
  for (int i = 0; i < 255; ++i) full.AddGroup(1000 - i, GroupName(i));
  CArchive out = CArchive::ForStoring();
  full.Serialize(out);
  CFunctionGroupList loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  ASSERT_FALSE(in.Failed());
  ASSERT_EQ(loaded.GetCount(), 255);
  for (int i = 0; i < 255; ++i) {
    EXPECT_EQ(loaded.GetGroupNumberAt(i), 1000 - i);
    EXPECT_EQ(loaded.GetGroupNameAt(i), GroupName(i));
  }

  for (int32_t count : {256, -1}) {
    CArchive stored = CArchive::ForStoring();
    stored.WriteInt(count);
    // Enough complete records follow for the count of 256, so the refusal comes from the count and
    // not from missing data.
    for (int i = 0; i < 256; ++i) {
      stored.WriteString("X");
      stored.WriteInt(i);
    }
    CFunctionGroupList groups;
    CArchive bad = CArchive::ForLoading(stored.Bytes());
    groups.Serialize(bad);
    EXPECT_TRUE(bad.Failed()) << count;
    // The count is checked before the list is touched, so the built-in groups survive a refused
    // load.
    EXPECT_EQ(groups.GetCount(), 18) << count;
  }
}

}  // namespace
