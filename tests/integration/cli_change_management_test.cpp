// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl diff, send to several panels with --verify, and backup, against
// a room of simulated panels (varnel-panel-sim --devices) on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <sstream>

#include "program_runner.h"
#include "test_support.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct ChangeManagementTest : ::testing::Test {
  void SetUp() override {
    test_support::IsolateConfig();
    ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
    ASSERT_EQ(Ctl({"export", doc, exported}).exitCode, 0);
  }
  std::string folder = test_support::MakeTempDir();
  std::string udpPort = std::to_string(test_programs::FreeUdpPort());
  std::string doc = folder + "/panel.varn";
  std::string exported = folder + "/panel.xpy";

  test_programs::ProgramResult Ctl(std::vector<std::string> args, const std::string& epoch = "1700000000") {
    args.insert(args.begin(), "varnelctl");
    return test_programs::RunProgram(args, {"XDG_RUNTIME_DIR=" + folder, "SOURCE_DATE_EPOCH=" + epoch});
  }
  // A variant of the exported file.
  std::string Variant(const std::string& name, const std::string& from, const std::string& to) {
    const std::string path = folder + "/" + name;
    test_support::WriteFile(path, Replaced(test_support::ReadFile(exported), from, to));
    return path;
  }
  std::vector<std::string> Room(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> options = {"--name", "Rack", "--udp-port", udpPort};
    options.insert(options.end(), extra.begin(), extra.end());
    return options;
  }
  std::vector<std::string> RollCall() const { return {"--udp-port", udpPort, "--wait", "2000"}; }
  template <typename... T>
  std::vector<std::string> Args(std::vector<std::string> args, const T&... more) {
    (args.insert(args.end(), more.begin(), more.end()), ...);
    return args;
  }
};

TEST_F(ChangeManagementTest, DiffOfFilesByMeaning) {
  const std::string customer = Variant("customer.xpy", "CUSTOMER_NAME: @<not specified>", "CUSTOMER_NAME: @Studio 4");
  const std::string password = Variant("password.xpy", "PASSWORD_MAINT:   @0", "PASSWORD_MAINT:   @1234");
  const std::string dated = Variant("dated.xpy", "FILE_DATE:     @", "FILE_DATE:     @01/02/2003 ");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  const Case cases[] = {
      {{"diff", doc, exported}, 0, ""},
      {{"diff", exported, doc, "--json"}, 0, "[]\n"},
      {{"diff", doc, customer}, 1, "flash version CUSTOMER_NAME: <not specified> -> Studio 4\n"},
      {{"diff", customer, doc}, 1, "flash version CUSTOMER_NAME: Studio 4 -> <not specified>\n"},
      {{"diff", doc, customer, "--json"},
       1,
       "[\n  {\"section\": \"flash version\", \"item\": \"flash version\", \"field\": \"CUSTOMER_NAME\", "
       "\"from\": \"<not specified>\", \"to\": \"Studio 4\", \"secret\": false}\n]\n"},
      {{"diff", exported, password}, 1, "misc PASSWORD_MAINT: changed\n"},
      {{"diff", exported, password, "--json"},
       1,
       "[\n  {\"section\": \"misc\", \"item\": \"misc\", \"field\": \"PASSWORD_MAINT\", \"from\": null, \"to\": null, "
       "\"secret\": true}\n]\n"},
      // The file date counts only when asked for.
      {{"diff", exported, dated}, 0, ""},
      {{"diff", exported, dated, "--all"}, 1, "flash version FILE_DATE: 11/14/2023 -> 01/02/2003 11/14/2023\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ctl(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1] << " " << c.args[2] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[1] << " " << c.args[2];
    EXPECT_EQ(r.out.find("1234"), std::string::npos) << "a password is never printed";
  }
}

TEST_F(ChangeManagementTest, DiffTroubleAndUsageExitTwo) {
  test_support::WriteFile(folder + "/garbage", "\x01\x02\x03");
  const std::vector<std::vector<std::string>> cases = {
      {"diff", doc, folder + "/missing.xpy"},
      {"diff", doc, folder + "/garbage"},
      {"diff", doc},
      {"diff", doc, exported, exported},
      {"diff", doc, "--name", "A", "--name", "B"},
      {"diff", doc, exported, "--name", "A"},
      {"diff", "--name", "A", "--host", "127.0.0.1"},
      {"diff", doc, exported, "--jobs", "2"},
  };
  for (const auto& args : cases) {
    const auto r = Ctl(args);
    EXPECT_EQ(r.exitCode, 2) << args.back() << ": " << r.err;
    EXPECT_EQ(r.out, "") << args.back();
  }
}

TEST_F(ChangeManagementTest, DiffAgainstALivePanel) {
  const std::string customer = Variant("customer.xpy", "CUSTOMER_NAME: @<not specified>", "CUSTOMER_NAME: @Studio 4");
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "3", "--serve", customer})));
  const std::string port = std::to_string(room.PanelTcpPorts().at(1));
  const std::string toPanel = "flash version CUSTOMER_NAME: <not specified> -> Studio 4\n";
  const std::string fromPanel = "flash version CUSTOMER_NAME: Studio 4 -> <not specified>\n";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  const Case cases[] = {
      {Args({"diff", doc, "--name", "Rack 02"}, RollCall()), 1, toPanel},
      {Args({"diff", "--name", "Rack 02", doc}, RollCall()), 1, fromPanel},
      {Args({"diff", customer, "--name", "Rack 03"}, RollCall()), 0, ""},
      {{"diff", doc, "--host", "127.0.0.1", "--port", port}, 1, toPanel},
      {{"diff", "--host", "127.0.0.1", "--port", port, customer, "--json"}, 0, "[]\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ctl(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1] << " " << c.args[2] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[1] << " " << c.args[2];
  }
  // A panel that is not there is trouble, not a difference.
  const auto missing = Ctl(Args({"diff", doc, "--name", "Rack 09"}, RollCall()));
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("Device Rack 09 not does not exist on network"), std::string::npos) << missing.err;
}

