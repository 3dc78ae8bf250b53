// SPDX-License-Identifier: GPL-3.0-or-later
// The roll call against simulated panels on loopback: every simulator
// listens on the same UDP port and takes the loopback broadcast.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "functions/choice_list.h"
#include "net/device_directory.h"
#include "program_runner.h"
#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Puts simulated panels on one loopback UDP port and checks what a roll call keeps of their
// answers, both through CDeviceDirectory in this process and through the varnelctl discover
// command. A test that needs panels starts them first on the fixture's port, then points a
// directory or the command at the same port and the loopback broadcast. The checks cover which
// answers are dropped, how many are kept, how long the call takes and which exit code the command
// gives. The last test needs no panel, since its commands end with usage errors.
constexpr const char* kLoopbackBroadcast = "127.255.255.255";

// The tests hold the call to these settings by the clock: with 3000 set here, answers that come
// together must be through in under 2000 ms, and a flood in under 3500 ms.
CDeviceDirectory LoopbackDirectory(int udpPort) {
  CDeviceDirectory d;
  d.UseBroadcastAddress(kLoopbackBroadcast);
  d.SetRollCallSettings({udpPort, 3000, 300});
  return d;
}

// A final line break adds no empty entry, so "a\nb\n" gives two lines and empty text gives none.
// That lets a test compare the size with the number of devices.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The test framework builds a new fixture for each test, so each test has its own port and
// simulators of another test do not answer its call.
struct DiscoveryTest : ::testing::Test {
  void SetUp() override { test_support::IsolateConfig(); }
  int udpPort = test_programs::FreeUdpPort();
  // Works on its own copy of the list and appends the port, so that simulators started through it
  // share the port the directory calls.
  std::vector<std::string> Options(std::vector<std::string> more) {
    more.insert(more.end(), {"--udp-port", std::to_string(udpPort)});
    return more;
  }
};

// Four simulators start but two devices count: the second Alpha repeats a name, and Ghost
// announces 4294967295, the largest 32-bit value, as its port.
TEST_F(DiscoveryTest, DuplicateNamesAndDevicelessAnswersAreDropped) {
  test_programs::Sim alpha, alphaAgain, bravo, ghost;
  ASSERT_TRUE(alpha.Start(Options({"--name", "Alpha", "--model", "MC-400"})));
  ASSERT_TRUE(alphaAgain.Start(Options({"--name", "Alpha", "--model", "MC-400"})));
  ASSERT_TRUE(bravo.Start(Options({"--name", "Bravo", "--type", "1", "--family", "1", "--model", "RT-8"})));
  ASSERT_TRUE(ghost.Start(Options({"--name", "Ghost", "--port", "4294967295"})));

  CDeviceDirectory d = LoopbackDirectory(udpPort);
  const auto start = steady_clock::now();
  EXPECT_EQ(d.RollCall(), 2);
  // All answers come at once; the roll call ends a quiet gap after them.
  EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
  const int a = d.FindDevice("Alpha");
  ASSERT_GE(a, 0);
  EXPECT_EQ(d.DeviceAddress(a), "127.0.0.1");
  // Which Alpha answers first is not fixed, so the port of either one is right.
  EXPECT_TRUE(d.DevicePort(a) == alpha.TcpPort() || d.DevicePort(a) == alphaAgain.TcpPort());
  EXPECT_EQ(d.ModelOf("Alpha"), "MC-400");
  EXPECT_EQ(CDeviceDirectory::TypeName(d.TypeOf("Bravo")), "Controller");
  EXPECT_EQ(CDeviceDirectory::FamilyName(d.FamilyOf("Bravo")), "Router");
  EXPECT_EQ(d.PortOf("Bravo"), bravo.TcpPort());
  EXPECT_EQ(d.FindDevice("Ghost"), -1);

  CChoiceList panels;
  EXPECT_TRUE(d.FillPanelList(panels));
  // Bravo is a controller and stays out of the panel list, although the directory holds it.
  EXPECT_THAT(panels.items, ElementsAre("Alpha"));

  const auto r = test_programs::RunProgram({"varnelctl", "discover", "--broadcast", kLoopbackBroadcast, "--udp-port",
                                            std::to_string(udpPort), "--wait", "2000"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(r.out);
  // The command makes its own roll call. Its lines are looked up in any order, and Alpha's only as
  // far as the address, because its port may be that of either simulator.
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_THAT(lines, ::testing::Contains("Bravo\t127.0.0.1\t" + std::to_string(bravo.TcpPort()) +
                                         "\tRT-8\tController\tRouter"));
  EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("Alpha\t127.0.0.1\t")));
}

