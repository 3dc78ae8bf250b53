// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/device_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "functions/choice_list.h"
#include "net/roll_call_message.h"
#include "platform/udp_socket.h"
#include "scoped_env.h"
#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Tests the list of devices built from roll-call answers and the small file that keeps the
// broadcast address. Answer builds the datagrams, which reach a directory either directly through
// ProcessAnswer or over loopback UDP, where a ScriptedResponder waits on its own thread for the
// request and then sends its script. A loopback test builds the responder first, since the
// directory needs its port. Several roll-call tests measure elapsed time, so their delays, window
// and quiet gap have to be changed together.
std::vector<uint8_t> Answer(const std::string& name, uint32_t port, uint16_t type = 2, uint16_t family = 2,
                            const std::string& address = "127.0.0.1", const std::string& model = "M1") {
  // The layout in 146 zeroed bytes: family at 78 and type at 80 as 16-bit numbers, model at 82,
  // address at 102, port at 122 as 32 bits, name at 126. The three texts have 20 bytes each, and
  // what a short one leaves over stays zero.
  std::vector<uint8_t> a(146, 0);
  a[78] = static_cast<uint8_t>(family >> 8);
  a[79] = static_cast<uint8_t>(family);
  a[80] = static_cast<uint8_t>(type >> 8);
  a[81] = static_cast<uint8_t>(type);
  std::memcpy(&a[82], model.data(), std::min<size_t>(model.size(), 20));
  std::memcpy(&a[102], address.data(), std::min<size_t>(address.size(), 20));
  // Most significant byte first: port 5580 is 0x15CC, so bytes 122 to 125 become 00 00 15 CC.
  for (int i = 0; i < 4; ++i) a[122 + i] = static_cast<uint8_t>(port >> (24 - 8 * i));
  std::memcpy(&a[126], name.data(), std::min<size_t>(name.size(), 20));
  return a;
}

// Cut to 145 bytes, an answer lacks just the last byte of its name field, which runs from 126 to
// 145.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// A directory whose networking file lives in folders of its own, never the
// shared test configuration.
struct NetworkingFileTest : ::testing::Test {
  std::string configFolder = test_support::MakeTempDir();
  std::string programFolder = test_support::MakeTempDir();
  CDeviceDirectory directory;
  void SetUp() override { directory.SetNetworkingFileFolders(configFolder, programFolder); }
};

TEST_F(NetworkingFileTest, SavedAddressIsWrittenExactlyAndReadBack) {
  directory.SaveNetworkingFile("10.1.255.255");
  EXPECT_EQ(directory.GetBroadcastAddress(), "10.1.255.255");
  EXPECT_EQ(test_support::ReadFile(configFolder + "/varnel.ini"), "[NETWORKING]\r\n\r\nFILE_FORMAT:   @10.1.255.255");

  // A second object knows nothing of the save, so the address can only come from the file.
  CDeviceDirectory fresh;
  fresh.SetNetworkingFileFolders(configFolder, programFolder);
  fresh.ReadNetworkingFile();
  EXPECT_EQ(fresh.GetBroadcastAddress(), "10.1.255.255");
}

TEST_F(NetworkingFileTest, MissingFileGivesTheAllOnesBroadcast) {
  // Starts from another address, so the all-ones result must come from the read itself.
  directory.UseBroadcastAddress("127.0.0.1");
  directory.ReadNetworkingFile();
  EXPECT_EQ(directory.GetBroadcastAddress(), "255.255.255.255");
}

