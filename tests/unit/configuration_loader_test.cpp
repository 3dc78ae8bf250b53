// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/configuration_loader.h"

#include <gtest/gtest.h>

#include "app/config_compare.h"
#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "test_support.h"

namespace {

// Covers the marker check on raw text and the loading of real files from a temporary folder. The
// first test calls the static check directly. The fixture tests go through LoadFile, with one pair
// of files that must give equal configurations and several files that must fail with a message
// holding the path.
TEST(ConfigurationLoaderTest, TellsConfigurationFilesByTheirMarkerLine) {
  struct Case {
    std::string bytes;
    bool configuration;
  };
  const Case cases[] = {
      {"[CONFIG_DEFINITION_DATA_START]\r\n", true},
      {"# comment\r\n[CONFIG_DEFINITION_DATA_START]\r\n[END_CONFIG_FILE]", true},
      {"# comment\n[CONFIG_DEFINITION_DATA_START]", true},
      {"\x1e[CONFIG_DEFINITION_DATA_START]", false},  // a document's label holding it
      {"x [CONFIG_DEFINITION_DATA_START]\r\n", false},
      {"[CONFIG_DEFINITION_DATA]\r\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CConfigurationLoader::IsConfigurationText(c.bytes), c.configuration) << c.bytes;
}

struct ConfigurationLoaderFiles : ::testing::Test {
  // No file exists at this path, so the results do not depend on function definitions the machine
  // may have.
  void SetUp() override { functionDefFile.UseOnlyFile("/nonexistent/VarnelFunctionDef.txt"); }
  std::string dir = test_support::MakeTempDir();
  CFunctionDefFile functionDefFile;
  CRecordingPrompts prompts;
  // Declared after prompts because it refers to it; members go in reverse order, so the scope ends
  // while prompts still exists.
  ScopedPrompts scope{prompts};
};

TEST_F(ConfigurationLoaderFiles, ADocumentAndItsExportLoadAsTheSameConfiguration) {
  auto original = test_support::NewDocument();
  original->m_flashVersion.SetCustomerName("Studio 4");
  original->CurrentPanel().FindButton(100)->SetFunction(3);
  test_support::WriteFile(dir + "/d.varn", original->SaveToBytes());
  test_support::WriteFile(dir + "/d.xpy", original->BuildConfigText());

  CConfigurationLoader loader(functionDefFile);
  std::string error;
  CVarnelDoc fromDocument, fromFile;
  ASSERT_TRUE(loader.LoadFile(dir + "/d.varn", fromDocument, error)) << error;
  ASSERT_TRUE(loader.LoadFile(dir + "/d.xpy", fromFile, error)) << error;
  EXPECT_EQ(fromFile.m_flashVersion.GetCustomerName(), "Studio 4");
  EXPECT_EQ(CompareConfigurations(fromDocument, fromFile), std::vector<ConfigDifference>{});
  // Comparing only the two loaded documents would miss a setting that both ways of loading lose,
  // so the original is compared as well.
  EXPECT_EQ(CompareConfigurations(*original, fromFile), std::vector<ConfigDifference>{});
}

TEST_F(ConfigurationLoaderFiles, AFileThatIsNeitherIsAnErrorNamingIt) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no such file
    const char* says;
  };
  // The last case does hold the marker line, but behind a section line, and must still be refused.
  const Case cases[] = {
      {"missing.xpy", "", "Cannot open "},
      {"garbage.varn", "\x01\x02", "not a Varnel document"},
      {"sections-first.xpy", "[MISC_START]\r\n[CONFIG_DEFINITION_DATA_START]\r\n",
       "not read as a target configuration file"},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/" + c.name;
    if (!c.bytes.empty()) test_support::WriteFile(path, c.bytes);
    CVarnelDoc doc;
    std::string error;
    EXPECT_FALSE(CConfigurationLoader(functionDefFile).LoadFile(path, doc, error)) << c.name;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
