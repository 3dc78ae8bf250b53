// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/button_map_section.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"

namespace {

// Slots of the built-in function table.
constexpr int kPreview01 = 0;   // group 0, code 0: button 100's default
constexpr int kPreview02 = 1;   // group 0, code 1: button 101's default
// These are positions in the function table, not codes. Group 1 starts at position 16, so code 5
// is 16 + 5 = 21 and code 6 is 22.
constexpr int kProgram06 = 21;  // group 1, code 5
constexpr int kProgram07 = 22;  // group 1, code 6
constexpr int kPvwAudio2 = 80;  // group 13, code 2: button 2's default

// Unlike a plain CVarnelDoc, whose panel has no buttons, this document has panels with buttons and
// their default functions.
std::unique_ptr<CVarnelDoc> NewDocument() { return test_support::NewDocument(); }

// Puts both header lines and a comment line before the body, so the section is reached through the
// whole configuration reader. The result is that of ReadConfigText, 1 in the table below even when
// every line of the body is skipped.
int ReadSection(CVarnelDoc& doc, const std::string& body) {
  return doc.ReadConfigText("[CONFIG_DEFINITION_DATA_START]\n[BUTTON_MAP_DEFINITIONS_START]\n# c\n" + body);
}

// Returns -100 for a button that is not there, to keep it apart from -1, a button without a
// function.
int FunctionOf(const CPanel& panel, int32_t number) {
  const CPanelButton* button = panel.FindButton(number);
  return button ? button->GetFunction() : -100;
}

// Most cases put a good line for button 101 next to the line in question, so they show both that a
// bad line leaves button 100 alone and that reading goes on correctly around it. A skipped line
// keeps the default; a well-formed line with an unknown pair removes the function.
TEST(ButtonMapSectionTest, ReadTable) {
  struct Case {
    const char* name;
    std::string lines;
    int button100, button101;
  };
  const Case cases[] = {
      {"AssignsByGroupAndCode", " 100,   1,   5, Program 06\n", kProgram06, kPreview02},
      {"FirstFieldNotANumber", "abc,1,5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"SecondFieldNotANumber", "100,abc,5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"ThirdFieldNotANumber", "100,1,x5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"TabIsNotTrimmed", "\t100,1,5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"EmptyNumberSkipsTheLine", "  ,1,5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"MinusAloneSkipsTheLine", "100,-,5,x\n101,1,6,y\n", kPreview01, kProgram07},
      {"CommaInCommentWithTextAfterIt", "100,1,5, Program, six\n101,1,6,y\n", kProgram06, kProgram07},
      // A line that is not a number up to its end does not take the next line with it.
      {"NonNumberEndingAtLineEnd", "a note without a hash\n101,1,6,y\n", kPreview01, kProgram07},
      {"UnassignedLineRemovesTheFunction", " 100,  -1,  -1, UNASSIGNED\n", -1, kPreview02},
      {"UnknownPairRemovesTheFunction", "100,3,0,x\n", -1, kPreview02},
      // The end of the file ends a last line that lacks its line end, once its comment has begun.
      {"LastLineWithoutLineEndIsApplied", "101,1,6,y\n100,1,5,x", kProgram06, kProgram07},
      {"LastLineEndingInASpaceIsApplied", "100,1,5, ", kProgram06, kPreview02},
      {"LineCutBeforeItsCommentIsNotApplied", "101,1,6,y\n100,1,5,", kPreview01, kProgram07},
      {"LineCutInItsCodeIsNotApplied", "101,1,6,y\n100,1,5", kPreview01, kProgram07},
      {"LineCutInItsGroupIsNotApplied", "100,1", kPreview01, kPreview02},
      {"LineCutAfterItsCodeLineEndIsNotApplied", "100,1,5\n", kPreview01, kPreview02},
      {"CommentsAndEmptyLinesBetween", "\n# 100,1,5,x\n\n100,1,5,x\n#\n101,1,6,y\n", kProgram06, kProgram07},
  };
  for (const Case& c : cases) {
    // A new document for each case, so a button the text does not change shows its default and not
    // an earlier case's function.
    auto doc = NewDocument();
    EXPECT_EQ(ReadSection(*doc, c.lines), 1) << c.name;
    EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 100), c.button100) << c.name;
    EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 101), c.button101) << c.name;
  }
}

TEST(ButtonMapSectionTest, CommaInCommentDoesNotLetItsRestReassignAButton) {
  auto doc = NewDocument();
  ASSERT_EQ(FunctionOf(doc->CurrentPanel(), 2), kPvwAudio2);
  // Everything after the third comma is comment up to the line end. If the second comma inside it
  // ended the comment, the remaining " 2" would be read as the button number of another
  // assignment.
  ReadSection(*doc, "100,1,5, Cut, 2\n101,1,6,y\n");
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 2), kPvwAudio2);
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 100), kProgram06);
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 101), kProgram07);
}

TEST(ButtonMapSectionTest, NumbersThePanelLacksChangeNothingAndAHeaderEndsTheSection) {
  auto doc = NewDocument();
  // The saved bytes cover more than the buttons looked up elsewhere, so a stray change to another
  // stored part of the document would show as well.
  const std::string before = doc->SaveToBytes();
  // A number between the panel's buttons, a negative one, and one too large for 32 bits.
  ReadSection(*doc, "50,1,5,x\n-5,1,5,x\n99999999999,1,5,x\n");
  EXPECT_EQ(doc->SaveToBytes(), before);

  // The header must be recognised where a button number is expected and handed on, or the password
  // line after it would be lost.
  ReadSection(*doc, "100,1,5,x\n[MISC_START]\nPASSWORD_MAINT: @9\n");
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 100), kProgram06);
  EXPECT_EQ(doc->m_misc.GetPassword(), "9");
}