TEST_F(ChangeManagementTest, SendToSeveralVerifiesEachAndNamesTheOneThatDiffers) {
  const std::string store = folder + "/store";
  ASSERT_EQ(::mkdir(store.c_str(), 0700), 0);
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "4", "--store", store, "--mangle", "--faulty-device", "3"})));
  const std::vector<int> ports = room.PanelTcpPorts();
  ASSERT_EQ(ports.size(), 4u);
  const std::string address = "127.0.0.1:";
  const auto r = Ctl(Args({"send", doc, "--name", "Rack 01", "--name", "Rack 03", "--host", "127.0.0.1", "--port",
                           std::to_string(ports[3]), "--name", "Rack 09", "--verify", "--jobs", "3"},
                          RollCall()));
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(Lines(r.out),
            (std::vector<std::string>{
                "Rack 01\t" + address + std::to_string(ports[0]) + "\tverified\t",
                "Rack 03\t" + address + std::to_string(ports[2]) +
                    "\tdifferent\tflash version CUSTOMER_NAME: <not specified> -> MANGLED <not specified>",
                address + std::to_string(ports[3]) + "\t" + address + std::to_string(ports[3]) + "\tverified\t",
                "Rack 09\t\tfailed\tDevice Rack 09 not does not exist on network",
            }));
  EXPECT_NE(r.err.find("Rack 09: Device Rack 09 not does not exist on network\n"), std::string::npos) << r.err;
  const std::string sent = test_support::ReadFile(exported);
  EXPECT_EQ(test_support::ReadFile(store + "/panel-01.xpy"), sent);
  EXPECT_EQ(test_support::ReadFile(store + "/panel-04.xpy"), sent);
  EXPECT_EQ(test_support::FolderEntries(store),
            (std::vector<std::string>{"panel-01.xpy", "panel-03.xpy", "panel-04.xpy"}));

  // One panel and --verify: "verified", or the differences themselves.
  auto one = Ctl(Args({"send", doc, "--name", "Rack 02", "--verify"}, RollCall()));
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, "verified\n");
  one = Ctl(Args({"send", doc, "--name", "Rack 03", "--verify"}, RollCall()));
  EXPECT_EQ(one.exitCode, 1);
  EXPECT_EQ(one.out, "flash version CUSTOMER_NAME: <not specified> -> MANGLED <not specified>\n");
  // Without --verify a mangling panel took the file: that is all send knows.
  const auto plain = Ctl(Args({"send", doc, "--name", "Rack 03", "--name", "Rack 04"}, RollCall()));
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(Lines(plain.out),
            (std::vector<std::string>{"Rack 03\t" + address + std::to_string(ports[2]) + "\tsent\t",
                                      "Rack 04\t" + address + std::to_string(ports[3]) + "\tsent\t"}));
}