// The user's file, then each site folder's, then the program folder's: the
// first one there wins.
TEST_F(NetworkingFileTest, TheUsersFileWinsThenTheSitesThenTheProgramFolders) {
  const std::string siteOne = test_support::MakeTempDir(), siteTwo = test_support::MakeTempDir();
  // The relative entry in the middle must not end the search: the third case is found only if the
  // folder after it is still tried.
  test_support::ScopedEnv dirs("XDG_CONFIG_DIRS", (siteOne + ":relative:" + siteTwo).c_str());
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // folder, address
    const char* address;
  } cases[] = {
      {"all four",
       {{configFolder, "10.1.0.255"}, {siteOne, "10.2.0.255"}, {siteTwo, "10.3.0.255"}, {programFolder, "10.4.0.255"}},
       "10.1.0.255"},
      {"the sites and the program's",
       {{siteOne, "10.2.0.255"}, {siteTwo, "10.3.0.255"}, {programFolder, "10.4.0.255"}},
       "10.2.0.255"},
      {"the second site and the program's", {{siteTwo, "10.3.0.255"}, {programFolder, "10.4.0.255"}}, "10.3.0.255"},
      {"the program's only", {{programFolder, "10.4.0.255"}}, "10.4.0.255"},
      {"none", {}, "255.255.255.255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folders are shared by the whole table, so each case first clears both places where a
    // file may lie. Removing a file that is not there is no error.
    for (const std::string& folder : {configFolder, siteOne, siteTwo, programFolder}) {
      std::filesystem::create_directories(folder + "/varnel");
      std::filesystem::remove(folder + "/varnel/varnel.ini");
      std::filesystem::remove(folder + "/varnel.ini");
    }
    for (const auto& [folder, address] : c.files) {
      // Site folders hold the file in their varnel/ subfolder.
      const bool site = folder == siteOne || folder == siteTwo;
      test_support::WriteFile(folder + (site ? "/varnel/varnel.ini" : "/varnel.ini"),
                              "[NETWORKING]\r\n\r\nFILE_FORMAT:   @" + address);
    }
    directory.ReadNetworkingFile();
    EXPECT_EQ(directory.GetBroadcastAddress(), c.address);
  }
  // Saving writes the user's own file, never a site's.
  directory.SaveNetworkingFile("10.5.0.255");
  EXPECT_EQ(test_support::ReadFile(configFolder + "/varnel.ini"), "[NETWORKING]\r\n\r\nFILE_FORMAT:   @10.5.0.255");
  EXPECT_FALSE(std::filesystem::exists(siteOne + "/varnel/varnel.ini"));
}

TEST_F(NetworkingFileTest, ReadingFollowsThePattern) {
  // The longest address taken: 249 characters are kept whole, one more gives the all-ones address.
  const std::string long249(249, '9');
  struct Case {
    std::string text;
    std::string address;
  } cases[] = {
      {"[NETWORKING]\n\nFILE_FORMAT:   @10.1.2.255\n", "10.1.2.255"},  // LF only
      {"[NETWORKING]FILE_FORMAT:@10.1.2.3", "10.1.2.3"},               // no white space at all
      {"[NETWORKING] \t\r\n FILE_FORMAT: \n @  10.1.2.4 trailing", "10.1.2.4"},
      {"[NETWORKING]\r\n\r\nFILE_FORMAT:   @" + long249, long249},
      {"[NETWORKING]\r\n\r\nFILE_FORMAT:   @" + long249 + "9", "255.255.255.255"},  // too long to be an address
      {"[NETWORKING]\r\n\r\nFILE_FORMAT:   @", "255.255.255.255"},
      {" [NETWORKING]\r\n\r\nFILE_FORMAT:   @10.1.2.5", "255.255.255.255"},
      {"[networking]\r\n\r\nFILE_FORMAT:   @10.1.2.6", "255.255.255.255"},
      {"[NETWORKING]\r\n\r\nADDRESS:   @10.1.2.7", "255.255.255.255"},
      {"[NETWORKING]\r\n\r\nFILE_FORMAT:   10.1.2.8", "255.255.255.255"},
      {"", "255.255.255.255"},
  };
  for (const Case& c : cases) {
    test_support::WriteFile(configFolder + "/varnel.ini", c.text);
    // No case expects this text, so a read that left the address alone would fail.
    directory.UseBroadcastAddress("unchanged");
    directory.ReadNetworkingFile();
    EXPECT_EQ(directory.GetBroadcastAddress(), c.address) << c.text;
  }
}

