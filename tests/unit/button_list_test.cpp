// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/button_list.h"

#include <gtest/gtest.h>

#include "panel/button_block.h"
#include "platform/archive.h"
#include "platform/recording_drawing_context.h"

namespace {
// Gives cells 10 wide, side by side without overlap, so a rectangle tells which index it came
// from: Cell(1) is {10, 0, 20, 10}.
CRect Cell(int32_t i) { return {i * 10, 0, i * 10 + 10, 10}; }

// The limit applies to new numbers only. The loop fills the list with 0 to 1022, so 5000 needs a
// slot that does not exist, while 7 reuses its own.
TEST(ButtonListTest, Takes1023ButtonsAndRefusesThe1024th) {
  CButtonList list;
  for (int32_t i = 0; i < CButtonList::kMaxButtons; ++i) ASSERT_TRUE(list.AddButton(i, Cell(i)));
  EXPECT_EQ(list.GetButtonCount(), 1023);
  EXPECT_FALSE(list.AddButton(5000, Cell(0)));
  EXPECT_EQ(list.GetButtonCount(), 1023);
  EXPECT_EQ(list.FindButton(5000), nullptr);
  // A number already there is still moved when the list is full.
  EXPECT_TRUE(list.AddButton(7, Cell(99)));
  EXPECT_EQ(list.FindButton(7)->GetRect(), Cell(99));
  EXPECT_EQ(list.GetButtonCount(), 1023);
}

TEST(ButtonListTest, DuplicateNumbersResolveToTheFirstSlot) {
  CButtonList list;
  list.AddButton(1, Cell(0));
  list.AddButton(2, Cell(1));
  // Setting a number by slot does not check whether another slot has it, which is how duplicates
  // arise.
  ASSERT_TRUE(list.SetButtonNumber(1, 1));  // slot 1 now also has number 1
  ASSERT_TRUE(list.SetButtonFunction(0, 10));
  ASSERT_TRUE(list.SetButtonFunction(1, 11));

  // HitTest returns the button's number, not its slot, so with duplicates the caller cannot tell
  // which of them was hit.
  EXPECT_EQ(list.HitTest(15, 5), 1);                 // the point is on slot 1 ...
  EXPECT_EQ(list.FindButton(1)->GetFunction(), 10);  // ... but number 1 finds slot 0

  // Adding an existing number moves the first slot that has it. Slot 0 goes to Cell(5), slot 1
  // stays at Cell(1), and the count does not grow.
  EXPECT_TRUE(list.AddButton(1, Cell(5)));
  EXPECT_EQ(list.GetButtonCount(), 2);
  EXPECT_EQ(list.GetButton(0)->GetRect(), Cell(5));
  EXPECT_EQ(list.GetButton(1)->GetRect(), Cell(1));
}

// Left and top belong to the button, right and bottom do not. With {10, 20, 30, 40} the last point
// inside is (29, 39), so buttons that share an edge never both claim a point.
TEST(ButtonListTest, HitTestExcludesTheRightAndBottomEdges) {
  CButtonList list;
  list.AddButton(4, {10, 20, 30, 40});
  EXPECT_EQ(list.HitTest(10, 20), 4);
  EXPECT_EQ(list.HitTest(29, 39), 4);
  EXPECT_EQ(list.HitTest(30, 25), -1);
  EXPECT_EQ(list.HitTest(15, 40), -1);
  EXPECT_EQ(list.HitTest(9, 25), -1);
}

TEST(ButtonListTest, ClearKeepsSlotsForLaterAdds) {
  CButtonList list;
  list.AddButton(17, Cell(0));
  list.AddButton(18, Cell(1));
  list.SetButtonFunction(1, 42);
  // Clearing takes the count to 0, which hides the slots from hit tests and from the maximum, but
  // the function 42 stays in slot 1.
  list.Clear();
  EXPECT_EQ(list.GetButtonCount(), 0);
  EXPECT_EQ(list.HitTest(5, 5), -1);
  EXPECT_EQ(list.GetMaxButtonNumber(), -1);

  // Re-adding in another order: slot 1 keeps its function for a new number.
  list.AddButton(30, Cell(3));
  list.AddButton(31, Cell(4));
  EXPECT_EQ(list.FindButton(31)->GetFunction(), 42);
  // Slot 0 never had a function, so it still reads -1.
  EXPECT_EQ(list.FindButton(30)->GetFunction(), -1);

  // SetButtonCount only moves the count: the old slot 1 comes back as it was.
  list.SetButtonCount(0);
  list.SetButtonCount(2);
  EXPECT_EQ(list.GetButton(1)->GetNumber(), 31);
}

// Slots a copy did not bring read as new when a count reaches them again,
// whatever the list held there before.
TEST(ButtonListTest, SlotsPastACopiedCountComeBackNew) {
  CButtonList many;
  // Raising the count makes slots without AddButton; they are then filled by slot index.
  many.SetButtonCount(10);
  many.SetButtonFunction(5, 42);
  many.SetButtonNumber(5, 7);
  CButtonList few;
  few.AddButton(3, Cell(0));
  // The list first takes over slot 5 with function 42 and number 7, so there is something old that
  // the shorter copy could leave behind.
  CButtonList list = many;
  list = few;
  // Only slot 0 came with the second copy. Slots 1 to 9 must read as new, unlike after Clear,
  // where old contents return.
  list.SetButtonCount(10);
  EXPECT_EQ(list.GetButton(0)->GetNumber(), 3);
  EXPECT_EQ(list.GetButton(5)->GetFunction(), -1);
  EXPECT_EQ(list.GetButton(5)->GetNumber(), -1);
}

TEST(ButtonListTest, SlotOperationsOutsideTheListChangeNothing) {
  CButtonList list;
  list.AddButton(3, Cell(0));
  // The values are one below the first slot, one past the single used slot, one past the last
  // possible slot (1022), and one beyond that.
  for (int32_t slot : {-1, 1, 1023, 1024}) {
    EXPECT_FALSE(list.SetButtonRect(slot, Cell(9))) << slot;
    EXPECT_FALSE(list.SetButtonFunction(slot, 1)) << slot;
    EXPECT_FALSE(list.SetButtonNumber(slot, 1)) << slot;
    EXPECT_EQ(list.GetButton(slot), nullptr) << slot;
  }
  EXPECT_EQ(list.GetButtonCount(), 1);
  EXPECT_EQ(list.GetButton(0)->GetRect(), Cell(0));
  EXPECT_EQ(list.GetButton(0)->GetNumber(), 3);
}

// An empty list gives -1, which no button numbered from 0 upwards can have. The greatest number
// sits in the middle slot, so returning the first or last number would fail.
TEST(ButtonListTest, MaxButtonNumber) {
  CButtonList list;
  EXPECT_EQ(list.GetMaxButtonNumber(), -1);
  list.AddButton(12, Cell(0));
  list.AddButton(40, Cell(1));
  list.AddButton(3, Cell(2));
  EXPECT_EQ(list.GetMaxButtonNumber(), 40);
}

TEST(ButtonListTest, DrawOutlineDrawsEveryButtonInSlotOrder) {
  CButtonBlock block;
  block.SetBlockRect({0, 0, 100, 20});
  // Number 2 is added before number 1, so slot order and number order differ, and the calls show
  // that slots decide. The block's own rectangle comes first, beneath the buttons.
  block.AddButton(2, Cell(1));
  block.AddButton(1, Cell(0));
  CRecordingDrawingContext dc;
  block.DrawOutline(dc);
  const auto& calls = dc.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, CRecordingDrawingContext::Kind::kRectangle);
  EXPECT_EQ(calls[0].rect, (CRect{0, 0, 100, 20}));
  EXPECT_EQ(calls[1].kind, CRecordingDrawingContext::Kind::kRoundRect);
  EXPECT_EQ(calls[1].rect, Cell(1));
  EXPECT_EQ(calls[2].rect, Cell(0));
  EXPECT_EQ(calls[2].ellipseWidth, 10);
  EXPECT_EQ(calls[2].ellipseHeight, 10);
  EXPECT_EQ(calls[2].colour, CRecordingDrawingContext::kDefaultBrush);  // the current brush
}

