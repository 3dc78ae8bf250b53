// SPDX-License-Identifier: GPL-3.0-or-later
// Eight transfers at once against eight simulated panels that take their
// time to answer, each panel with a file of its own: every retrieval ends
// with its own panel's bytes and every send delivers its own document, with
// the transfers as threads through the core and as varnelctl processes
// sharing one private folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"

namespace {
constexpr int kPanels = 8;
constexpr const char* kAnswerDelayMs = "400";  // long enough for all eight to overlap

// Messages from several threads at once.
class CLockedPrompts : public CRecordingPrompts {
 public:
  void Message(const std::string& text) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    CRecordingPrompts::Message(text);
  }

 private:
  std::mutex m_mutex;
};

std::unique_ptr<CVarnelDoc> PanelDocument(int panel) {
  auto doc = test_support::NewDocument();
  doc->m_flashVersion.SetSystemName("Panel " + std::to_string(panel));
  doc->m_flashVersion.SetCustomerName("Customer " + std::to_string(panel));
  return doc;
}

struct ParallelTransferTest : ::testing::Test {
  std::string folder;
  std::string runtime;  // one private folder for every transfer of the test
  CLockedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scoped;
  std::vector<std::unique_ptr<test_programs::Sim>> sims;
  std::vector<std::string> served;  // panel i's file
  std::vector<std::string> stored;  // where panel i keeps a file sent to it

  void SetUp() override {
    test_support::IsolateConfig();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    folder = test_support::MakeTempDir();
    runtime = test_support::IsolateRuntime();
    scoped = std::make_unique<ScopedPrompts>(prompts);
    for (int i = 0; i < kPanels; ++i) {
      auto doc = PanelDocument(100 + i);
      served.push_back(doc->BuildConfigText());
      const std::string servedPath = folder + "/served" + std::to_string(i) + ".conf";
      test_support::WriteFile(servedPath, served.back());
      stored.push_back(folder + "/stored" + std::to_string(i) + ".conf");
      sims.push_back(std::make_unique<test_programs::Sim>());
      ASSERT_TRUE(sims.back()->Start(
          {"--serve", servedPath, "--store", stored.back(), "--fault", std::string("delay=") + kAnswerDelayMs}));
    }
  }

  CTransferTarget Target(size_t panel) const {
    CTransferTarget t;
    t.mode = CConfigTransfer::kAddressByIp;
    t.host = "127.0.0.1";
    t.port = sims[panel]->TcpPort();
    return t;
  }

  std::vector<std::string> CliEnv() const { return {"XDG_RUNTIME_DIR=" + runtime, "SOURCE_DATE_EPOCH=1700000000"}; }

  // Every transfer returned 1 with its own panel's file, said nothing and
  // left nothing in the private folder.
  template <typename OwnFile>
  void ExpectEachSucceeded(const std::vector<int>& results, OwnFile hasOwnFile) {
    for (size_t i = 0; i < kPanels; ++i) {
      SCOPED_TRACE("panel " + std::to_string(i));
      EXPECT_EQ(results[i], 1);
      EXPECT_TRUE(hasOwnFile(i));
    }
    EXPECT_THAT(prompts.messages, ::testing::IsEmpty());
    ExpectPrivateFolderEmpty();
  }

  void ExpectPrivateFolderEmpty() const {
    EXPECT_THAT(test_support::FolderEntries(runtime + "/varnel"), ::testing::IsEmpty());
  }
};

// Runs `run(i)` for every panel i at once; what each returned.
template <typename Result, typename Run>
std::vector<Result> AtOnce(Run run) {
  std::vector<Result> results(kPanels);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < kPanels; ++i) threads.emplace_back([&results, &run, i] { results[i] = run(i); });
  for (std::thread& t : threads) t.join();
  return results;
}

// The same for transfers through the core, each with objects of its own.
template <typename Run>
std::vector<int> TransfersAtOnce(Run run) {
  return AtOnce<int>([&run](size_t i) {
    CConfigTransfer transfer;
    CDeviceDirectory directory;
    CTargetSocket socket;
    return run(i, transfer, directory, socket);
  });
}

TEST_F(ParallelTransferTest, RetrievalsThroughTheCoreEachGetTheirOwnPanelsFile) {
  std::vector<std::string> received(kPanels);
  const auto results =
      TransfersAtOnce([&](size_t i, CConfigTransfer& transfer, CDeviceDirectory& directory, CTargetSocket& socket) {
        return transfer.RetrieveFile(Target(i), received[i], directory, socket);
      });
  ExpectEachSucceeded(results, [&](size_t i) { return received[i] == served[i]; });
}

TEST_F(ParallelTransferTest, SendsThroughTheCoreEachDeliverTheirOwnDocument) {
  std::vector<std::unique_ptr<CVarnelDoc>> docs;
  for (int i = 0; i < kPanels; ++i) docs.push_back(PanelDocument(i));
  const auto results =
      TransfersAtOnce([&](size_t i, CConfigTransfer& transfer, CDeviceDirectory& directory, CTargetSocket& socket) {
        return SendConfigurationTo(transfer, Target(i), *docs[i], directory, socket);
      });
  ExpectEachSucceeded(results,
                      [&](size_t i) { return test_support::ReadFile(stored[i]) == docs[i]->BuildConfigText(); });
}

TEST_F(ParallelTransferTest, VarnelctlRunsSharingOnePrivateFolderKeepTheirFilesApart) {
  // Sends first: each panel then holds its own document, which the
  // retrievals fetch back.
  std::vector<std::string> docPaths;
  std::vector<std::string> sentText;
  for (int i = 0; i < kPanels; ++i) {
    auto doc = PanelDocument(i);
    docPaths.push_back(folder + "/panel" + std::to_string(i) + ".vnl");
    test_support::WriteFile(docPaths.back(), doc->SaveToBytes());
    sentText.push_back(doc->BuildConfigText());
  }
  auto runs = AtOnce<test_programs::ProgramResult>([&](size_t i) {
    return test_programs::RunProgram(
        {"varnelctl", "send", docPaths[i], "--host", "127.0.0.1", "--port", std::to_string(Target(i).port)}, CliEnv());
  });
  for (size_t i = 0; i < kPanels; ++i) {
    SCOPED_TRACE("send to panel " + std::to_string(i));
    EXPECT_EQ(runs[i].exitCode, 0) << runs[i].err;
    EXPECT_TRUE(test_support::ReadFile(stored[i]) == sentText[i]);
  }

  auto fetched = [&](size_t i) { return folder + "/fetched" + std::to_string(i) + ".conf"; };
  runs = AtOnce<test_programs::ProgramResult>([&](size_t i) {
    return test_programs::RunProgram(
        {"varnelctl", "retrieve", fetched(i), "--host", "127.0.0.1", "--port", std::to_string(Target(i).port)},
        CliEnv());
  });
  for (size_t i = 0; i < kPanels; ++i) {
    SCOPED_TRACE("retrieve from panel " + std::to_string(i));
    EXPECT_EQ(runs[i].exitCode, 0) << runs[i].err;
    EXPECT_TRUE(test_support::ReadFile(fetched(i)) == sentText[i]);
  }
  ExpectPrivateFolderEmpty();
}

}  // namespace
