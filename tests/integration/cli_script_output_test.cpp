// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl's output for scripts: names from the network with tabs and line
// ends through both output forms, and the option rules (--, -h as a value).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "program_runner.h"
#include "test_support.h"

namespace {

struct CliScriptOutputTest : ::testing::Test {
  void SetUp() override { test_support::IsolateConfig(); }
  std::string folder = test_support::MakeTempDir();
  std::string udpPort = std::to_string(test_programs::FreeUdpPort());

  test_programs::ProgramResult Ctl(std::vector<std::string> args) {
    args.insert(args.begin(), "varnelctl");
    return test_programs::RunProgram(args, {"XDG_RUNTIME_DIR=" + folder});
  }
};

TEST_F(CliScriptOutputTest, ANameWithTabsAndLineEndsStaysOneRecord) {
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start({"--name", "A\tB\nC\\D", "--model", "M\"1", "--udp-port", udpPort}));
  const std::string port = std::to_string(sim.TcpPort());

  const auto tab = Ctl({"discover", "--udp-port", udpPort, "--wait", "500"});
  ASSERT_EQ(tab.exitCode, 0) << tab.err;
  EXPECT_EQ(tab.out, "A\\tB\\nC\\\\D\t127.0.0.1\t" + port + "\tM\"1\tPanel\tMaster Control\n");

  const auto json = Ctl({"discover", "--json", "--udp-port", udpPort, "--wait", "500"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.out, "[\n  {\"name\": \"A\\tB\\nC\\\\D\", \"address\": \"127.0.0.1\", \"port\": " + port +
                          ", \"model\": \"M\\\"1\", \"type\": \"Panel\", \"family\": \"Master Control\"}\n]\n");
  // Read back by a JSON parser, the name is the panel's own.
  const std::string check = folder + "/check.py", output = folder + "/discover.json";
  test_support::WriteFile(output, json.out);
  test_support::WriteFile(check,
                          "import json, sys\n"
                          "d = json.load(open(sys.argv[1]))\n"
                          "assert d[0]['name'] == 'A\\tB\\nC\\\\D', d\n"
                          "assert d[0]['port'] == " +
                              port + "\n");
  EXPECT_EQ(std::system(("python3 '" + check + "' '" + output + "'").c_str()), 0);
}

TEST_F(CliScriptOutputTest, HelpOnlyWhereAnOptionStands) {
  const auto help = Ctl({"send", "x.varn", "-h"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: varnelctl send", 0), 0u) << help.out;

  // As the value of --name, -h names a panel; nothing answers in time.
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start({"--name", "-h", "--udp-port", udpPort}));
  const std::string doc = folder + "/d.varn";
  ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
  const auto sent = Ctl({"send", doc, "--name", "-h", "--udp-port", udpPort});
  EXPECT_EQ(sent.exitCode, 0) << sent.out << sent.err;

  // After --, a name that begins with dashes is a file, not an option.
  const std::string before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const auto refused = Ctl({"new", "--odd.varn"});
  const auto ended = Ctl({"new", "--", "--odd.varn"});
  std::filesystem::current_path(before);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/--odd.varn"));
}

}  // namespace
