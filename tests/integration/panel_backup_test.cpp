// SPDX-License-Identifier: GPL-3.0-or-later
// CPanelBackup against a room of simulated panels: what a cancel leaves,
// and how the progress reports arrive.
#include "app/panel_backup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "net/device_directory.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

using State = CPanelBackup::State;

struct PanelBackupTest : ::testing::Test {
  void SetUp() override {
    test_support::IsolateConfig();
    test_support::IsolateRuntime();
  }
  // A roll call of the room, as the window makes one before the backup.
  std::vector<std::string> RollCall(const test_programs::Sim& room) {
    directory.UseBroadcastAddress("127.255.255.255");
    directory.SetRollCallSettings({room.UdpPort(), 1500, 300});
    std::vector<std::string> names;
    directory.FillPanelList(names);
    std::sort(names.begin(), names.end());
    return names;
  }
  CDeviceDirectory directory;
  std::string folder = test_support::MakeTempDir();
};

// Every panel stalls: a cancel ends the backup soon, and every panel has
// failed with the cancel's reason, none with a file.
TEST_F(PanelBackupTest, ACancelEndsEveryFetchAndNamesItAsTheReason) {
  test_programs::Sim room;
  ASSERT_TRUE(room.Start({"--devices", "4", "--name", "Rack", "--fault", "stall"}));
  const std::vector<std::string> names = RollCall(room);
  ASSERT_EQ(names.size(), 4u);
  CCancelFlag cancel;
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    cancel.Cancel();
  });
  const auto started = std::chrono::steady_clock::now();
  const auto panels = CPanelBackup::Run(folder, names, 2, directory, CTransferSettings(), {}, &cancel);
  const auto took = std::chrono::steady_clock::now() - started;
  canceller.join();
  EXPECT_LT(took, std::chrono::seconds(2));
  ASSERT_EQ(panels.size(), 4u);
  for (const CPanelBackup::Panel& panel : panels) {
    EXPECT_EQ(panel.state, State::Failed) << panel.name;
    EXPECT_EQ(panel.detail.rfind("Cancelled ", 0), 0u) << panel.name << ": " << panel.detail;
  }
  EXPECT_TRUE(test_support::FolderEntries(folder).empty());
}

// Reports come one at a time, each panel's fetching before its outcome, one
// outcome per panel, and the last report of a panel is what Run returns.
TEST_F(PanelBackupTest, ProgressReportsEachPanelOnceItEnds) {
  test_programs::Sim room;
  ASSERT_TRUE(room.Start({"--devices", "5", "--name", "Rack", "--fault", "delay=100"}));
  const std::vector<std::string> names = RollCall(room);
  ASSERT_EQ(names.size(), 5u);
  std::mutex check;
  bool overlapped = false;
  int inside = 0;
  std::map<size_t, std::vector<State>> seen;
  const auto panels = CPanelBackup::Run(folder, names, 3, directory, CTransferSettings(),
                                        [&](size_t index, const CPanelBackup::Panel& panel) {
                                          {
                                            std::lock_guard<std::mutex> lock(check);
                                            overlapped = overlapped || ++inside > 1;
                                            seen[index].push_back(panel.state);
                                          }
                                          std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          std::lock_guard<std::mutex> lock(check);
                                          --inside;
                                        });
  EXPECT_FALSE(overlapped);
  ASSERT_EQ(panels.size(), 5u);
  for (size_t i = 0; i < panels.size(); ++i) {
    EXPECT_EQ(panels[i].name, names[i]);
    // The simulator serves an empty file until it is sent one: still a
    // configuration of the panel's, kept as it came.
    EXPECT_EQ(seen[i], (std::vector<State>{State::Fetching, panels[i].state})) << names[i];
    EXPECT_NE(panels[i].state, State::Failed) << names[i] << ": " << panels[i].detail;
  }
}

}  // namespace
