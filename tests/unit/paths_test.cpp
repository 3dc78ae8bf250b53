#include "platform/paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/varnel_doc.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "test_support.h"

namespace {

// Sets an environment variable for one test and puts the previous value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    const char* previous = std::getenv(name);
    m_had = previous != nullptr;
    if (m_had) m_previous = previous;
    Set(value);
  }
  ~ScopedEnv() { Set(m_had ? m_previous.c_str() : nullptr); }
  void Set(const char* value) {
    if (value) {
      ::setenv(m_name, value, 1);
    } else {
      ::unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  bool m_had = false;
  std::string m_previous;
};

TEST(PathsTest, PrivateFolderIsOwnedAndClosedToOthers) {
  const std::string dir = paths::PrivateDir();
  ASSERT_FALSE(dir.empty());
  struct stat st {};
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(paths::SendFilePath(), dir + "/plimoconfigsendfile.tmp");
  EXPECT_EQ(paths::ReceiveFilePath(), dir + "/plimoconfigreceivefile.tmp");
}

TEST(PathsTest, WithoutHomeTheAccountsHomeIsUsedNeverASharedFolder) {
  ScopedEnv home("HOME", nullptr);
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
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
  ASSERT_EQ(::mkdir((runtime + "/varnel").c_str(), 0755), 0);
  std::string why;
  EXPECT_EQ(paths::PrivateDir(&why), "");
  EXPECT_EQ(why, "the private folder " + runtime + "/varnel is refused: other users can enter it");

  // The export to the send file says the fixed text, then why there is none.
  auto doc = test_support::NewDocument();
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  EXPECT_EQ(doc->WriteConfigFile(""), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], "File  could not be opened\n" + why);
}

}  // namespace