TEST(ButtonBlockTest, StoredFormIsCaptionCountThenFunctionAndNumberPerSlot) {
  CButtonBlock block;
  block.SetBlockRect({1, 2, 3, 4});
  block.AddButton(17, Cell(0));
  block.AddButton(9, Cell(1));
  block.SetButtonFunction(0, 5);

  CArchive out = CArchive::ForStoring();
  block.Serialize(out);
  CArchive expected = CArchive::ForStoring();
  expected.WriteString("");
  // The count 2 comes first, then the pairs 5, 17 for slot 0 and -1, 9 for slot 1, whose function
  // was never set.
  for (int32_t value : {2, 5, 17, -1, 9}) expected.WriteInt(value);
  EXPECT_EQ(out.Bytes(), expected.Bytes());

  CButtonBlock loaded;
  // This rectangle differs from the stored block's, so its survival shows that loading leaves it
  // alone.
  loaded.SetBlockRect({7, 7, 8, 8});
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  ASSERT_FALSE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.GetButtonCount(), 2);
  EXPECT_EQ(loaded.GetButton(0)->GetFunction(), 5);
  EXPECT_EQ(loaded.GetButton(0)->GetNumber(), 17);
  EXPECT_EQ(loaded.GetButton(1)->GetNumber(), 9);
  EXPECT_EQ(loaded.GetButton(1)->GetRect(), CRect{});  // rectangles are not stored
  EXPECT_EQ(loaded.GetBlockRect(), (CRect{7, 7, 8, 8}));
}

// The count is checked before the block changes: a count that is too large or negative marks the
// archive as failed, and the block keeps the one button it had.
TEST(ButtonBlockTest, StoredCountAbove1023FailsTheLoad) {
  for (int32_t count : {1024, -1, 0x7FFFFFFF}) {
    CArchive bytes = CArchive::ForStoring();
    bytes.WriteString("");
    bytes.WriteInt(count);
    CButtonBlock block;
    block.AddButton(3, Cell(0));
    CArchive in = CArchive::ForLoading(bytes.Bytes());
    block.Serialize(in);
    EXPECT_TRUE(in.Failed()) << count;
    EXPECT_EQ(block.GetButtonCount(), 1) << count;
  }
}

// The largest count that must still load. Each slot is stored as function, then number, so the
// numbers run from 0 to 1022.
TEST(ButtonBlockTest, A1023ButtonBlockLoads) {
  CArchive bytes = CArchive::ForStoring();
  bytes.WriteString("");
  bytes.WriteInt(1023);
  for (int32_t i = 0; i < 1023; ++i) {
    bytes.WriteInt(-1);
    bytes.WriteInt(i);
  }
  CButtonBlock block;
  CArchive in = CArchive::ForLoading(bytes.Bytes());
  block.Serialize(in);
  ASSERT_FALSE(in.Failed());
  EXPECT_EQ(block.GetButtonCount(), 1023);
  EXPECT_EQ(block.GetMaxButtonNumber(), 1022);
}
}  // namespace