TEST_F(DiscoveryTest, NetworkingFileAddressIsUsedByLoadNetworkingFile) {
  // IsolateConfig's networking file names the loopback broadcast.
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(Options({"--name", "Studio 4"})));
  CDeviceDirectory d;
  // No broadcast address is set here and RollCall is not called, so both the address and the
  // device below have to come from loading the file. The port must be set before that.
  d.SetRollCallSettings({udpPort, 3000, 300});
  ASSERT_TRUE(d.LoadNetworkingFile());
  EXPECT_EQ(d.GetBroadcastAddress(), kLoopbackBroadcast);
  EXPECT_EQ(d.FindDevice("Studio 4"), 0);
}

TEST_F(DiscoveryTest, AFloodKeepsNinetyNineDevicesAndEndsInTime) {
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(Options({"--name", "Flood", "--fault", "flood=400"})));
  CDeviceDirectory d = LoopbackDirectory(udpPort);
  const auto start = steady_clock::now();
  // With 99 devices kept, the last valid index is 98, which is the one read below.
  EXPECT_EQ(d.RollCall(), 99);
  EXPECT_LT(steady_clock::now() - start, milliseconds(3500));
  EXPECT_EQ(d.DeviceName(98).rfind("Flood ", 0), 0u);
}

TEST_F(DiscoveryTest, AnswersOfOddLengths) {
  test_programs::Sim shortOne, longOne, plain;
  ASSERT_TRUE(shortOne.Start(Options({"--name", "Short", "--fault", "answer-length=145"})));
  ASSERT_TRUE(longOne.Start(Options({"--name", "Long", "--fault", "answer-length=1000"})));
  ASSERT_TRUE(plain.Start(Options({"--name", "A name of twenty-five chars"})));
  CDeviceDirectory d = LoopbackDirectory(udpPort);
  EXPECT_EQ(d.RollCall(), 2);
  EXPECT_EQ(d.FindDevice("Short"), -1);
  EXPECT_GE(d.FindDevice("Long"), 0);
  EXPECT_EQ(d.PortOf("Long"), longOne.TcpPort());
  // The name sent has 27 characters, and its first 20 are "A name of twenty-fiv".
  EXPECT_GE(d.FindDevice("A name of twenty-fiv"), 0);  // the field holds 20 bytes
}

TEST_F(DiscoveryTest, NobodyAnswersAndTheSimulatorEndsOnSigterm) {
  test_programs::Sim silent;
  ASSERT_TRUE(silent.Start(Options({"--name", "Quiet", "--fault", "silent"})));
  const auto r = test_programs::RunProgram({"varnelctl", "discover", "--broadcast", kLoopbackBroadcast, "--udp-port",
                                            std::to_string(udpPort), "--wait", "500"});
  // A network without panels is an empty result and no failure.
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  const auto start = steady_clock::now();
  EXPECT_EQ(silent.Stop(), 0);
  EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
}

TEST_F(DiscoveryTest, UsageErrors) {
  // A port of 0, a wait that is no number and a surplus argument each give exit code 2.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"varnelctl", "discover", "--udp-port", "0"},
           {"varnelctl", "discover", "--wait", "soon"},
           {"varnelctl", "discover", "extra"},
       }) {
    EXPECT_EQ(test_programs::RunProgram(args).exitCode, 2) << args.back();
  }
}

}  // namespace