TEST_F(ChangeManagementTest, SendToSeveralReportsEachFailure) {
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "3", "--fault", "refuse", "--faulty-device", "2"})));
  const auto r =
      Ctl(Args({"send", doc, "--name", "Rack 01", "--name", "Rack 02", "--name", "Rack 03", "--connect-timeout", "900"},
               RollCall()));
  EXPECT_EQ(r.exitCode, 1);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_NE(lines[0].find("\tsent\t"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("Rack 02\t", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("\tfailed\tConnection to Target over ethernet failed"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("\tsent\t"), std::string::npos) << lines[2];
  EXPECT_NE(r.err.find("Rack 02: Error Sending configuration file to target"), std::string::npos) << r.err;
}

TEST_F(ChangeManagementTest, EachHostTakesThePortAfterIt) {
  const std::string store = folder + "/store";
  ASSERT_EQ(::mkdir(store.c_str(), 0700), 0);
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "2", "--store", store})));
  const std::string first = std::to_string(room.PanelTcpPorts().at(0));
  const std::string second = std::to_string(room.PanelTcpPorts().at(1));
  const auto r = Ctl({"send", doc, "--host", "127.0.0.1", "--port", second, "--host", "127.0.0.1", "--port", first});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"127.0.0.1:" + second + "\t127.0.0.1:" + second + "\tsent\t",
                                                    "127.0.0.1:" + first + "\t127.0.0.1:" + first + "\tsent\t"}));
  EXPECT_EQ(test_support::FolderEntries(store), (std::vector<std::string>{"panel-01.xpy", "panel-02.xpy"}));
  for (const auto& usage : std::vector<std::vector<std::string>>{
           {"send", doc, "--port", first, "--host", "127.0.0.1", "--host", "127.0.0.1"},
           {"send", doc, "--host", "127.0.0.1", "--port", first, "--port", second, "--host", "127.0.0.1"},
           {"send", doc, "--name", "Rack 01", "--port", first},
           {"send", doc, "--host", "127.0.0.1", "--port", first, "--port", second},
       }) {
    EXPECT_EQ(Ctl(usage).exitCode, 2) << usage[2] << " " << usage[3] << " " << usage[4];
  }
}