// Button 100 appears in both sections and keeps the later code, 6. Button 101 appears only in the
// first and keeps code 5, so a second section does not reset what the first assigned.
TEST(ButtonMapSectionTest, TwoSectionsApplyInFileOrder) {
  auto doc = NewDocument();
  doc->ReadConfigText(
      "[CONFIG_DEFINITION_DATA_START]\n[BUTTON_MAP_DEFINITIONS_START]\n100,1,5,x\n101,1,5,x\n"
      "[BUTTON_MAP_DEFINITIONS_START]\n100,1,6,y\n");
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 100), kProgram07);
  EXPECT_EQ(FunctionOf(doc->CurrentPanel(), 101), kProgram06);
}

// The three numbers are right-aligned to four characters. A longer one widens its field and is
// never cut, as with 12345 and -100000, so the line still reads back.
TEST(ButtonMapSectionTest, LineFormat) {
  EXPECT_EQ(CButtonMapSection::ButtonLine(7, -1, -1, "UNASSIGNED"), "   7,  -1,  -1, UNASSIGNED");
  EXPECT_EQ(CButtonMapSection::ButtonLine(5, 0, 0, "Preview 01"), "   5,   0,   0, Preview 01");
  EXPECT_EQ(CButtonMapSection::ButtonLine(12345, 1, -100000, ""), "12345,   1,-100000, ");
}

TEST(ButtonMapSectionTest, APanelWithoutButtonsWritesTheFixedLinesOnly) {
  auto doc = std::make_unique<CVarnelDoc>();
  // This must hold for the test to mean anything: -1 says that the panel has no buttons at all.
  ASSERT_EQ(doc->CurrentPanel().GetMaxButtonNumber(), -1);
  std::string text;
  CButtonMapSection::Write(doc->CurrentPanel(), doc->m_functions, text);
  EXPECT_EQ(text,
            "\r\n[BUTTON_MAP_DEFINITIONS_START]\r\n"
            "# This section is used to define the logical to physical relationship\r\n"
            "# between buttons on the Velkor control panel and operation codes\r\n"
            "# sent between the DSP and the COLDFIRE Processors\r\n"
            "# Physical\r\n"
            "# Button #, GROUP, FUNCTION, Comment\r\n"
            "#--- ---- ----, xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n");
}

TEST(ButtonMapSectionTest, OnlyTheCurrentPanelIsWrittenAndAssigned) {
  auto doc = NewDocument();
  // The second panel becomes the current one, so code that always took the first panel would fail
  // below.
  doc->m_currentPanel = 1;
  doc->CurrentPanel().FindButton(100)->SetFunction(kProgram06);
  doc->CurrentPanel().FindButton(101)->SetFunction(-1);
  std::string text;
  CButtonMapSection::Write(doc->CurrentPanel(), doc->m_functions, text);
  // One search for both lines also proves that they follow each other directly, in order of button
  // number.
  EXPECT_NE(text.find("\r\n 100,   1,   5, Program 06\r\n 101,  -1,  -1, UNASSIGNED\r\n"), std::string::npos);

  ReadSection(*doc, "102,1,6,x\n");
  EXPECT_EQ(FunctionOf(doc->m_panels[1], 102), kProgram07);
  // Panel 0 has a button 102 too, and it must keep its default.
  EXPECT_EQ(FunctionOf(doc->m_panels[0], 102), 2);  // Preview 03, untouched

  // Read back what was written: the same assignments.
  auto target = NewDocument();
  target->m_currentPanel = 1;
  // ReadSection adds the header itself, so the written one is cut off: the 3 skips the bracket and
  // the two line end characters. The written text has "\r\n" line ends, which the reader must
  // accept too.
  ReadSection(*target, text.substr(text.find("]\r\n") + 3));
  EXPECT_EQ(FunctionOf(target->CurrentPanel(), 100), kProgram06);
  EXPECT_EQ(FunctionOf(target->CurrentPanel(), 101), -1);
  EXPECT_EQ(FunctionOf(target->m_panels[0], 100), kPreview01);
}

}  // namespace

namespace {

// With the greatest number at 2147483647, trying each number from 0 upwards would take over two
// billion lookups, so the writer has to work from the buttons that exist.
TEST(ButtonMapSectionTest, AHugeButtonNumberIsWrittenWithoutWalkingEveryNumberBelowIt) {
  auto doc = NewDocument();
  // A stored document may give a button any number; duplicates and negative
  // numbers are written as the walk over 0 .. max would write them.
  doc->CurrentPanel().FindButton(100)->SetNumber(2147483647);
  // Negative numbers lie outside the range from 0 to the maximum, so this button gets no line.
  doc->CurrentPanel().FindButton(101)->SetNumber(-5);
  // Button 102 becomes a second 103, which makes the duplicate looked for below.
  doc->CurrentPanel().FindButton(102)->SetNumber(103);
  std::string text;
  CButtonMapSection::Write(doc->CurrentPanel(), doc->m_functions, text);
  EXPECT_NE(text.find("2147483647,"), std::string::npos);
  EXPECT_EQ(text.find("  -5,"), std::string::npos);
  // Button 103 appears once: the first button with that number in search order.
  const auto first = text.find("\r\n 103,");
  // Without this check, a missing line would give npos, and npos + 1 wraps to 0, so the next
  // search would start from the beginning.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("\r\n 103,", first + 1), std::string::npos);
}

}  // namespace
