// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl export and import on files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace {

using test_support::ReadFile;

// Each test gets its own temporary folder, so documents and captured output do not mix between
// tests.
class CliConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = test_support::MakeTempDir();
    m_golden = test_support::DataDir() + "/config/new_document.xpy";
  }

  // Runs varnelctl with a fixed date; stdout and stderr go to files.
  int Run(const std::string& args) {
    // The fixed date keeps a date stamp from making exports differ from the golden file. The
    // arguments go in unquoted so that the shell splits them. Each run overwrites both output
    // files, so a check sees only the latest run.
    const std::string command = "SOURCE_DATE_EPOCH=1309780800 '" + test_support::BinDir() + "/varnelctl' " + args +
                                " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "'";
    const int status = std::system(command.c_str());
    // An end by signal gives -1, which no expected exit code matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  std::string m_dir;
  std::string m_golden;
  // A path that does not exist makes the program fall back to its built-in function table, so the
  // result does not depend on a definition file on the machine.
  const std::string kNoFunctions = " --functions /nonexistent/VarnelFunctionDef.txt";
};

TEST_F(CliConfigTest, ExportOfANewDocumentIsTheGoldenFile) {
  ASSERT_EQ(Run("new " + Path("new.vdoc") + kNoFunctions), 0);
  // No output name and "-" both mean stdout; with a file name stdout must stay empty.
  EXPECT_EQ(Run("export " + Path("new.vdoc")), 0);
  EXPECT_EQ(ReadFile(Path("stdout")), ReadFile(m_golden));
  EXPECT_EQ(Run("export " + Path("new.vdoc") + " -"), 0);
  EXPECT_EQ(ReadFile(Path("stdout")), ReadFile(m_golden));
  EXPECT_EQ(Run("export " + Path("new.vdoc") + " " + Path("out.xpy")), 0);
  EXPECT_EQ(ReadFile(Path("out.xpy")), ReadFile(m_golden));
  EXPECT_EQ(ReadFile(Path("stdout")), "");
}

TEST_F(CliConfigTest, ImportThenExportGivesTheSameFile) {
  ASSERT_EQ(Run("import " + m_golden + " " + Path("imported.vdoc") + kNoFunctions), 0);
  EXPECT_EQ(Run("export " + Path("imported.vdoc")), 0);
  EXPECT_EQ(ReadFile(Path("stdout")), ReadFile(m_golden));

  // Into an existing document: what the file does not hold stays.
  std::string changed = ReadFile(m_golden);
  const std::string from = "SYSTEM_NAME:   @<none selected>";
  // If the golden file lacked this text, find would return npos and replace would throw, so the
  // test cannot pass on an unchanged file.
  changed.replace(changed.find(from), from.size(), "SYSTEM_NAME:   @Studio A");
  test_support::WriteFile(Path("changed.xpy"), changed);
  ASSERT_EQ(Run("import " + Path("changed.xpy") + " " + Path("into.vdoc") + " --into " + Path("imported.vdoc")), 0);
  EXPECT_EQ(Run("export " + Path("into.vdoc")), 0);
  // The texts differ from the golden file in the system name alone, so equality shows that the new
  // name arrived and the rest of the export is the same.
  EXPECT_EQ(ReadFile(Path("stdout")), changed);
}

TEST_F(CliConfigTest, FailedImportWritesNoDocument) {
  // This file has an end marker and nothing before it.
  test_support::WriteFile(Path("no-marker.xpy"), "[END_CONFIG_FILE]\r\n");
  EXPECT_EQ(Run("import " + Path("no-marker.xpy") + " " + Path("a.vdoc") + kNoFunctions), 1);
  EXPECT_FALSE(Exists("a.vdoc"));

  EXPECT_EQ(Run("import " + Path("missing.xpy") + " " + Path("b.vdoc") + kNoFunctions), 1);
  EXPECT_FALSE(Exists("b.vdoc"));
  EXPECT_NE(ReadFile(Path("stderr")).find("File " + Path("missing.xpy") + " cannot be opened for parsing from target"),
            std::string::npos);
}

TEST_F(CliConfigTest, ExportFailuresAndUsageErrors) {
  ASSERT_EQ(Run("new " + Path("new.vdoc") + kNoFunctions), 0);
  const std::string target = Path("no/such/folder/out.xpy");
  EXPECT_EQ(Run("export " + Path("new.vdoc") + " " + target), 1);
  EXPECT_NE(ReadFile(Path("stderr")).find("File " + target + " could not be opened"), std::string::npos);
  EXPECT_EQ(Run("export " + Path("missing.vdoc")), 1);

  // Exit code 2 stands for a refused command line, 1 for a file that could not be read or written.
  // Refused here are too few or too many arguments, --into together with --functions, and an
  // unknown option.
  EXPECT_EQ(Run("export"), 2);
  EXPECT_EQ(Run("export a b c"), 2);
  EXPECT_EQ(Run("import " + m_golden), 2);
  EXPECT_EQ(Run("import " + m_golden + " x.vdoc --into y.vdoc --functions z.txt"), 2);
  EXPECT_EQ(Run("import " + m_golden + " x.vdoc --bogus 1"), 2);
}

}  // namespace
