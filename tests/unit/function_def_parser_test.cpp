// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/prompts.h"

namespace {

// The colour the tests expect when a text holds no RGB expression and matches no define. A Colour
// keeps red in its lowest byte, green in the next and blue in the third.
constexpr Colour kWhite = 0xFFFFFF;

// Reads a text into emptied lists, recording the messages.
struct Reading {
  // The prompts are redirected before Read, so that the parser's messages land in `prompts`; the
  // redirection ends with the constructor, but the recorded messages stay for the test to check.
  // The group list has to be emptied because a new one starts with its 18 built-in groups, which
  // would upset the counts.
  explicit Reading(const std::string& text) {
    ScopedPrompts scope(prompts);
    groups.Reset(false);
    functions.Reset(false);
    parser.Read(text, groups, functions);
  }
  CRecordingPrompts prompts;
  // Kept after the reading because some tests then ask it for its defines and for the colours of
  // names.
  CFunctionDefParser parser;
  CFunctionGroupList groups;
  CFunctionList functions;
};

// Builds a complete section of exactly six lines, each with its line end, which the line numbers
// in the tests below count on. It holds no GROUPNUM, so the function takes the group number in
// force at that point. The label goes in as given; a caller that wants quotes passes them.
std::string Function(const std::string& name, int opcode, const std::string& label,
                     const std::string& button = "(RGB(1, 2, 3))") {
  return "[FUNCTION_DEF]\nFUNCTIONNAME=" + name + "\nFUNCTIONOPCODE=" + std::to_string(opcode) +
         "\nFUNCTIONLABEL=" + label + "\nFUNCTIONTEXTCOLOR=(RGB(0, 0, 0))\nFUNCTIONBUTTONCOLOR=" + button + "\n";
}

// Lines count from 1. The keyword is the text before the first '=', spaces included, or the whole
// line when it has no '='.
std::string Message(int line, const std::string& keyword) {
  return "Unknown keyword in Function Definition File line " + std::to_string(line) + ": " + keyword;
}

// The text is searched for an upper-case "RGB", wherever it stands, and the three numbers after it
// are combined as red + 256 * green + 65536 * blue. Without that word the result is white.
TEST(FunctionDefParserTest, ColourExpressions) {
  struct Case {
    const char* text;
    Colour expected;
  };
  // The parts are not clamped to a byte: 300 stays 300, and a green of 256 gives 256 * 256 =
  // 0x010000, which is a blue of 1. A missing number counts as -1, so "RGB(1, 2)" is 1 + 512 -
  // 65536 and a bare "RGB" is -1 - 256 - 65536. The minus sign of -5 has no effect, and a number
  // too large for 32 bits stops at 0x7FFFFFFF.
  const Case cases[] = {
      {"(RGB(255, 255, 255))", 0xFFFFFF},
      {"(RGB(0,0,0))", 0},
      {"(RGB(170, 0, 0))", 0x0000AA},
      {"(RGB(1, 2, 3))", 0x030201},
      {"white", kWhite},
      {"(rgb(0,0,0))", kWhite},
      {"(RED)", kWhite},
      {"", kWhite},
      {"xyzRGB(4,5,6)", 0x060504},
      {"RGB(300, 0, 0)", 300},
      {"RGB(-5, 0, 0)", 5},
      {"RGB(1, 2)", static_cast<Colour>(1 + 512 - 65536)},
      {"RGB", static_cast<Colour>(-1 - 256 - 65536)},
      {"RGB(0, 256, 0)", 0x010000},
      {"RGB(99999999999, 0, 0)", 0x7FFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFunctionDefParser::ColourFromExpression(c.text), c.expected) << c.text;
  }
}

TEST(FunctionDefParserTest, ReadsGroupsAndFunctionsWithTheirFields) {
  // The header inside the comment line must not open a section. Neither function names a group, so
  // both get the 5 of the group section above them.
  Reading r(
      "! a comment [FUNCTION_DEF]\n"
      "[FUNCTION_GROUP_DEF]\nGROUPNUM=5\nGROUPNAME=\"Machine Control\"\n\n" +
      Function("Mach Ctrl Play", 0, "\"PVW 1\"") + Function("Mach Ctrl Stop", 1, "Stop", "(RGB(170, 0, 0))"));
  // The blank line that closes the group section must not count as an unknown keyword either.
  EXPECT_TRUE(r.prompts.messages.empty());
  ASSERT_EQ(r.groups.GetCount(), 1);
  EXPECT_EQ(r.groups.GetGroupNumberAt(0), 5);
  EXPECT_EQ(r.groups.GetGroupNameAt(0), "Machine Control");
  ASSERT_EQ(r.functions.GetCount(), 2);
  EXPECT_EQ(r.functions.GetName(0), "Mach Ctrl Play");
  EXPECT_EQ(r.functions.GetLabel(0), "PVW 1");
  EXPECT_EQ(r.functions.GetOpcode(0), 0);
  EXPECT_EQ(r.functions.GetGroupNumber(0), 5);
  EXPECT_EQ(r.functions.GetTextColour(0), 0u);
  EXPECT_EQ(r.functions.GetButtonColour(0), 0x030201u);
  EXPECT_EQ(r.functions.GetGroupNumber(1), 5);
  // Red 170 is 0xAA and sits in the lowest byte.
  EXPECT_EQ(r.functions.GetButtonColour(1), 0x0000AAu);
}

// A section is normally completed by the next header. Here neither a header nor a final line end
// follows, so the end of the text has to complete it, last value included.
TEST(FunctionDefParserTest, LastSectionsAtTheEndOfTheTextAreKept) {
  Reading group("[FUNCTION_GROUP_DEF]\nGROUPNUM=3\nGROUPNAME=Last");
  EXPECT_EQ(group.groups.GetCount(), 1);
  Reading function(
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONOPCODE=2\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b");
  ASSERT_EQ(function.functions.GetCount(), 1);
  EXPECT_EQ(function.functions.GetGroupNumber(0), -1);  // no group yet: still added
  // The value "b" is neither a define nor an RGB expression, which still counts as a colour given:
  // the function is added, in white.
  EXPECT_EQ(function.functions.GetButtonColour(0), kWhite);
}

// A function is added only when its section gave a name, a label, both colours and an operation
// code other than -1.
TEST(FunctionDefParserTest, IncompleteFunctionSectionsAreDroppedSilently) {
  // In order: no label; a code that is no number and so reads as -1; no code; an explicit -1,
  // which looks the same as no code; a name that is empty once its quotes are removed; no button
  // colour.
  const char* const sections[] = {
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONOPCODE=2\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b\n",
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONOPCODE=two\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR="
      "b\n",
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b\n",
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONOPCODE=-1\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR="
      "b\n",
      "[FUNCTION_DEF]\nFUNCTIONNAME=\"\"\nFUNCTIONOPCODE=1\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR="
      "b\n",
      "[FUNCTION_DEF]\nFUNCTIONNAME=N\nFUNCTIONOPCODE=1\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\n",
  };
  for (const char* section : sections) {
    Reading r(section);
    EXPECT_EQ(r.functions.GetCount(), 0) << section;
    EXPECT_TRUE(r.prompts.messages.empty()) << section;
  }
  // The pending fields start empty in every section: nothing carries over.
  Reading r(Function("Full", 1, "L") + "[FUNCTION_DEF]\nFUNCTIONOPCODE=2\n");
  // The second section gives a code alone. Had the name, label and colours of "Full" stayed
  // pending, it would have been added as a second function.
  EXPECT_EQ(r.functions.GetCount(), 1);
}

// Leading blanks and tabs are skipped, one sign is accepted, and digits are read up to the first
// other character, so "\t 4x" gives 4. Without a digit the result is -1. Leading zeros do not
// count towards overflow, as the last case shows.
TEST(FunctionDefParserTest, NumberValues) {
  struct Case {
    const char* value;
    int32_t expected;
  };
  // The whole 32-bit range reads exactly; beyond it the value saturates.
  const Case cases[] = {{"12", 12},
                        {"  7", 7},
                        {"+8", 8},
                        {"-3", -3},
                        {"\t 4x", 4},
                        {"x4", -1},
                        {" ", -1},
                        {"-", -1},
                        {"2147483647", 2147483647},
                        {"-2147483648", INT32_MIN},
                        {"-2147483647", -2147483647},
                        {"2147483648", 2147483647},
                        {"-2147483649", INT32_MIN},
                        {"99999999999", 2147483647},
                        {"-99999999999", INT32_MIN},
                        {"-000000000002147483648", INT32_MIN}};
  for (const Case& c : cases) {
    // The same value serves as group number and as operation code, so that both fields are held to
    // the same number rules. The other fields are complete, which leaves the value as the only
    // reason for a section to be dropped.
    Reading r(std::string("[FUNCTION_GROUP_DEF]\nGROUPNUM=") + c.value + "\nGROUPNAME=G\n" +
              "[FUNCTION_DEF]\nFUNCTIONNAME=F\nFUNCTIONOPCODE=" + c.value +
              "\nFUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=white\nFUNCTIONBUTTONCOLOR=white\n");
    // A group number of -1 adds no group, an operation code of -1 no function.
    if (c.expected == -1) {
      EXPECT_EQ(r.groups.GetCount(), 0) << c.value;
      EXPECT_EQ(r.functions.GetCount(), 0) << c.value;
    } else {
      ASSERT_EQ(r.groups.GetCount(), 1) << c.value;
      EXPECT_EQ(r.groups.GetGroupNumberAt(0), c.expected) << c.value;
      ASSERT_EQ(r.functions.GetCount(), 1) << c.value;
      EXPECT_EQ(r.functions.GetOpcode(0), c.expected) << c.value;
      // The function section has no GROUPNUM; this is the number carried over from the group
      // section.
      EXPECT_EQ(r.functions.GetGroupNumber(0), c.expected) << c.value;
    }
  }
}

// Each line is split at its first '=', so the label of "FUNCTIONLABEL=a=b" is "a=b". An empty
// value does not overwrite an earlier one.
TEST(FunctionDefParserTest, ValuesKeepTheirSpacesAndTheLastNonEmptyValueCounts) {
  Reading r(
      "[FUNCTION_DEF]\nFUNCTIONNAME=First\nFUNCTIONNAME= Second \nFUNCTIONNAME=\nFUNCTIONOPCODE=4\n"
      "FUNCTIONOPCODE=\nFUNCTIONLABEL=a=b\nFUNCTIONTEXTCOLOR=x\nFUNCTIONBUTTONCOLOR=y\n");
  ASSERT_EQ(r.functions.GetCount(), 1);
  EXPECT_EQ(r.functions.GetName(0), " Second ");
  // The later "FUNCTIONOPCODE=" is passed over. Read as a number it would give -1, and the
  // function would be dropped.
  EXPECT_EQ(r.functions.GetOpcode(0), 4);
  EXPECT_EQ(r.functions.GetLabel(0), "a=b");
}

TEST(FunctionDefParserTest, QuotesAreTakenOutOfEveryTextField) {
  // A value of quotes alone leaves the field as it was.
  Reading r(
      "[FUNCTION_DEF]\nFUNCTIONNAME=\"Na\"me\"\nFUNCTIONLABEL=\"first\"\nFUNCTIONTEXTCOLOR=\"(RGB(1, 2, 3))\"\n"
      "FUNCTIONBUTTONCOLOR=\"(RGB(4, 5, 6))\"\nFUNCTIONLABEL=\"\"\nFUNCTIONOPCODE=1\n");
  ASSERT_EQ(r.functions.GetCount(), 1);
  // The quote in the middle goes as well, not just the outer pair.
  EXPECT_EQ(r.functions.GetName(0), "Name");
  EXPECT_EQ(r.functions.GetLabel(0), "first");
  // The quotes are gone before the colour is worked out: 1 + 2 * 256 + 3 * 65536 = 0x030201.
  EXPECT_EQ(r.functions.GetTextColour(0), 0x030201u);
  EXPECT_EQ(r.functions.GetButtonColour(0), 0x060504u);
}

// One parser reads both texts, so a define left over from the first reading would show up as a red
// button in the second.
TEST(FunctionDefParserTest, ColourNamesFollowTheDefinesAboveThem) {
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  CFunctionDefParser parser;
  CFunctionGroupList groups;
  CFunctionList functions;
  // Free text after a header that is not read, where a define can stand.
  const std::string red = "[NOTES]\n#define RED (RGB(170, 0, 0))\n";
  struct Step {
    std::string text;
    std::vector<Colour> buttonColours;
  };
  // A define counts from its line on, and only in its own text.
  const Step steps[] = {
      {Function("A", 0, "A", "RED") + red + Function("B", 1, "B", "RED"), {kWhite, 0x0000AA}},
      {Function("C", 0, "C", "RED"), {kWhite}},
  };
  for (const Step& step : steps) {
    // The parser adds to the list it is given and does not empty it, so each step starts again at
    // slot 0. The groups need no reset because neither text defines one.
    functions.Reset(false);
    parser.Read(step.text, groups, functions);
    std::vector<Colour> read;
    for (int i = 0; i < functions.GetCount(); ++i) read.push_back(functions.GetButtonColour(i));
    // In the first text A is read before the define and stays white, while B comes after it and
    // gets 0x0000AA. In the second text C is white again, as the earlier define is gone.
    EXPECT_EQ(read, step.buttonColours) << step.text;
  }
}

// A single running group number serves both kinds of section. The GROUPNUM inside function C
// changes it from 5 to 7, and D, which gives none, inherits the 7.
TEST(FunctionDefParserTest, GroupNumberCarriesAcrossSections) {
  Reading r("[FUNCTION_GROUP_DEF]\nGROUPNUM=5\nGROUPNAME=Five\n" + Function("A", 0, "A") + Function("B", 1, "B") +
            "[FUNCTION_DEF]\nGROUPNUM=7\nFUNCTIONNAME=C\nFUNCTIONOPCODE=2\nFUNCTIONLABEL=C\n"
            "FUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b\n" +
            Function("D", 3, "D") +
            // A group section without a name repeats the name of the last one.
            "[FUNCTION_GROUP_DEF]\nGROUPNUM=9\n[FUNCTION_GROUP_DEF]\nGROUPNAME=Ten\nFOO=ignored\n");
  // FOO stands in a group section, where an unknown keyword is passed over without a message.
  EXPECT_TRUE(r.prompts.messages.empty());
  ASSERT_EQ(r.functions.GetCount(), 4);
  EXPECT_EQ(r.functions.GetGroupNumber(0), 5);
  EXPECT_EQ(r.functions.GetGroupNumber(1), 5);
  EXPECT_EQ(r.functions.GetGroupNumber(2), 7);
  EXPECT_EQ(r.functions.GetGroupNumber(3), 7);
  ASSERT_EQ(r.groups.GetCount(), 3);
  EXPECT_EQ(r.groups.GetGroupNumberAt(1), 9);
  EXPECT_EQ(r.groups.GetGroupNameAt(1), "Five");
  // This section has no GROUPNUM and takes the 9 of the section before it; the name is its own.
  EXPECT_EQ(r.groups.GetGroupNumberAt(2), 9);
  EXPECT_EQ(r.groups.GetGroupNameAt(2), "Ten");
}

TEST(FunctionDefParserTest, GroupNameIsKeptFromOneReadToTheNext) {
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  CFunctionDefParser parser;
  CFunctionGroupList groups;
  CFunctionList functions;
  groups.Reset(false);
  parser.Read("[FUNCTION_GROUP_DEF]\nGROUPNUM=1\nGROUPNAME=Kept\n", groups, functions);
  // Only the list is emptied. The parser is the same one, which still holds the name "Kept".
  groups.Reset(false);
  // The group number starts at -1 again, the name does not.
  parser.Read("[FUNCTION_GROUP_DEF]\nGROUPNAME=\n[FUNCTION_GROUP_DEF]\nGROUPNUM=2\n", groups, functions);
  // The first section of the second text has no number, so it adds no group, and its empty
  // GROUPNAME leaves the name alone. The second section supplies the number 2 and gets the kept
  // name.
  ASSERT_EQ(groups.GetCount(), 1);
  EXPECT_EQ(groups.GetGroupNumberAt(0), 2);
  EXPECT_EQ(groups.GetGroupNameAt(0), "Kept");
}

TEST(FunctionDefParserTest, UnknownKeywordsAreReportedWithTheirLine) {
  // The texts under [OTHER] are not read, so GROUPNUM=77 there causes no message. LF and CR LF
  // line ends are mixed on purpose of the count: each stands for one line.
  Reading r(
      "! comment line 1\n"
      "#define RED (RGB(170, 0, 0))\n"
      "[OTHER]\nGROUPNUM=77\n\n"
      "[FUNCTION_GROUP_DEF]\nGROUPNUM=5\nGROUPNAME=Five\nUNKNOWN=silent in a group section\n"
      "[FUNCTION_DEF]\r\n"            // line 10
      "FUNCTIONNAME =Preview 01\r\n"  // line 11
      "FOO\r\n"                       // line 12
      "FUNCTIONOPCODE=1\r\n"
      "! a comment line\r\n"
      "\r\n"
      " FUNCTIONLABEL=x\r\n"  // line 16
      "FUNCTIONLABEL=L\r\nFUNCTIONTEXTCOLOR=a\r\nFUNCTIONBUTTONCOLOR=RED\r\n" +
      Function("Good", 2, "G", "RED") +    // lines 20..25
      "#define BLUE (RGB(0, 0, 170))\n");  // line 26
  // Keywords must match exactly, so a space before or after one makes it unknown, and the message
  // repeats that space. The carriage return is not part of the keyword.
  EXPECT_EQ(r.prompts.messages,
            (std::vector<std::string>{Message(11, "FUNCTIONNAME "), Message(12, "FOO"), Message(16, " FUNCTIONLABEL"),
                                      Message(26, "#define BLUE (RGB(0, 0, 170))")}));
  // The first function has no name and is dropped; FOO did not disturb the next line.
  ASSERT_EQ(r.functions.GetCount(), 1);
  EXPECT_EQ(r.functions.GetName(0), "Good");
  EXPECT_EQ(r.functions.GetButtonColour(0), 0x0000AAu);
  ASSERT_EQ(r.groups.GetCount(), 1);
  EXPECT_EQ(r.groups.GetGroupNumberAt(0), 5);
  EXPECT_EQ(r.parser.Defines().size(), 1u);
}

TEST(FunctionDefParserTest, LineNumbersCountEveryLineEnd) {
  // Line ends inside a header, a comment, a define and an ignored directive all count.
  Reading r("[MULTI\nLINE]\n!c\n#define A B\n#pragma x [OTHER]\n#\n[FUNCTION_DEF]\nBAD\n%s%d\n");
  EXPECT_EQ(r.prompts.messages, (std::vector<std::string>{Message(8, "BAD"), Message(9, "%s%d")}));
}

// The table holds 50 defines. The first text overfills it with plain numbered names; the second
// checks which lines count as a define and how a name is looked up.
TEST(FunctionDefParserTest, Defines) {
  std::string text;
  for (int k = 1; k <= 51; ++k) text += "#define D" + std::to_string(k) + " (RGB(" + std::to_string(k) + ", 0, 0))\n";
  text += "#define EMPTY\n#define   SPACED    (RGB(0, 1, 0)) tail \n#define\tTAB (RGB(9, 9, 9))\n";
  text += "#define A B\n#define B (RGB(1, 0, 0))\n#undef D1\n";
  Reading r(text);
  // D1 to D50 fill the table, so nothing after them is stored. The "#undef D1" has no effect
  // either: D1 still gives 1 below.
  EXPECT_EQ(r.parser.Defines().size(), 50u);
  EXPECT_EQ(r.parser.ColourFromText("D1"), 1u);
  EXPECT_EQ(r.parser.ColourFromText("D50"), 50u);
  EXPECT_EQ(r.parser.ColourFromText("D51"), kWhite);  // the 51st is dropped

  Reading more(
      "#define RED (RGB(170, 0, 0))\n#define RED (RGB(0, 0, 170))\n#define EMPTY\n"
      "#define SPACED   (RGB(0, 1, 0)) tail \n#define\tTAB (RGB(9, 9, 9))\n"
      "#define A B\n#define B (RGB(1, 0, 0))\n#define TABBED\tX (RGB(2, 0, 0))\n");
  const auto& defines = more.parser.Defines();
  // Stored are both REDs, SPACED, A, B and "TABBED\tX". EMPTY has no value and TAB no space after
  // "#define". The count must hold before the vector is indexed.
  ASSERT_EQ(defines.size(), 6u);
  // Spaces between name and value are skipped, while those at the end of the value are kept.
  EXPECT_EQ(defines[2], (std::pair<std::string, std::string>{"SPACED", "(RGB(0, 1, 0)) tail "}));
  // A name ends at a space; a tab is one of its characters.
  EXPECT_EQ(defines[5].first, "TABBED\tX");
  EXPECT_EQ(more.parser.ColourFromText("RED"), 0x0000AAu);  // the first definition is found
  EXPECT_EQ(more.parser.ColourFromText("SPACED"), 0x000100u);
  EXPECT_EQ(more.parser.ColourFromText("TAB"), kWhite);  // "#define\tTAB" is no define
  EXPECT_EQ(more.parser.ColourFromText("A"), kWhite);    // one level: A gives "B", not B's value
  // The name is compared as it stands, so the leading space prevents the match.
  EXPECT_EQ(more.parser.ColourFromText(" RED"), kWhite);
}

TEST(FunctionDefParserTest, EveryByteIsText) {
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end: N, a, 0xFF, m, e, 0, x make 7.
  const std::string name = std::string("Na\xFFme\0x", 7);
  Reading r("[FUNCTION_DEF]\nFUNCTIONNAME=" + name + "\nFUNCTIONOPCODE=1\nFUNCTIONLABEL=\xFF\n" +
            "FUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b\n[FUNCTION_DEF]\nFUNCTIONNAME=After\nFUNCTIONOPCODE=2\n"
            "FUNCTIONLABEL=L\nFUNCTIONTEXTCOLOR=a\nFUNCTIONBUTTONCOLOR=b\n");
  ASSERT_EQ(r.functions.GetCount(), 2);
  EXPECT_EQ(r.functions.GetName(0), name);
  EXPECT_EQ(r.functions.GetLabel(0), "\xFF");
  // Neither the zero byte nor 0xFF, which is -1 in a signed char like the usual end-of-file value,
  // may stop the reading, so the next section is still found.
  EXPECT_EQ(r.functions.GetName(1), "After");
}

TEST(FunctionDefParserTest, UnfinishedHeadersAndCommentsEndTheText) {
  // Each text breaks off before its line or bracket is closed. The parser has to stop at the end
  // of the text, and must not take the unclosed header for a section.
  for (const char* text : {"[FUNCTION_DEF", "! [FUNCTION_DEF]", "#define", "#define X", "[", "#", "!"}) {
    Reading r(text);
    EXPECT_EQ(r.functions.GetCount(), 0) << text;
    EXPECT_EQ(r.groups.GetCount(), 0) << text;
  }
}

TEST(FunctionDefParserTest, LineFeedAloneReadsLikeCarriageReturnLineFeed) {
  const std::string lf = "#define RED (RGB(170, 0, 0))\n[FUNCTION_GROUP_DEF]\nGROUPNUM=4\nGROUPNAME=G\n\n" +
                         Function("A", 0, "A", "RED") + "\nFOO\n" + Function("B", 1, "B");
  std::string crlf;
  // Each line feed becomes a CR LF pair; the other characters are copied unchanged.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Reading a(lf);
  Reading b(crlf);
  EXPECT_EQ(a.prompts.messages, b.prompts.messages);
  ASSERT_EQ(a.functions.GetCount(), 2);
  ASSERT_EQ(b.functions.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(a.functions.GetName(i), b.functions.GetName(i));
    EXPECT_EQ(a.functions.GetLabel(i), b.functions.GetLabel(i));
    EXPECT_EQ(a.functions.GetButtonColour(i), b.functions.GetButtonColour(i));
  }
  // The lookup of RED needs the carriage return removed from the value, since "RED\r" would match
  // no define.
  EXPECT_EQ(b.functions.GetButtonColour(0), 0x0000AAu);
  EXPECT_EQ(b.groups.GetGroupNameAt(0), "G");
}

// Refused functions are gathered into one message, placed where the first refusal happened. A
// count is added when more than one was refused: 5000 - 3000 gives "(2000 not added)".
TEST(FunctionDefParserTest, TooManyFunctionsAreReportedOnceWhereTheFirstWasRefused) {
  const std::string tooMany = "Error: Too many function definitions";
  struct Case {
    int functions;
    std::vector<int> unknownKeywordIn;  // the function sections (0-based) that hold an unknown keyword
    std::vector<std::string> expected;  // "UNKNOWN n" stands for the unknown-keyword message of section n
  };
  // In the last case sections 3000, 3001 and 3002 are refused. A function is added when its
  // section ends, so the BOGUS line of section 3000 is reported before the refusal.
  const Case cases[] = {
      {3000, {}, {}},
      {3001, {}, {tooMany}},
      {3002, {}, {tooMany + " (2 not added)"}},
      {5000, {}, {tooMany + " (2000 not added)"}},
      // Messages about later lines follow it; those about earlier lines, the
      // first refused section's own included, come before it.
      {3003, {2, 3000, 3001}, {"UNKNOWN 2", "UNKNOWN 3000", tooMany + " (3 not added)", "UNKNOWN 3001"}},
  };
  for (const Case& c : cases) {
    std::string text;
    std::vector<std::string> unknown(static_cast<size_t>(c.functions));
    for (int i = 0; i < c.functions; ++i) {
      // Appended: GCC 12 at -O2 reports a false overlap in "F" + std::to_string(i).
      text += Function(std::string("F").append(std::to_string(i)), i, "L");
      if (std::find(c.unknownKeywordIn.begin(), c.unknownKeywordIn.end(), i) == c.unknownKeywordIn.end()) continue;
      // The next line to be written is one beyond the line ends so far. For section 2 that is 3 *
      // 6 + 1 = 19.
      const int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
      text += "BOGUS\n";
      unknown[static_cast<size_t>(i)] = Message(line, "BOGUS");
    }
    text += "[FUNCTION_GROUP_DEF]\nGROUPNUM=1\nGROUPNAME=After\n";
    std::vector<std::string> expected;
    for (const std::string& e : c.expected)
      expected.push_back(e.starts_with("UNKNOWN ") ? unknown[std::stoul(e.substr(8))] : e);

    Reading r(text);
    EXPECT_EQ(r.functions.GetCount(), std::min(c.functions, 3000)) << c.functions;
    EXPECT_EQ(r.prompts.messages, expected) << c.functions;
    EXPECT_EQ(r.groups.GetCount(), 1) << c.functions;  // reading goes on after the refusals
  }
}

}  // namespace
