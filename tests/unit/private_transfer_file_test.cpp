// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private_transfer_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {
namespace fs = std::filesystem;

// The twenty objects stay alive together in `files`, so their names have to differ while all the
// files exist. Clearing the vector destroys the objects, and that alone must empty the folder.
TEST(PrivateTransferFileTest, EachFileIsNewOwnerOnlyAndGoneAfterwards) {
  const std::string folder = test_support::MakeTempDir();
  std::string error;
  std::vector<std::unique_ptr<CPrivateTransferFile>> files;
  std::set<std::string> paths;
  for (int i = 0; i < 20; ++i) {
    // A failed creation gives a null pointer and fills `error`, hence the check before the pointer
    // is used.
    files.push_back(CPrivateTransferFile::CreateIn(folder, "receive", error));
    ASSERT_TRUE(files.back()) << error;
    paths.insert(files.back()->Path());
    struct stat st {};
    ASSERT_EQ(::lstat(files.back()->Path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(fs::path(files.back()->Path()).parent_path(), fs::path(folder));
    // With start position 0, rfind can match at index 0 or not at all, which makes this a test for
    // the prefix.
    EXPECT_EQ(fs::path(files.back()->Path()).filename().string().rfind("receive.", 0), 0u);
  }
  EXPECT_EQ(paths.size(), files.size());  // no two share a name
  files.clear();
  EXPECT_THAT(test_support::FolderEntries(folder), ::testing::IsEmpty());
}

TEST(PrivateTransferFileTest, ReadsBackThroughItsDescriptorWhateverTakesItsName) {
  // Another file, or a link to one, put where the transfer file was named
  // changes nothing about what the transfer reads, and is not followed.
  const std::string folder = test_support::MakeTempDir();
  // The victim lives in a folder of its own, apart from the one the transfer files are made in.
  const std::string victim = test_support::MakeTempDir() + "/victim";
  test_support::WriteFile(victim, "not mine");
  struct Case {
    const char* what;
    bool link;
  } cases[] = {{"another file", false}, {"a link", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto file = CPrivateTransferFile::CreateIn(folder, "send", error);
    ASSERT_TRUE(file) << error;
    // The second write must continue after the first: 6 bytes and then 8 give the 14 bytes
    // expected below.
    ASSERT_TRUE(file->Write("mine, ", 6, error)) << error;
    ASSERT_TRUE(file->Write("all mine", 8, error)) << error;
    // Removing the name leaves the file itself in existence for as long as a descriptor holds it
    // open, so the content is still there to read when something else takes the name.
    fs::remove(file->Path());
    if (c.link) {
      fs::create_symlink(victim, file->Path());
    } else {
      test_support::WriteFile(file->Path(), "not mine");
    }
    std::string bytes;
    // Reading has to begin at the first byte although two writes have just come before it. A
    // reader that opened the path again would get "not mine" in both cases.
    ASSERT_TRUE(file->ReadAll(bytes, 1000, error)) << error;
    EXPECT_EQ(bytes, "mine, all mine");
    // The object is destroyed while its name belongs to the replacement. In the link case this
    // must not reach through to the victim.
    file.reset();
    EXPECT_EQ(test_support::ReadFile(victim), "not mine");
  }
}

TEST(PrivateTransferFileTest, RefusalsSayWhy) {
  std::string error;
  const std::string folder = test_support::MakeTempDir();
  EXPECT_FALSE(CPrivateTransferFile::CreateIn(folder + "/missing", "send", error));
  // The part of the name after "send." differs from file to file, so the message is checked by its
  // start and its end.
  EXPECT_THAT(error, ::testing::StartsWith(folder + "/missing/send."));
  EXPECT_THAT(error, ::testing::EndsWith(": No such file or directory"));

  auto file = CPrivateTransferFile::CreateIn(folder, "receive", error);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->Write("12345", 5, error));
  std::string bytes;
  // The limit is inclusive: five bytes fail with a limit of 4 and pass with 5. The refused read
  // also must not spoil the file for the next one.
  EXPECT_FALSE(file->ReadAll(bytes, 4, error));  // one byte over the limit
  EXPECT_EQ(error, file->Path() + ": File too large");
  EXPECT_TRUE(file->ReadAll(bytes, 5, error));
  EXPECT_EQ(bytes, "12345");
}

TEST(PrivateTransferFileTest, CreateUsesThePrivateFolderOnly) {
  const std::string runtime = test_support::MakeTempDir();
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::string error;
  auto file = CPrivateTransferFile::Create("receive", error);
  ASSERT_TRUE(file) << error;
  // The test itself makes no varnel folder under the runtime folder, so creating the file has to
  // bring that folder into being.
  EXPECT_EQ(fs::path(file->Path()).parent_path(), fs::path(runtime + "/varnel"));

  // A private folder that is a link is refused, and nothing is made there.
  const std::string elsewhere = test_support::MakeTempDir();
  const std::string linked = test_support::MakeTempDir();
  // The link leads to an existing folder that this user made, so the refusal is due to the link
  // and not to a missing target.
  fs::create_symlink(elsewhere, linked + "/varnel");
  ::setenv("XDG_RUNTIME_DIR", linked.c_str(), 1);
  EXPECT_FALSE(CPrivateTransferFile::Create("receive", error));
  EXPECT_EQ(error, "(no private folder: it must be this user's own folder, mode 0700)");
  EXPECT_THAT(test_support::FolderEntries(elsewhere), ::testing::IsEmpty());
}

}  // namespace
