// SPDX-License-Identifier: GPL-3.0-or-later
// The send and receive files live in a folder only this user can enter,
// and a symbolic link planted there is never followed: not by an export to
// the send file, not by a send, not by a retrieval.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "new_document.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kVictimText = "the file a link points at\n";

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct PrivateFilesTest : ::testing::Test {
  std::string runtime;  // this test's XDG_RUNTIME_DIR
  std::string outside;  // where planted links point
  CRecordingPrompts prompts;
  std::unique_ptr<ScopedPrompts> scoped;
  int udpPort = test_programs::FreeUdpPort();

  void SetUp() override {
    test_support::IsolateConfig();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    // A fresh runtime folder before anything asks for the private folder.
    runtime = test_support::MakeTempDir() + "/run";
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    outside = test_support::MakeTempDir();
    scoped = std::make_unique<ScopedPrompts>(prompts);
  }

  std::string PrivateFolder() const { return runtime + "/varnel"; }
  std::string SendFile() const { return PrivateFolder() + "/" + paths::kSendFileName; }
  std::string ReceiveFile() const { return PrivateFolder() + "/" + paths::kReceiveFileName; }

  // A file outside the private folder, and a link to it at `at`.
  std::string PlantLink(const std::string& at, bool dangling = false) {
    const std::string victim = outside + (dangling ? "/missing-" : "/victim-") + fs::path(at).filename().string();
    if (!dangling) test_support::WriteFile(victim, kVictimText);
    EXPECT_EQ(::symlink(victim.c_str(), at.c_str()), 0);
    return victim;
  }

  // The victim is as it was: unchanged, or still missing when the link dangled.
  void ExpectUntouched(const std::string& victim, bool dangling) {
    if (dangling) {
      EXPECT_FALSE(fs::exists(victim));
    } else {
      EXPECT_EQ(test_support::ReadFile(victim), kVictimText);
    }
  }

  std::unique_ptr<CVarnelDoc> NewDoc() {
    auto doc = test_support::NewDocument();
    doc->m_flashVersion.SetSystemName("Studio 4");
    prompts.messages.clear();
    return doc;
  }
};

TEST_F(PrivateFilesTest, ThePrivateFolderIsMadeForItsOwnerOnly) {
  const mode_t previous = ::umask(0);  // the folder's mode is the program's choice, not the mask's
  const std::string folder = paths::PrivateDir();
  ::umask(previous);
  EXPECT_EQ(folder, PrivateFolder());
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(paths::SendFilePath(), SendFile());
  EXPECT_EQ(paths::ReceiveFilePath(), ReceiveFile());

  // The document takes its transfer files from there, and its export lands there.
  auto doc = NewDoc();
  EXPECT_EQ(doc->m_sendFilePath, SendFile());
  EXPECT_EQ(doc->m_receiveFilePath, ReceiveFile());
  ASSERT_EQ(doc->WriteConfigFile(""), 1);
  EXPECT_TRUE(IsRegularFile(SendFile()));
}

