// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/varnel_doc.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "scoped_env.h"
#include "test_support.h"

namespace {

using test_support::ScopedEnv;

TEST(PathsTest, PrivateFolderIsOwnedAndClosedToOthers) {
  const std::string dir = paths::PrivateDir();
  ASSERT_FALSE(dir.empty());
  struct stat st {};
  // lstat does not follow links, so a link put in the folder's place would fail the folder check
  // below.
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // st_mode also holds the file type, so the mask keeps just the permission bits for the
  // comparison with 0700.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(paths::SendFilePath(), dir + "/plimoconfigsendfile.tmp");
  EXPECT_EQ(paths::ReceiveFilePath(), dir + "/plimoconfigreceivefile.tmp");
}

TEST(PathsTest, WithoutHomeTheAccountsHomeIsUsedNeverASharedFolder) {
  ScopedEnv home("HOME", nullptr);
  // The expected folder comes from the password database by effective user id, which does not
  // depend on HOME.
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  // Unset, empty and relative values must all lead to the account's home. The cast gives the list
  // one element type, as a bare nullptr beside string literals would not compile.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(value ? value : "(unset)");
    home.Set(value);
    EXPECT_EQ(paths::HomeDir(), account->pw_dir);
  }
  home.Set("/home/someone");
  EXPECT_EQ(paths::HomeDir(), "/home/someone");
}

TEST(PathsTest, ARefusedPrivateFolderIsNamedWithItsReason) {
  const std::string runtime = test_support::MakeTempDir();
  ScopedEnv env("XDG_RUNTIME_DIR", runtime.c_str());
  // The folder is a real one of this user's own, so mode 0755, which lets group and others in, is
  // the single reason left for refusing it.
  ASSERT_EQ(::mkdir((runtime + "/varnel").c_str(), 0755), 0);
  std::string why;
  EXPECT_EQ(paths::PrivateDir(&why), "");
  EXPECT_EQ(why, "the private folder " + runtime + "/varnel is refused: other users can enter it");

  // The export to the send file says the fixed text, then why there is none.
  auto doc = test_support::NewDocument();
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  // The empty name selects the send file. As its folder is refused there is no path to print,
  // which leaves the two spaces in "File  could".
  EXPECT_EQ(doc->WriteConfigFile(""), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], "File  could not be opened\n" + why);
}

TEST(PathsTest, SiteFoldersComeFromTheXdgListInItsOrder) {
  ScopedEnv dirs("XDG_CONFIG_DIRS", nullptr);
  // Every accepted entry gets /varnel appended without doubling a slash: /site/two/ gives
  // /site/two/varnel and / gives /varnel. Unset and empty both mean the default, but a list of
  // relative entries alone gives no folder and does not fall back to it.
  struct Case {
    const char* value;  // nullptr: unset
    std::vector<std::string> folders;
  } cases[] = {
      {nullptr, {"/etc/xdg/varnel"}},
      {"", {"/etc/xdg/varnel"}},
      {"/site/one:/site/two/", {"/site/one/varnel", "/site/two/varnel"}},
      {"relative:/abs::also/relative", {"/abs/varnel"}},  // relative entries do not count
      {"/", {"/varnel"}},
      {"relative", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    dirs.Set(c.value);
    EXPECT_EQ(paths::SiteConfigDirs(), c.folders);
  }
}

// The order is the user's folder, the site folders as listed, then the program's folder. The call
// with three arguments takes the user's folder and the program's folder from the caller, and an
// empty program folder adds no entry. The site folders still come from XDG_CONFIG_DIRS there.
TEST(PathsTest, SettingsFilesAreLookedForInTheUsersThenTheSitesFolders) {
  ScopedEnv home("XDG_CONFIG_HOME", "/home/u/conf");
  ScopedEnv dirs("XDG_CONFIG_DIRS", "/site/one:/site/two");
  // The tests run from the build folder, which the build marks.
  ASSERT_TRUE(paths::RunsFromBuildFolder());
  EXPECT_EQ(paths::ConfigFileCandidates("x.ini"),
            (std::vector<std::string>{"/home/u/conf/varnel/x.ini", "/site/one/varnel/x.ini", "/site/two/varnel/x.ini",
                                      paths::ProgramDir() + "x.ini"}));
  // An installed program's folder holds no settings.
  EXPECT_EQ(paths::ConfigFileCandidates("x.ini", "/u", ""),
            (std::vector<std::string>{"/u/x.ini", "/site/one/varnel/x.ini", "/site/two/varnel/x.ini"}));
}

}  // namespace