TEST(DeviceDirectory, TypeAndFamilyTexts) {
  EXPECT_EQ(CDeviceDirectory::TypeName(1), "Controller");
  EXPECT_EQ(CDeviceDirectory::TypeName(2), "Panel");
  // Only the low byte decides the type: 0x0102 has the low byte 2 and is a panel.
  EXPECT_EQ(CDeviceDirectory::TypeName(0x0102), "Panel");
  EXPECT_EQ(CDeviceDirectory::TypeName(3), "Signal Processor");
  EXPECT_EQ(CDeviceDirectory::TypeName(7), "Unknown device type 7");
  EXPECT_EQ(CDeviceDirectory::TypeName(0), "Unknown device type 0");
  EXPECT_EQ(CDeviceDirectory::TypeName(255), "Unknown device type 255");
  EXPECT_EQ(CDeviceDirectory::FamilyName(1), "Router");
  EXPECT_EQ(CDeviceDirectory::FamilyName(2), "Master Control");
  EXPECT_EQ(CDeviceDirectory::FamilyName(3), "Machine Control");
  EXPECT_EQ(CDeviceDirectory::FamilyName(4), "Miscellaneous");
  // The family is compared as a whole number, unlike the type, so 0x0102 is unknown although its
  // low byte is 2.
  for (int other : {0, 5, 0x0102, -1}) EXPECT_EQ(CDeviceDirectory::FamilyName(other), "Device Family Unknown");
}

TEST(DeviceDirectory, AnswersAreStoredByTheRollCallRules) {
  CDeviceDirectory d;
  // The steps run in order on one directory, so each outcome depends on what was stored before.
  // The four stored answers take slots 0 to 3.
  struct Step {
    std::vector<uint8_t> bytes;
    bool stored;
  } steps[] = {
      {Answer("Alpha", 5580, 0x0002, 2, "10.0.0.1", "MC-1"), true},
      {Answer("Alpha", 6000), false},         // same name: the first stays
      {Answer("alpha", 6001, 0x0102), true},  // letter case makes another name
      {Answer("Ghost", 0xFFFFFFFFu), false},  // describes no device
      {Answer("", 7000, 1), true},            // an empty name is stored ...
      {Answer("", 7001, 1), true},            // ... and never found, so again
      {Cut(Answer("Short", 1), 145), false},
  };
  for (auto& s : steps) EXPECT_EQ(d.ProcessAnswer(s.bytes.data(), s.bytes.size()), s.stored);
  EXPECT_EQ(d.GetDeviceCount(), 4);

  EXPECT_EQ(d.FindDevice("Alpha"), 0);
  EXPECT_EQ(d.FindDevice("alpha"), 1);
  EXPECT_EQ(d.FindDevice("ALPHA"), -1);
  EXPECT_EQ(d.FindDevice(""), -1);
  EXPECT_EQ(d.FindDevice("Ghost"), -1);

  EXPECT_EQ(d.AddressOf("Alpha"), "10.0.0.1");
  EXPECT_EQ(d.PortOf("Alpha"), 5580);
  EXPECT_EQ(d.ModelOf("Alpha"), "MC-1");
  // This answer carried type 0x0102; the directory gives back the low byte alone.
  EXPECT_EQ(d.TypeOf("alpha"), 2);
  EXPECT_EQ(d.FamilyOf("Alpha"), 2);
  // A name that is not stored gives empty text, or -1 for port and family, but 255 for the type.
  EXPECT_EQ(d.AddressOf("Nobody"), "");
  EXPECT_EQ(d.PortOf("Nobody"), -1);
  EXPECT_EQ(d.FamilyOf("Nobody"), -1);
  EXPECT_EQ(d.TypeOf("Nobody"), 255);
  EXPECT_EQ(d.ModelOf("Nobody"), "");

  EXPECT_EQ(d.DeviceName(1), "alpha");
  EXPECT_EQ(d.DevicePort(3), 7001);
  EXPECT_EQ(d.DevicePort(50), 0);  // a slot in its initial state
  // 99 and -1 lie outside the table, so they give -1 and not the 0 of an unused slot.
  EXPECT_EQ(d.DevicePort(99), -1);
  EXPECT_EQ(d.DevicePort(-1), -1);
  EXPECT_EQ(d.DeviceName(99), "");
  EXPECT_EQ(d.DeviceAddress(-1), "");
}

