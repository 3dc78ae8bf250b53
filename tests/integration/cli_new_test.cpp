// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl new: the document a new document gets, from the command line.
#include <gtest/gtest.h>

#include <memory>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

// Runs varnelctl new as a child process and checks its exit code, its messages and the saved
// bytes. A missing function file is no failure: the run ends with 0, and the saved document equals
// one built inside the test. Wrong arguments and a failed write are told apart by code 2 and code
// 1.
TEST(CliNewTest, AMissingFunctionFileGivesTheMessageAndTheBuiltInTable) {
  const std::string dir = test_support::MakeTempDir();
  const std::string out = dir + "/out.varn";
  const auto run = test_programs::RunProgram({"varnelctl", "new", out, "--functions", "/nonexistent"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err,
            "Can't open a function definition file.  Setting defaults function list.\n"
            "varnelctl: /nonexistent: No such file or directory\n");

  // The bytes are those of a new document on the built-in table.
  auto expected = test_support::NewDocument();
  EXPECT_EQ(test_support::ReadFile(out), expected->SaveToBytes());
}

TEST(CliNewTest, UsageAndWriteErrors) {
  EXPECT_EQ(test_programs::RunProgram({"varnelctl", "new"}).exitCode, 2);
  EXPECT_EQ(test_programs::RunProgram({"varnelctl", "new", "a", "b"}).exitCode, 2);
  EXPECT_EQ(test_programs::RunProgram({"varnelctl", "new", "x.varn", "--bogus", "1"}).exitCode, 2);
  // The arguments are right here but the folder does not exist, so the code is 1 and the message
  // must name the path.
  const auto run = test_programs::RunProgram({"varnelctl", "new", "/nonexistent-folder/x.varn"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("/nonexistent-folder/x.varn"), std::string::npos);
}

}  // namespace
