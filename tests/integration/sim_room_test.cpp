// SPDX-License-Identifier: GPL-3.0-or-later
// varnel-panel-sim --devices: a room of panels behind one roll call port,
// each with its own name, port and store, and faults for one panel alone.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "program_runner.h"
#include "test_support.h"

namespace {

// Starts varnel-panel-sim as a separate process and drives it with varnelctl, judging both by exit
// codes, printed lines and the files a panel stores. Each test gets a fresh temporary folder and
// UDP port from the fixture. That port goes to the simulator and to each discover and send call,
// which is how they find each other. A Sim local to a test is stopped by its destructor when the
// test body ends, also after a failed ASSERT.
struct SimRoomTest : ::testing::Test {
  void SetUp() override { test_support::IsolateConfig(); }
  std::string folder = test_support::MakeTempDir();
  std::string udpPort = std::to_string(test_programs::FreeUdpPort());

  // SOURCE_DATE_EPOCH fixes the time for programs that honour it, so the output of separate runs
  // can be compared byte for byte.
  test_programs::ProgramResult Ctl(std::vector<std::string> args) {
    args.insert(args.begin(), "varnelctl");
    return test_programs::RunProgram(args, {"XDG_RUNTIME_DIR=" + folder, "SOURCE_DATE_EPOCH=1700000000"});
  }
};

TEST_F(SimRoomTest, EveryPanelAnswersAndStoresItsOwnFile) {
  const std::string store = folder + "/store";
  ASSERT_EQ(::mkdir(store.c_str(), 0700), 0);
  test_programs::Sim room;
  ASSERT_TRUE(room.Start({"--devices", "4", "--name", "Rack", "--store", store, "--udp-port", udpPort, "--mangle",
                          "--faulty-device", "3"}));
  // Read from the output collected up to the "ready" line, so Start must have succeeded first.
  const std::vector<int> ports = room.PanelTcpPorts();
  ASSERT_EQ(ports.size(), 4u);
  EXPECT_EQ(std::set<int>(ports.begin(), ports.end()).size(), 4u) << "each panel has a port of its own";

  const auto found = Ctl({"discover", "--udp-port", udpPort, "--wait", "1000"});
  ASSERT_EQ(found.exitCode, 0) << found.err;
  std::istringstream lines(found.out);
  std::set<std::string> names;
  // The name is the text before the first tab. A set makes the order of the answers irrelevant.
  for (std::string line; std::getline(lines, line);) names.insert(line.substr(0, line.find('\t')));
  EXPECT_EQ(names, (std::set<std::string>{"Rack 01", "Rack 02", "Rack 03", "Rack 04"}));

  const std::string doc = folder + "/d.varn", exported = folder + "/d.xpy";
  ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
  ASSERT_EQ(Ctl({"export", doc, exported}).exitCode, 0);
  // Panel 3 must report success too: its fault shows only in the file it stores.
  for (const char* panel : {"Rack 02", "Rack 03"}) {
    const auto sent = Ctl({"send", doc, "--name", panel, "--udp-port", udpPort});
    EXPECT_EQ(sent.exitCode, 0) << panel << ": " << sent.err;
  }
  // Only panel 3 plays the fault: it keeps something else than it got.
  const std::string expected = test_support::ReadFile(exported);
  EXPECT_EQ(test_support::ReadFile(store + "/panel-02.xpy"), expected);
  const std::string mangled = test_support::ReadFile(store + "/panel-03.xpy");
  EXPECT_NE(mangled, expected);
  EXPECT_NE(mangled.find("@MANGLED "), std::string::npos);
}

TEST_F(SimRoomTest, AFaultOfOnePanelLeavesTheOthersWorking) {
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(
      {"--devices", "3", "--name", "Rack", "--udp-port", udpPort, "--fault", "refuse", "--faulty-device", "2"}));
  const std::string doc = folder + "/d.varn";
  ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
  EXPECT_EQ(Ctl({"send", doc, "--name", "Rack 01", "--udp-port", udpPort}).exitCode, 0);
  EXPECT_EQ(Ctl({"send", doc, "--name", "Rack 02", "--udp-port", udpPort, "--connect-timeout", "900"}).exitCode, 1);
  // Sent after the refusal, to show that panel 3 still accepts a document.
  EXPECT_EQ(Ctl({"send", doc, "--name", "Rack 03", "--udp-port", udpPort}).exitCode, 0);
}

TEST_F(SimRoomTest, UsageErrors) {
  // Zero panels, a faulty panel beyond the last one, and a count that is no number. A simulator
  // that started anyway would be killed at RunProgram's timeout and give -1, not 2.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--devices", "0"}, {"--devices", "2", "--faulty-device", "3"}, {"--devices", "x"}}) {
    std::vector<std::string> all = {"varnel-panel-sim"};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_EQ(test_programs::RunProgram(all).exitCode, 2) << args[0] << " " << args[1];
  }
}

}  // namespace
