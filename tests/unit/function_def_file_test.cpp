// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "functions/function_def_writer.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "scoped_env.h"
#include "test_support.h"

namespace {

using test_support::DataDir;
using test_support::MakeTempDir;
using test_support::ReadFile;
using test_support::WriteFile;

const char* const kCannotOpen = "Can't open a function definition file.  Setting defaults function list.";
// One group with one function, so a count of 1 tells this table from the built-in one with 113
// functions. The function names no group of its own; it belongs to the group section above it. Its
// three colour numbers differ, which shows the order of the channels.
const char* const kSmallTable =
    "[FUNCTION_GROUP_DEF]\nGROUPNUM=30\nGROUPNAME=Thirty\n"
    "[FUNCTION_DEF]\nFUNCTIONNAME=Only\nFUNCTIONOPCODE=0\nFUNCTIONLABEL=O\n"
    "FUNCTIONTEXTCOLOR=(RGB(0, 0, 0))\nFUNCTIONBUTTONCOLOR=(RGB(1, 2, 3))\n";

// Gives a test its own empty folder and records messages and chooser requests in place of showing
// them. A chooser with no queued answer counts as cancelled.
class FunctionDefFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The closing slash is part of the value, because the tests append file names directly.
    dir = MakeTempDir() + "/";
    // No default file exists unless a test writes one.
    file.SetDefaultFileNames({dir + "VarnelFunctionDef.txt", dir + "share/VarnelFunctionDef.txt"});
    file.SetFileName(dir + "current.txt");
  }

  std::string dir;
  CRecordingPrompts prompts;
  // Declared after prompts, which it refers to: members are destroyed in reverse order, so the
  // scope ends first.
  ScopedPrompts scope{prompts};
  CFunctionDefFile file;
  CFunctionGroupList groups;
  CFunctionList functions;
};