TEST(DeviceDirectory, KeepsAtMostNinetyNineDevices) {
  CDeviceDirectory d;
  // The names all differ, so it is the limit and not the rule on equal names that stops the count.
  // Device 0 to Device 98 fill the slots, and later answers do not push them out.
  for (int i = 0; i < 150; ++i) {
    const auto a = Answer("Device " + std::to_string(i), 1000 + static_cast<uint32_t>(i));
    d.ProcessAnswer(a.data(), a.size());
  }
  EXPECT_EQ(d.GetDeviceCount(), 99);
  EXPECT_EQ(d.FindDevice("Device 98"), 98);
  EXPECT_EQ(d.FindDevice("Device 99"), -1);
}

// Answers a roll call on 127.0.0.1 with datagrams sent at given moments
// after the request, then stops.
class ScriptedResponder {
 public:
  struct Datagram {
    int delayMs;
    std::vector<uint8_t> bytes;
  };
  explicit ScriptedResponder(std::vector<Datagram> script) : m_script(std::move(script)) {
    // Port 0 lets the system choose a free port, which Port() then reports. The socket is open
    // before the thread starts, so a request sent right after construction is not lost.
    EXPECT_TRUE(m_socket.Open("127.0.0.1", 0));
    // Started in the body, when every member is built: Run uses m_script, which is declared after
    // m_thread.
    m_thread = std::thread([this] { Run(); });
  }
  ~ScriptedResponder() { Stop(); }
  int Port() const { return m_socket.LocalPort(); }
  // The request it received; stops it first, since its thread writes it.
  const std::vector<uint8_t>& Request() {
    // This also cuts off a script that is still running, so ask for the request only after the
    // roll call has returned.
    Stop();
    return m_request;
  }

 private:
  void Run() {
    uint8_t buffer[512];
    std::string sender;
    int senderPort = 0;
    // The deadline of five seconds ends the thread even if no request ever comes, and Stop can end
    // the wait sooner.
    const auto r = m_socket.ReceiveFrom(buffer, sizeof buffer, steady_clock::now() + std::chrono::seconds(5), &m_stop,
                                        &sender, &senderPort);
    if (!r.Ok()) return;
    m_request.assign(buffer, buffer + r.bytes);
    const auto start = steady_clock::now();
    // The delays all count from the one start time, so a script has to list them in rising order;
    // an entry with a smaller delay than the one before it goes out at once.
    for (const Datagram& d : m_script) {
      // Sleeps in short slices so that a cancel is noticed soon; a datagram may therefore leave a
      // few milliseconds late.
      while (!m_stop.IsCancelled() && steady_clock::now() < start + milliseconds(d.delayMs)) {
        std::this_thread::sleep_for(milliseconds(5));
      }
      if (m_stop.IsCancelled()) return;
      m_socket.SendTo(sender, senderPort, d.bytes.data(), d.bytes.size());
    }
  }

  // Runs from Request and again from the destructor; the joinable check lets the second call pass.
  // The thread must be joined before the members it uses are destroyed.
  void Stop() {
    m_stop.Cancel();
    if (m_thread.joinable()) m_thread.join();
  }

  CUdpSocket m_socket;
  CCancelFlag m_stop;
  std::thread m_thread;
  std::vector<Datagram> m_script;
  std::vector<uint8_t> m_request;
};

// The window limits the wait for a first answer. The last setting is the quiet gap of 300 ms,
// which ends the roll call once something has arrived.
CDeviceDirectory LoopbackDirectory(int port, int windowMs = 3000) {
  CDeviceDirectory d;
  d.UseBroadcastAddress("127.0.0.1");
  d.SetRollCallSettings({port, windowMs, 300});
  return d;
}

