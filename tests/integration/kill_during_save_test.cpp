// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves on disk either the previous file or the
// new one, whole: documents, the networking file and exports alike.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "net/device_directory.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "test_support.h"

namespace {

constexpr int kKills = 200;

// Forks a child that writes version A and version B of a file in turn,
// forever; kills it with SIGKILL after a random pause, 200 times, and checks
// the file after each kill.
void KillWhileWriting(const std::string& path, const std::string& a, const std::string& b,
                      const std::function<void(bool writeA)>& write) {
  // Pauses spread over a few writes' time, so kills land at every stage.
  const auto start = std::chrono::steady_clock::now();
  write(true);
  const auto writeUs =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(test_support::ReadFile(path), a);
  std::mt19937 random(12345);
  std::uniform_int_distribution<long> pauseUs(0, std::max<long>(1000, 3 * static_cast<long>(writeUs)));
  int sawA = 0, sawB = 0;
  for (int i = 0; i < kKills; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool writeA = (i % 2) == 1;; writeA = !writeA) write(writeA);
    }
    ::usleep(static_cast<useconds_t>(pauseUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = test_support::ReadFile(path);
    ASSERT_TRUE(now == a || now == b) << "kill " << i << ": " << now.size() << " bytes";
    (now == a ? sawA : sawB)++;
  }
  // Both versions were seen, so the kills did land during the writes.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

std::unique_ptr<CVarnelDoc> LargeDocument(char fill) {
  auto doc = test_support::NewDocument();
  for (auto& chassis : doc->m_chassis) chassis.SetNetworkName(std::string(200000, fill));
  return doc;
}

TEST(KillDuringSaveTest, DocumentFile) {
  const std::string path = test_support::MakeTempDir() + "/large.varn";
  auto docA = LargeDocument('a');
  auto docB = LargeDocument('b');
  const std::string a = docA->SaveToBytes(), b = docB->SaveToBytes();
  KillWhileWriting(path, a, b, [&](bool writeA) {
    std::string error;
    SaveDocumentFile(writeA ? *docA : *docB, path, error);
  });
}

TEST(KillDuringSaveTest, NetworkingFile) {
  const std::string dir = test_support::MakeTempDir();
  CDeviceDirectory directory;
  directory.SetNetworkingFileFolders(dir, dir);
  const std::string path = directory.NetworkingFilePath();
  const std::string addressA = "127.255.255.255", addressB = "127.0.0.1";
  directory.SaveNetworkingFile(addressA);
  const std::string a = test_support::ReadFile(path);
  directory.SaveNetworkingFile(addressB);
  const std::string b = test_support::ReadFile(path);
  ASSERT_NE(a, b);
  KillWhileWriting(path, a, b, [&](bool writeA) { directory.SaveNetworkingFile(writeA ? addressA : addressB); });
}

TEST(KillDuringSaveTest, ExportedTargetConfiguration) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const std::string path = test_support::MakeTempDir() + "/site.xpy";
  auto docA = LargeDocument('a');
  auto docB = LargeDocument('b');
  // Different button maps make the two exports differ.
  docB->CurrentPanel().FindButton(100)->SetFunction(-1);
  const std::string a = docA->BuildConfigText();
  const std::string b = docB->BuildConfigText();
  ASSERT_NE(a, b);
  KillWhileWriting(path, a, b, [&](bool writeA) {
    CVarnelDoc& doc = writeA ? *docA : *docB;
    doc.WriteConfigFile(path);
  });
}

}  // namespace