// A fresh run looks in the user's folder, the site folders, next to the
// program (the tests run from the build folder) and in ../share/varnel/; the
// first file there is the table.
TEST_F(FunctionDefFileTest, TheUsersTableWinsThenTheSitesThenTheProgramsOwn) {
  const std::string home = MakeTempDir(), siteOne = MakeTempDir(), siteTwo = MakeTempDir();
  test_support::ScopedEnv configHome("XDG_CONFIG_HOME", home.c_str());
  test_support::ScopedEnv configDirs("XDG_CONFIG_DIRS", (siteOne + ":" + siteTwo).c_str());
  // This table lies outside the folders the test controls. It is the one found when the other
  // three folders are empty, so the test cannot go on without it.
  const std::string next = paths::ProgramDir() + "VarnelFunctionDef.txt";
  ASSERT_TRUE(ReadFile(next).size() > 0) << "the build writes the built-in table next to the programs";
  EXPECT_EQ(CFunctionDefFile().GetDefaultFileNames(),
            (std::vector<std::string>{home + "/varnel/VarnelFunctionDef.txt", siteOne + "/varnel/VarnelFunctionDef.txt",
                                      siteTwo + "/varnel/VarnelFunctionDef.txt", next,
                                      paths::ProgramDir() + "../share/varnel/VarnelFunctionDef.txt"}));
  struct Case {
    const char* name;
    std::vector<std::string> folders;  // those holding a table
    std::string winner;
  } cases[] = {
      {"user and sites", {home, siteOne, siteTwo}, home + "/varnel/VarnelFunctionDef.txt"},
      {"both sites", {siteOne, siteTwo}, siteOne + "/varnel/VarnelFunctionDef.txt"},
      {"second site", {siteTwo}, siteTwo + "/varnel/VarnelFunctionDef.txt"},
      {"none", {}, next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tables written for an earlier case are still on disk, and one in a folder searched earlier
    // would win over the folder this case is about.
    for (const std::string& folder : {home, siteOne, siteTwo}) std::filesystem::remove_all(folder + "/varnel");
    for (const std::string& folder : c.folders) {
      std::filesystem::create_directories(folder + "/varnel");
      WriteFile(folder + "/varnel/VarnelFunctionDef.txt", kSmallTable);
    }
    // A new object for each case, because a load makes the file it found the current one, and a
    // later load would try that file first.
    CFunctionDefFile fresh;
    EXPECT_TRUE(fresh.LoadFunctionTable(groups, functions));
    EXPECT_EQ(fresh.GetFileName(), c.winner);
    // The two lists are shared by the cases, so these counts also show that a load replaces what
    // the previous one left. The case without folders finds the built-in table of 113 functions
    // next to the program.
    EXPECT_EQ(functions.GetCount(), c.folders.empty() ? 113 : 1);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FunctionDefFileTest, LoadsTheCurrentFileIntoEmptiedLists) {
  WriteFile(dir + "current.txt", kSmallTable);
  // Fills the list with the 113 built-in functions, so that the count of 1 below proves the load
  // emptied it first.
  functions.Reset(true);
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(prompts.chooserRequests.empty());
  ASSERT_EQ(groups.GetCount(), 1);
  EXPECT_EQ(groups.GetGroupName(30), "Thirty");
  ASSERT_EQ(functions.GetCount(), 1);
  // RGB(1, 2, 3) is packed with red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 0x030201.
  EXPECT_EQ(functions.GetButtonColour(0), 0x030201u);
  EXPECT_EQ(file.GetFileName(), dir + "current.txt");
}

TEST_F(FunctionDefFileTest, ReadsAHandWrittenFile) {
  file.UseOnlyFile(DataDir() + "/functions/hand_written.txt");
  ASSERT_TRUE(file.LoadFunctionTable(groups, functions));
  // An unknown keyword is reported with its line number, but the load still succeeds and the rest
  // of the file is used.
  EXPECT_EQ(prompts.messages,
            std::vector<std::string>{"Unknown keyword in Function Definition File line 38: FUNCTIONCOLOUR"});
  ASSERT_EQ(groups.GetCount(), 2);
  EXPECT_EQ(groups.GetGroupNameAt(0), "Transition Control");
  EXPECT_EQ(groups.GetGroupNumberAt(1), 18);
  struct Expected {
    const char* name;
    const char* label;
    int32_t group;
    int32_t opcode;
    Colour text;
    Colour button;
  };
  // Colours have red in the lowest byte, so 0x0000AA is a red of 170 and 0x00BFFF is red 255 with
  // green 191. The third function is in group 6 again after one from group 18, yet the group list
  // holds just two entries.
  const Expected expected[] = {{"Transition Take", "TAKE", 6, 3, 0xFFFFFF, 0x0000AA},
                               {"LCD Home", "Home", 18, 0, 0, 0x00BFFF},
                               {"Transition Backup", "Back up", 6, 0, 0, 0xFFFFFF}};
  ASSERT_EQ(functions.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(functions.GetName(i), e.name);
    EXPECT_EQ(functions.GetLabel(i), e.label);
    EXPECT_EQ(functions.GetGroupNumber(i), e.group);
    EXPECT_EQ(functions.GetOpcode(i), e.opcode);
    EXPECT_EQ(functions.GetTextColour(i), e.text) << e.name;
    EXPECT_EQ(functions.GetButtonColour(i), e.button) << e.name;
  }
}

TEST_F(FunctionDefFileTest, FallsBackToTheDefaultFilesInOrder) {
  paths::MakeFolders(dir + "share");
  WriteFile(dir + "share/VarnelFunctionDef.txt", kSmallTable);
  // Neither current.txt nor the first default file exists yet, so the search gets as far as the
  // share folder.
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(file.GetFileName(), dir + "share/VarnelFunctionDef.txt");
  EXPECT_EQ(functions.GetCount(), 1);

  WriteFile(dir + "VarnelFunctionDef.txt", "[FUNCTION_GROUP_DEF]\nGROUPNUM=1\nGROUPNAME=Near\n");
  // The load above made the share file current, and it would be read again before the defaults. An
  // empty name sends the search straight to the default files, where the nearer one now wins.
  file.SetFileName("");
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(file.GetFileName(), dir + "VarnelFunctionDef.txt");
  EXPECT_EQ(groups.GetGroupName(1), "Near");
  // A table with a group but no functions is a valid table: the load succeeds with an empty list
  // and does not turn to the built-in functions.
  EXPECT_EQ(functions.GetCount(), 0);
  EXPECT_TRUE(prompts.chooserRequests.empty());
}

TEST_F(FunctionDefFileTest, AsksForAFileWhenNoneCanBeRead) {
  WriteFile(dir + "picked.txt", kSmallTable);
  // Answers are queued before the call, because the load opens the chooser itself once the current
  // and default files have failed.
  prompts.chooserAnswers.push_back(dir + "picked.txt");
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  ASSERT_EQ(prompts.chooserRequests.size(), 1u);
  const FileChooserRequest& request = prompts.chooserRequests[0];
  EXPECT_EQ(request.kind, FileChooserRequest::Kind::Open);
  EXPECT_EQ(request.title, "Function Table File");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Data file(*.txt)");
  EXPECT_EQ(request.filters[0].pattern, "*.txt");
  EXPECT_EQ(request.filters[1].description, "All files(*.*)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.defaultExtension, "txt");
  EXPECT_EQ(request.startFolder, dir);
  // The chooser may return the name of a file that does not exist, so the load has to cope with
  // that; the next test covers it.
  EXPECT_FALSE(request.mustExist);
  EXPECT_FALSE(request.confirmOverwrite);
  // The chosen file becomes the current one, as a default file does when it is found.
  EXPECT_EQ(file.GetFileName(), dir + "picked.txt");
  EXPECT_EQ(functions.GetCount(), 1);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FunctionDefFileTest, UsesTheBuiltInTableWhenNothingCanBeOpened) {
  // Empties the groups, so that the 18 found below must come from the built-in table.
  groups.Reset(false);
  EXPECT_FALSE(file.LoadFunctionTable(groups, functions));  // the chooser is cancelled
  EXPECT_EQ(prompts.chooserRequests.size(), 1u);
  // The message carries no system reason here, unlike the one for a file named through
  // UseOnlyFile.
  EXPECT_EQ(prompts.messages, std::vector<std::string>{kCannotOpen});
  EXPECT_EQ(groups.GetCount(), 18);
  EXPECT_EQ(functions.GetCount(), 113);
  // Falling back to the built-in table returns false and leaves the current name as it was.
  EXPECT_EQ(file.GetFileName(), dir + "current.txt");

  // A chosen file that cannot be read either.
  prompts.messages.clear();
  prompts.chooserAnswers.push_back(dir + "missing.txt");
  EXPECT_FALSE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(prompts.messages, std::vector<std::string>{kCannotOpen});
}

TEST_F(FunctionDefFileTest, OnlyThisFileTriesNoOtherFile) {
  // A default file that could be read is put in place, to show that it is passed over once a
  // single file has been named.
  WriteFile(dir + "VarnelFunctionDef.txt", kSmallTable);
  file.UseOnlyFile(dir + "missing.txt");
  EXPECT_FALSE(file.LoadFunctionTable(groups, functions));
  EXPECT_TRUE(prompts.chooserRequests.empty());
  // The one file named is missing: that is worth its reason.
  EXPECT_EQ(prompts.messages,
            std::vector<std::string>{kCannotOpen + ("\n" + dir + "missing.txt: No such file or directory")});
  EXPECT_EQ(functions.GetCount(), 113);
  // The missing file stays the current name, although the lists now hold the built-in table.
  EXPECT_EQ(file.GetFileName(), dir + "missing.txt");

  file.UseOnlyFile(dir + "VarnelFunctionDef.txt");
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(functions.GetCount(), 1);

  // On Linux a folder can be opened for reading and it is the read that fails, so a successful
  // open alone does not make a table.
  file.UseOnlyFile(dir);  // a folder is not a file
  EXPECT_FALSE(file.LoadFunctionTable(groups, functions));
}

TEST_F(FunctionDefFileTest, AGivenTextIsTheTableAndNoFileIsTried) {
  WriteFile(dir + "VarnelFunctionDef.txt", kSmallTable);
  // The second argument is the name that GetFileName reports for the text. The third is the reason
  // added to the message when there is no text, and it is empty here.
  file.UseOnlyText(std::string(kSmallTable), "-", "");
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(functions.GetCount(), 1);
  EXPECT_EQ(file.GetFileName(), "-");
  EXPECT_TRUE(prompts.messages.empty());

  // A text that could not be read: the built-in table, with the reason.
  file.UseOnlyText(std::nullopt, "-", "the standard input: Is a directory");
  EXPECT_FALSE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(functions.GetCount(), 113);
  EXPECT_TRUE(prompts.chooserRequests.empty());
  EXPECT_EQ(prompts.messages,
            std::vector<std::string>{kCannotOpen + std::string("\nthe standard input: Is a directory")});

  // Naming a file afterwards reads that file again.
  file.UseOnlyFile(dir + "VarnelFunctionDef.txt");
  EXPECT_TRUE(file.LoadFunctionTable(groups, functions));
  EXPECT_EQ(functions.GetCount(), 1);
}

TEST_F(FunctionDefFileTest, WritesTheBuiltInTableAsTheGoldenFile) {
  groups.Reset(true);
  functions.Reset(true);
  EXPECT_TRUE(file.WriteFunctionTable(dir + "out.txt", groups, functions));
  // Compared byte for byte, so a change to the built-in table or to the written format needs a new
  // golden file as well.
  EXPECT_EQ(ReadFile(dir + "out.txt"), ReadFile(DataDir() + "/functions/default_table.txt"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FunctionDefFileTest, ExportedTableReadsBackTheSame) {
  groups.Reset(true);
  functions.Reset(true);
  // The byte 0xFF lies outside ASCII, and the label begins with an equals sign. It is written as
  // "FUNCTIONLABEL== sign", so the reader must split at the first equals sign and keep the second.
  functions.AddFunction("Quoted \xFF", 7, 20, "= sign", 0x0000AA, 0x00C8FF);
  // The ends of the 32-bit range survive the export.
  groups.AddGroup(INT32_MIN, "Smallest");
  groups.AddGroup(INT32_MAX, "Largest");
  functions.AddFunction("Smallest", INT32_MIN, INT32_MIN, "min", 0, 0);
  functions.AddFunction("Largest", INT32_MAX, INT32_MAX, "max", 0, 0);
  file.WriteFunctionTable(dir + "out.txt", groups, functions);

  CFunctionDefFile reader;
  reader.UseOnlyFile(dir + "out.txt");
  CFunctionGroupList readGroups;
  CFunctionList readFunctions;
  ASSERT_TRUE(reader.LoadFunctionTable(readGroups, readFunctions));
  EXPECT_TRUE(prompts.messages.empty());
  ASSERT_EQ(readGroups.GetCount(), groups.GetCount());
  ASSERT_EQ(readFunctions.GetCount(), functions.GetCount());
  // The file is written group by group, so functions of different groups may change places and
  // cannot be compared by index. With groups listed as 2, 1 and functions as 1, 2, the functions
  // would read back swapped. The indexes are therefore collected for one group at a time on both
  // sides.
  for (int g = 0; g < groups.GetCount(); ++g) {
    ASSERT_EQ(readGroups.GetGroupNumberAt(g), groups.GetGroupNumberAt(g));
    ASSERT_EQ(readGroups.GetGroupNameAt(g), groups.GetGroupNameAt(g));
    // Within each group the functions come back in their list order.
    const int32_t number = groups.GetGroupNumberAt(g);
    std::vector<int> before, after;
    for (int f = 0; f < functions.GetCount(); ++f) {
      if (functions.GetGroupNumber(f) == number) before.push_back(f);
      if (readFunctions.GetGroupNumber(f) == number) after.push_back(f);
    }
    // Stops the test before the loop below could index past the end of a shorter list.
    ASSERT_EQ(before.size(), after.size()) << "group " << number;
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(readFunctions.GetName(after[i]), functions.GetName(before[i]));
      EXPECT_EQ(readFunctions.GetLabel(after[i]), functions.GetLabel(before[i]));
      EXPECT_EQ(readFunctions.GetOpcode(after[i]), functions.GetOpcode(before[i]));
      EXPECT_EQ(readFunctions.GetTextColour(after[i]), functions.GetTextColour(before[i]));
      EXPECT_EQ(readFunctions.GetButtonColour(after[i]), functions.GetButtonColour(before[i]));
    }
  }
}

TEST_F(FunctionDefFileTest, WriterSkipsUnlistedGroupsAndRepeatsDuplicateOnes) {
  groups.Reset(false);
  groups.AddGroup(1, "One");
  groups.AddGroup(-1, "Minus");
  // Group 1 is listed a second time under another name. Its section is written twice, both times
  // with the name One, the first one listed under that number.
  groups.AddGroup(1, "Again");
  functions.Reset(false);
  // 0x123456 has red in the lowest byte, 0x56 = 86, then green 0x34 = 52 and blue 0x12 = 18.
  functions.AddFunction("In one", 0, 1, "a", 0, 0x123456);
  functions.AddFunction("Nowhere", 0, 2, "b", 0, 0);
  // Group -1 is listed above, yet neither the group nor this function is written. Negative numbers
  // as such are not skipped: INT32_MIN survives the export test.
  functions.AddFunction("Minus", 0, -1, "c", 0, 0);
  const std::string section =
      "[FUNCTION_GROUP_DEF]\r\nGROUPNUM=1\r\nGROUPNAME=One\r\n\r\n"
      "[FUNCTION_DEF]\r\nFUNCTIONNAME=In one\r\nFUNCTIONOPCODE=0\r\nFUNCTIONLABEL=a\r\n"
      "FUNCTIONTEXTCOLOR=(RGB(0, 0, 0))\r\nFUNCTIONBUTTONCOLOR=(RGB(86, 52, 18))\r\n\r\n";
  EXPECT_EQ(CFunctionDefFile::FunctionTableText(groups, functions), section + section);
}

// A writer keeps its buffers from table to table: what a larger table left
// in them must not show in the smaller ones written after it.
TEST_F(FunctionDefFileTest, AKeptWriterWritesEachTableAsAFreshOneDoes) {
  CFunctionDefWriter writer;
  groups.Reset(true);
  functions.Reset(true);
  // The largest table goes first, so that the smaller ones after it would show any text left over
  // in the buffers.
  EXPECT_EQ(CFunctionDefFile::FunctionTableText(groups, functions, writer),
            ReadFile(DataDir() + "/functions/default_table.txt"));

  groups.Reset(false);
  // Listed in the opposite order to the functions below. The output must follow the groups, so "In
  // two" is written before "In one".
  groups.AddGroup(2, "Two");
  groups.AddGroup(1, "One");
  functions.Reset(false);
  functions.AddFunction("In one", 4, 1, "a", 0x010203, 0);
  functions.AddFunction("In two", 5, 2, "b", 0, 0xFFFFFF);
  EXPECT_EQ(CFunctionDefFile::FunctionTableText(groups, functions, writer),
            "[FUNCTION_GROUP_DEF]\r\nGROUPNUM=2\r\nGROUPNAME=Two\r\n\r\n"
            "[FUNCTION_DEF]\r\nFUNCTIONNAME=In two\r\nFUNCTIONOPCODE=5\r\nFUNCTIONLABEL=b\r\n"
            "FUNCTIONTEXTCOLOR=(RGB(0, 0, 0))\r\nFUNCTIONBUTTONCOLOR=(RGB(255, 255, 255))\r\n\r\n"
            "[FUNCTION_GROUP_DEF]\r\nGROUPNUM=1\r\nGROUPNAME=One\r\n\r\n"
            "[FUNCTION_DEF]\r\nFUNCTIONNAME=In one\r\nFUNCTIONOPCODE=4\r\nFUNCTIONLABEL=a\r\n"
            "FUNCTIONTEXTCOLOR=(RGB(3, 2, 1))\r\nFUNCTIONBUTTONCOLOR=(RGB(0, 0, 0))\r\n\r\n");

  // With no groups there is nothing to write, and the kept writer must return an empty text and
  // not the previous table.
  groups.Reset(false);
  functions.Reset(false);
  EXPECT_EQ(CFunctionDefFile::FunctionTableText(groups, functions, writer), "");
}

TEST_F(FunctionDefFileTest, LineEndsInsideNamesAndLabelsAreWrittenAsSpaces) {
  groups.Reset(false);
  // A carriage return and a line feed are replaced one by one, so two spaces are expected in "Gro
  // up".
  groups.AddGroup(1, "Gro\r\nup");
  functions.Reset(false);
  // Written as it stands, the line feed would put FUNCTIONOPCODE=9 on a line of its own, where a
  // reader could take it for a keyword line. As a space it stays part of the name.
  functions.AddFunction("A\nFUNCTIONOPCODE=9", 0, 1, "x\ry", 0, 0);
  EXPECT_EQ(CFunctionDefFile::FunctionTableText(groups, functions),
            "[FUNCTION_GROUP_DEF]\r\nGROUPNUM=1\r\nGROUPNAME=Gro  up\r\n\r\n"
            "[FUNCTION_DEF]\r\nFUNCTIONNAME=A FUNCTIONOPCODE=9\r\nFUNCTIONOPCODE=0\r\nFUNCTIONLABEL=x y\r\n"
            "FUNCTIONTEXTCOLOR=(RGB(0, 0, 0))\r\nFUNCTIONBUTTONCOLOR=(RGB(0, 0, 0))\r\n\r\n");
}

TEST_F(FunctionDefFileTest, WriteFailureIsReported) {
  const std::string path = dir + "no/such/folder/out.txt";
  EXPECT_FALSE(file.WriteFunctionTable(path, groups, functions));
  EXPECT_EQ(prompts.messages,
            std::vector<std::string>{"New function file " + path + " could not be opened\n" +
                                     "cannot open the folder " + dir + "no/such/folder: No such file or directory"});
}

TEST_F(FunctionDefFileTest, ExportWritesTheChosenFileAndMakesItCurrent) {
  // With no answer queued the chooser is cancelled: nothing is written, no message appears and the
  // current name stays.
  EXPECT_FALSE(file.ExportFunctionTable(groups, functions));  // cancelled
  EXPECT_EQ(file.GetFileName(), dir + "current.txt");
  ASSERT_EQ(prompts.chooserRequests.size(), 1u);
  EXPECT_EQ(prompts.chooserRequests[0].title, "Function Table File Export");
  EXPECT_EQ(prompts.chooserRequests[0].filters[0].description, "Text file(*.txt)");
  EXPECT_EQ(prompts.chooserRequests[0].filters[1].description, "All files(*.*)");
  EXPECT_EQ(prompts.chooserRequests[0].defaultExtension, "txt");
  EXPECT_FALSE(prompts.chooserRequests[0].confirmOverwrite);

  prompts.chooserAnswers.push_back(dir + "exported.txt");
  EXPECT_TRUE(file.ExportFunctionTable(groups, functions));
  EXPECT_EQ(file.GetFileName(), dir + "exported.txt");
  EXPECT_EQ(ReadFile(dir + "exported.txt"), CFunctionDefFile::FunctionTableText(groups, functions));

  // The chosen path becomes current even when it cannot be written.
  prompts.chooserAnswers.push_back(dir + "missing/exported.txt");
  EXPECT_FALSE(file.ExportFunctionTable(groups, functions));
  EXPECT_EQ(file.GetFileName(), dir + "missing/exported.txt");
  // The single message comes from the failed write; the cancelled and the successful export added
  // none.
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(FunctionDefFileTest, ChoosersChangeTheFileNameOnlyWhenConfirmed) {
  EXPECT_FALSE(file.ChooseFunctionTableFile());
  EXPECT_FALSE(file.ChooseChangedFileName().has_value());
  EXPECT_EQ(file.GetFileName(), dir + "current.txt");

  // Answers are used in the order they were queued: a.txt goes to the first chooser below and
  // b.txt to the second.
  prompts.chooserAnswers.push_back(dir + "a.txt");
  prompts.chooserAnswers.push_back(dir + "b.txt");
  EXPECT_TRUE(file.ChooseFunctionTableFile());
  EXPECT_EQ(file.GetFileName(), dir + "a.txt");
  EXPECT_EQ(file.ChooseChangedFileName(), dir + "b.txt");
  EXPECT_EQ(file.GetFileName(), dir + "b.txt");
  // The two cancelled choosers are counted as well, so the confirmed ones are at indexes 2 and 3.
  ASSERT_EQ(prompts.chooserRequests.size(), 4u);
  EXPECT_EQ(prompts.chooserRequests[2].title, "Function Table File");
  EXPECT_EQ(prompts.chooserRequests[3].title, "Function Table File Export");
  EXPECT_EQ(prompts.chooserRequests[3].filters[0].description, "Text file(*.txt)");
}

}  // namespace