TEST_F(PrivateFilesTest, AFolderOthersCouldReachIsRefused) {
  struct Case {
    const char* what;
    std::function<bool(const std::string& folder)> make;  // false: cannot be set up here
  } cases[] = {
      {"readable and enterable by all", [](const std::string& f) { return ::mkdir(f.c_str(), 0755) == 0; }},
      {"writable by all",
       [](const std::string& f) { return ::mkdir(f.c_str(), 0777) == 0 && ::chmod(f.c_str(), 0777) == 0; }},
      {"enterable by the group", [](const std::string& f) { return ::mkdir(f.c_str(), 0710) == 0; }},
      {"enterable by others", [](const std::string& f) { return ::mkdir(f.c_str(), 0701) == 0; }},
      {"owned by another user",
       [](const std::string& f) { return ::mkdir(f.c_str(), 0700) == 0 && ::chown(f.c_str(), 65534, 65534) == 0; }},
      {"a link to a private folder",
       [this](const std::string& f) {
         const std::string target = outside + "/private";
         return ::mkdir(target.c_str(), 0700) == 0 && ::symlink(target.c_str(), f.c_str()) == 0;
       }},
      {"a plain file",
       [](const std::string& f) {
         test_support::WriteFile(f, "");
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime = test_support::MakeTempDir();
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string folder = PrivateFolder();
    if (!c.make(folder)) {
      // Giving a folder away needs privileges this run may not have.
      EXPECT_EQ(std::string(c.what), "owned by another user") << "could not set the case up";
      continue;
    }
    struct stat before {};
    ASSERT_EQ(::lstat(folder.c_str(), &before), 0);

    EXPECT_EQ(paths::PrivateDir(), "");
    EXPECT_EQ(paths::SendFilePath(), "");
    EXPECT_EQ(paths::ReceiveFilePath(), "");
    auto doc = NewDoc();
    EXPECT_EQ(doc->WriteConfigFile(""), 0);
    EXPECT_EQ(prompts.messages.size(), 1u);

    // Refused as it was found: neither opened up to us nor written into.
    struct stat after {};
    ASSERT_EQ(::lstat(folder.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_FALSE(fs::exists(SendFile()));
    EXPECT_FALSE(fs::exists(outside + "/private/" + paths::kSendFileName));
  }
}

TEST_F(PrivateFilesTest, ExportToTheSendFileReplacesALinkThere) {
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    ASSERT_FALSE(paths::PrivateDir().empty());
    fs::remove(SendFile());
    const std::string victim = PlantLink(SendFile(), dangling);
    auto doc = NewDoc();
    ASSERT_EQ(doc->WriteConfigFile(""), 1);
    ExpectUntouched(victim, dangling);
    EXPECT_TRUE(IsRegularFile(SendFile()));
    EXPECT_TRUE(test_support::ReadFile(SendFile()) == doc->BuildConfigText());
  }
}

TEST_F(PrivateFilesTest, TransfersNeverGoThroughALinkInThePrivateFolder) {
  // Links planted at the names an export uses: every transfer makes files
  // of its own beside them, follows none of them and leaves nothing behind.
  const std::string served = outside + "/served.conf";
  const std::string stored = outside + "/stored.conf";
  {
    auto panel = NewDoc();
    panel->m_flashVersion.SetSystemName("Served Panel");
    test_support::WriteFile(served, panel->BuildConfigText());
  }
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start({"--serve", served, "--store", stored, "--udp-port", std::to_string(udpPort)}));
  const std::string docPath = outside + "/panel.vnl";
  {
    auto doc = NewDoc();
    test_support::WriteFile(docPath, doc->SaveToBytes());
  }

  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling links" : "links to files");
    ASSERT_FALSE(paths::PrivateDir().empty());
    fs::remove(SendFile());
    fs::remove(ReceiveFile());
    const std::string sendVictim = PlantLink(SendFile(), dangling);
    const std::string receiveVictim = PlantLink(ReceiveFile(), dangling);
    const std::set<std::string> planted = {paths::kSendFileName, paths::kReceiveFileName};
    auto expectOnlyTheLinks = [&] {
      ExpectUntouched(sendVictim, dangling);
      ExpectUntouched(receiveVictim, dangling);
      EXPECT_TRUE(IsLink(SendFile()));
      EXPECT_TRUE(IsLink(ReceiveFile()));
      std::set<std::string> entries;
      for (const auto& e : fs::directory_iterator(PrivateFolder())) entries.insert(e.path().filename().string());
      EXPECT_EQ(entries, planted);
    };

    // Through the core, as the main frame sends and retrieves ...
    auto doc = NewDoc();
    doc->m_targetAddress = "127.0.0.1";
    doc->m_targetPort = sim.TcpPort();
    CConfigTransfer transfer;
    transfer.UseTargetAddress();
    transfer.SetSettings({2000, 2000, 2000});
    CDeviceDirectory directory;
    CTargetSocket socket;
    fs::remove(stored);
    EXPECT_EQ(SendConfiguration(transfer, *doc, directory, socket), 1);
    EXPECT_TRUE(test_support::ReadFile(stored) == doc->BuildConfigText());
    std::string received;
    EXPECT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 1);
    EXPECT_TRUE(received == test_support::ReadFile(stored));  // the panel keeps what was sent
    EXPECT_TRUE(prompts.messages.empty());
    expectOnlyTheLinks();

    // ... and through varnelctl.
    const std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime, "SOURCE_DATE_EPOCH=1700000000"};
    const std::string port = std::to_string(sim.TcpPort());
    auto r = test_programs::RunProgram({"varnelctl", "send", docPath, "--host", "127.0.0.1", "--port", port}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string conf = outside + "/fetched.conf";
    r = test_programs::RunProgram({"varnelctl", "retrieve", conf, "--host", "127.0.0.1", "--port", port}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(test_support::ReadFile(conf) == test_support::ReadFile(stored));
    expectOnlyTheLinks();
  }
}

}  // namespace
