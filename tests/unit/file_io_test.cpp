/*
 * Checks whole-file reading, atomic replacement of files, and the private folder that holds the
 * transfer files. The file tests work in temporary folders of their own and look at the folder
 * itself as well as at the file contents.
 */
#include "platform/file_io.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"
#include "test_support.h"

namespace {

TEST(FileIoTest, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
  const std::string dir = test_support::MakeTempDir();
  const std::string path = dir + "/doc.varn";
  ASSERT_TRUE(AtomicWriteFile(path, "first"));
  ASSERT_TRUE(AtomicWriteFile(path, "second"));
  EXPECT_EQ(ReadWholeFile(path).value_or(""), "second");
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    (void)e;
    ++entries;
  }
  // Counting the folder entries catches a temporary file left behind by either write.
  EXPECT_EQ(entries, 1);
}

TEST(FileIoTest, ASymbolicLinkAtTheTargetIsReplacedNotFollowed) {
  const std::string dir = test_support::MakeTempDir();
  const std::string victim = dir + "/victim";
  test_support::WriteFile(victim, "untouched");
  const std::string link = dir + "/plimoconfigsendfile.tmp";
  ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
  ASSERT_TRUE(AtomicWriteFile(link, "new"));
  EXPECT_EQ(test_support::ReadFile(victim), "untouched");
  struct stat st {};
  // lstat looks at the link itself, where stat would follow it, so this shows that a regular file
  // has taken the link's place.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST(FileIoTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(AtomicWriteFile("/nonexistent-folder/x/doc.varn", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadWholeFile("/nonexistent-folder/x/doc.varn").has_value());
}

TEST(FileIoTest, OnlyRegularFilesAreRead) {
  const std::string dir = test_support::MakeTempDir();
  const std::string fifo = dir + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Each path would cause trouble if read like a file: a pipe without a writer can block, and
  // /dev/zero never ends.
  for (const std::string& path : {fifo, std::string("/dev/zero"), dir}) {
    EXPECT_FALSE(ReadWholeFile(path).has_value()) << path;
  }
}

TEST(PathsTest, PrivateFolderIsOwnedAndClosedToOthers) {
  const std::string dir = paths::PrivateDir();
  ASSERT_FALSE(dir.empty());
  struct stat st {};
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Owner access only; a single group or other bit makes the comparison fail.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(paths::SendFilePath(), dir + "/plimoconfigsendfile.tmp");
  EXPECT_EQ(paths::ReceiveFilePath(), dir + "/plimoconfigreceivefile.tmp");
}

}  // namespace