TEST_F(ChangeManagementTest, BackupOfTwentyPanelsTwiceStoresNothingNewTheSecondTime) {
  const std::string backups = folder + "/backups";
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "20", "--serve", exported})));
  const auto first = Ctl(Args({"backup", backups}, RollCall()));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const auto firstLines = Lines(first.out);
  ASSERT_EQ(firstLines.size(), 20u) << first.out;
  std::set<std::string> panels;
  for (const std::string& line : firstLines) {
    const std::string name = line.substr(0, line.find('\t'));
    panels.insert(name);
    EXPECT_NE(line.find("\tnew\t" + backups + "/" + name + "/"), std::string::npos) << line;
    const auto files = test_support::FolderEntries(backups + "/" + name);
    ASSERT_EQ(files.size(), 1u) << name;
    EXPECT_EQ(test_support::ReadFile(backups + "/" + name + "/" + files[0]), test_support::ReadFile(exported));
  }
  EXPECT_EQ(panels.size(), 20u);
  EXPECT_EQ(panels.count("Rack 01") + panels.count("Rack 20"), 2u);

  const auto second = Ctl(Args({"backup", backups}, RollCall()));
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto secondLines = Lines(second.out);
  ASSERT_EQ(secondLines.size(), 20u);
  for (size_t i = 0; i < secondLines.size(); ++i) {
    // The same file as the first run named, left as it was.
    EXPECT_EQ(secondLines[i], Replaced(firstLines[i], "\tnew\t", "\tunchanged\t"));
  }
  EXPECT_EQ(test_support::FolderEntries(backups).size(), 20u);
  for (const std::string& name : panels) EXPECT_EQ(test_support::FolderEntries(backups + "/" + name).size(), 1u);

  // A panel whose configuration changed gets a second file; --name limits
  // the run to the panels named.
  const std::string customer = Variant("customer.xpy", "CUSTOMER_NAME: @<not specified>", "CUSTOMER_NAME: @Studio 4");
  ASSERT_EQ(Ctl({"import", customer, folder + "/changed.varn"}).exitCode, 0);
  ASSERT_EQ(Ctl(Args({"send", folder + "/changed.varn", "--name", "Rack 07"}, RollCall())).exitCode, 0);
  const auto third = Ctl(Args({"backup", backups, "--name", "Rack 07", "--name", "Rack 08"}, RollCall()));
  ASSERT_EQ(third.exitCode, 0) << third.err;
  const auto thirdLines = Lines(third.out);
  ASSERT_EQ(thirdLines.size(), 2u) << third.out;
  EXPECT_NE(thirdLines[0].find("Rack 07\t"), std::string::npos);
  EXPECT_NE(thirdLines[0].find("\tnew\t"), std::string::npos) << thirdLines[0];
  EXPECT_NE(thirdLines[1].find("\tunchanged\t"), std::string::npos) << thirdLines[1];
  EXPECT_EQ(test_support::FolderEntries(backups + "/Rack 07").size(), 2u);
}

TEST_F(ChangeManagementTest, OnePanelFailingMidBackupLeavesTheOthersStored) {
  const std::string backups = folder + "/backups";
  test_programs::Sim room;
  ASSERT_TRUE(
      room.Start(Room({"--devices", "5", "--serve", exported, "--fault", "close-after=100", "--faulty-device", "3"})));
  const auto r = Ctl(Args({"backup", backups, "--jobs", "2"}, RollCall()));
  EXPECT_EQ(r.exitCode, 1);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool faulty = lines[i].rfind("Rack 03\t", 0) == 0;
    EXPECT_NE(lines[i].find(faulty ? "\tfailed\tThe target closed the connection after 96 of " : "\tnew\t"),
              std::string::npos)
        << lines[i];
  }
  // Nothing at all, not half a file, for the panel that failed.
  EXPECT_EQ(test_support::FolderEntries(backups),
            (std::vector<std::string>{"Rack 01", "Rack 02", "Rack 04", "Rack 05"}));
  EXPECT_EQ(test_support::FolderEntries(backups + "/Rack 05").size(), 1u);
  EXPECT_NE(r.err.find("Rack 03: Error fetching configuration file from target"), std::string::npos) << r.err;
}

TEST_F(ChangeManagementTest, BackupWithNoPanelOrAnUnknownOneFails) {
  const std::string backups = folder + "/backups";
  auto r = Ctl({"backup", backups, "--udp-port", udpPort, "--wait", "300"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "varnelctl: backup: no panel answered the roll call\n");
  test_programs::Sim room;
  ASSERT_TRUE(room.Start(Room({"--devices", "2"})));
  r = Ctl(Args({"backup", backups, "--name", "Rack 02", "--name", "Rack 5"}, RollCall()));
  EXPECT_EQ(r.exitCode, 1);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_NE(lines[0].find("\tnew\t"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "Rack 5\t\tfailed\tDevice Rack 5 not does not exist on network");
  for (const auto& usage : std::vector<std::vector<std::string>>{
           {"backup"}, {"backup", backups, "--jobs", "0"}, {"backup", backups, "--host", "127.0.0.1"}}) {
    EXPECT_EQ(Ctl(usage).exitCode, 2) << usage.back();
  }
}

}  // namespace
