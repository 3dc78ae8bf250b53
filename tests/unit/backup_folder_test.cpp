// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backup_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::system_clock;

// 2023-11-14 22:13:20.250 UTC
const system_clock::time_point kWhen = system_clock::time_point(milliseconds(1700000000250LL));

// Every byte that could leave or alter the folder is written as a percent sign and two hex digits.
// Because the percent sign is escaped as well, no two names in the table share a folder. Only a
// leading dot is escaped: "../etc" becomes "%2E.%2Fetc", with the second dot kept, while "a.b"
// stays as it is.
TEST(BackupFolderTest, SafeNamesStayInTheirFolderAndNeverMeet) {
  struct Case {
    std::string name, folder;
  };
  const Case cases[] = {
      {"Rack 01", "Rack 01"},
      {"MCR/A", "MCR%2FA"},
      {"../etc", "%2E.%2Fetc"},
      {".hidden", "%2Ehidden"},
      {"a.b", "a.b"},
      {"tab\there", "tab%09here"},
      {std::string("nl\nx\x7f", 5), "nl%0Ax%7F"},
      {"50%", "50%25"},
      {"50%25", "50%2525"},  // not the folder of "50%"
      {"", "%00"},
      {"%00", "%2500"},  // not the folder of ""
      {"Ünïcode", "Ünïcode"},
  };
  for (const auto& c : cases) EXPECT_EQ(CBackupFolder::SafeName(c.name), c.folder) << c.name;
}

TEST(BackupFolderTest, FileNamesAreUtcTimesThatSortAsTheTimesDo) {
  EXPECT_EQ(CBackupFolder::FileNameAt(kWhen), "20231114T221320.250Z.xpy");
  EXPECT_EQ(CBackupFolder::FileNameAt(system_clock::time_point(milliseconds(0))), "19700101T000000.000Z.xpy");
  // 20.250 s plus 1.750 s gives 22.000 s, so the millisecond digits fall from 250 to 000 while the
  // seconds rise. The names sort correctly only because the seconds come first.
  const auto later = kWhen + milliseconds(1750);
  EXPECT_LT(CBackupFolder::FileNameAt(kWhen), CBackupFolder::FileNameAt(later));
}

TEST(BackupFolderTest, StoresOnlyWhatDiffersFromThePanelsLatestFile) {
  const std::string root = test_support::MakeTempDir() + "/backups";
  const CBackupFolder folder(root);
  const auto first = folder.Store("MCR/A", "one", kWhen);
  // The checks below use first.path, so the test stops here if nothing was stored.
  ASSERT_EQ(first.outcome, CBackupFolder::Outcome::New) << first.error;
  EXPECT_EQ(first.path, root + "/MCR%2FA/20231114T221320.250Z.xpy");
  EXPECT_EQ(test_support::ReadFile(first.path), "one");

  const auto same = folder.Store("MCR/A", "one", kWhen + milliseconds(5000));
  EXPECT_EQ(same.outcome, CBackupFolder::Outcome::Unchanged);
  // An unchanged store still reports a path, that of the file already holding the content.
  EXPECT_EQ(same.path, first.path);

  const auto changed = folder.Store("MCR/A", "two", kWhen + milliseconds(6000));
  ASSERT_EQ(changed.outcome, CBackupFolder::Outcome::New);
  // Back to the first content: it differs from the latest, so it is kept.
  const auto back = folder.Store("MCR/A", "one", kWhen + milliseconds(7000));
  ASSERT_EQ(back.outcome, CBackupFolder::Outcome::New);
  // Three files for four calls: the unchanged store at 22:13:25.250 left none behind.
  EXPECT_EQ(
      test_support::FolderEntries(root + "/MCR%2FA"),
      (std::vector<std::string>{"20231114T221320.250Z.xpy", "20231114T221326.250Z.xpy", "20231114T221327.250Z.xpy"}));
  // Another panel has a history of its own.
  EXPECT_EQ(folder.Store("MCR_A", "one", kWhen).outcome, CBackupFolder::Outcome::New);
}

TEST(BackupFolderTest, TheLatestFileIsTheNewestBackupNotAnyFile) {
  const std::string dir = test_support::MakeTempDir();
  EXPECT_EQ(CBackupFolder::LatestFile(dir), "");
  EXPECT_EQ(CBackupFolder::LatestFile(dir + "/missing"), "");
  test_support::WriteFile(dir + "/20231114T221320.250Z.xpy", "a");
  test_support::WriteFile(dir + "/20231115T000000.000Z.xpy", "b");
  // As plain strings, all four names sort after the newest real backup, so taking the greatest
  // name in the folder would fail. The last one is a later date but lacks the milliseconds.
  for (const char* other : {"notes.txt", "99999999T999999.999Z.xpy.tmp", "zzz.xpy", "20231116T000000Z.xpy"}) {
    test_support::WriteFile(dir + "/" + other, "x");
  }
  EXPECT_EQ(CBackupFolder::LatestFile(dir), dir + "/20231115T000000.000Z.xpy");
}

TEST(BackupFolderTest, AFolderThatCannotBeMadeIsAFailureNamingIt) {
  const std::string dir = test_support::MakeTempDir();
  // A regular file stands where the root folder should be, so the panel's folder cannot be created
  // below it.
  test_support::WriteFile(dir + "/file", "x");
  const auto r = CBackupFolder(dir + "/file").Store("Rack", "one", kWhen);
  EXPECT_EQ(r.outcome, CBackupFolder::Outcome::Failed);
  EXPECT_NE(r.error.find(dir + "/file/Rack"), std::string::npos) << r.error;
}

}  // namespace