TEST(DeviceDirectoryRollCall, CollectsEveryAnswerUntilAQuietGap) {
  ScriptedResponder responder({
      {50, Answer("First", 5580)},
      {60, std::vector<uint8_t>(100, 1)},  // too short: read and dropped
      {150, Answer("Second", 5581, 1)},
      {350, Answer("Third", 5582, 0x0102)},  // 200 ms after the last: still in time
      {1200, Answer("Late", 5583)},          // after a quiet gap of 300 ms: the roll call is over
  });
  CDeviceDirectory d = LoopbackDirectory(responder.Port());
  const auto start = steady_clock::now();
  EXPECT_EQ(d.RollCall(), 3);
  const auto took = steady_clock::now() - start;
  // The third answer comes at about 350 ms and the gap of 300 ms after it runs out near 650 ms,
  // between the two bounds and well before the late answer at 1200 ms.
  EXPECT_LT(took, milliseconds(1100));
  EXPECT_GE(took, milliseconds(600));
  EXPECT_EQ(d.FindDevice("Third"), 2);
  EXPECT_EQ(d.FindDevice("Late"), -1);
  EXPECT_EQ(d.LastRollCallError(), "");

  const auto expected = roll_call::BuildRequest();
  EXPECT_EQ(responder.Request(), std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST(DeviceDirectoryRollCall, FillPanelListListsPanelsOnly) {
  ScriptedResponder responder({
      {20, Answer("Panel B", 1)},
      {30, Answer("Router", 2, 1, 1)},
      {40, Answer("Panel A", 3, 0x0102)},
  });
  CDeviceDirectory d = LoopbackDirectory(responder.Port());
  CChoiceList list;
  list.Add("stale");
  // No roll call was run before this, so FillPanelList has to send its own.
  EXPECT_TRUE(d.FillPanelList(list));
  // The order is that of arrival, not of the alphabet, and the stale entry is gone. The router is
  // left out here but still counts among the three devices of the directory.
  EXPECT_EQ(list.items, (std::vector<std::string>{"Panel B", "Panel A"}));
  EXPECT_EQ(d.GetDeviceCount(), 3);
}

TEST(DeviceDirectoryRollCall, NoAnswerEndsWithTheWindowAndEmptiesTheList) {
  ScriptedResponder responder({});
  CDeviceDirectory d = LoopbackDirectory(responder.Port(), 400);
  const auto a = Answer("Old", 1);
  d.ProcessAnswer(a.data(), a.size());
  const auto start = steady_clock::now();
  EXPECT_EQ(d.RollCall(), 0);
  // The whole window of 400 ms has to pass: with no answer yet, the shorter quiet gap does not end
  // the wait.
  EXPECT_GE(steady_clock::now() - start, milliseconds(390));
  EXPECT_EQ(d.FindDevice("Old"), -1);
  std::vector<std::string> names{"stale"};
  // The responder serves a single request and is done, so this second roll call is unanswered too.
  // The list is emptied even though the result is false.
  EXPECT_FALSE(d.FillPanelList(names));
  EXPECT_TRUE(names.empty());
}

TEST(DeviceDirectoryRollCall, CancelEndsTheWaitQuickly) {
  ScriptedResponder responder({});
  CDeviceDirectory d = LoopbackDirectory(responder.Port(), 3000);
  CCancelFlag cancel;
  std::thread canceller([&] {
    std::this_thread::sleep_for(milliseconds(100));
    cancel.Cancel();
  });
  const auto start = steady_clock::now();
  EXPECT_EQ(d.RollCall(&cancel), 0);
  // The cancel comes after about 100 ms, so ending before 400 ms cannot be the work of the 3000 ms
  // window.
  EXPECT_LT(steady_clock::now() - start, milliseconds(400));
  // The thread refers to cancel, so it has to end before that goes out of scope.
  canceller.join();
}

TEST(DeviceDirectoryRollCall, AnUnusableBroadcastAddressGivesAnEmptyList) {
  CDeviceDirectory d;
  d.UseBroadcastAddress("not an address");
  EXPECT_EQ(d.RollCall(), 0);
  // A count of 0 is also what an unanswered roll call gives; the error text tells the two apart.
  EXPECT_NE(d.LastRollCallError(), "");
}

}  // namespace
