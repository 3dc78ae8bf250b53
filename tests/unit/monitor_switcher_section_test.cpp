// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/monitor_switcher_section.h"

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/text_cursor.h"

namespace {

using Section = CMonitorSwitcherSection;

// An inactive controller with the padding Write gives it: 5 columns for the active flag, 10 for
// the mode, 20 each for name and address, 10 for the port. The auto-connect field at the end is
// empty when off.
const std::string kDefaultController =
    "CONTROLLER,NO   ,IP        ,                    ,0.0.0.0             ,0         ,";

// Builds the line of an inactive channel without routes. The twelve blank fields are four routes
// of three texts (in, out, level), each four columns wide. The fixed 0 before the number limits n
// to one digit.
std::string DefaultChannel(int n) {
  return "CHANNEL0" + std::to_string(n) + " ,NO   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
}

// A section body (what follows the header line) with the given controller
// line and channel lines.
std::string Body(const std::string& controller, const std::vector<std::string>& channels) {
  std::string body =
      "#  The data is made up from the folowing fields.\r\n#\r\n" + controller + "\r\n\r\n#\r\n#CHANNEL #\r\n";
  for (const auto& line : channels) body += line + "\r\n";
  return body;
}

std::vector<std::string> DefaultChannels() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 8; ++n) lines.push_back(DefaultChannel(n));
  return lines;
}

// Gathers the controller settings, which the section hands out through three getters, into one
// value, so that a single comparison covers them all and a failing case is reported as a whole.
struct Controller {
  int32_t active, connectMode;
  std::string networkName, ipAddress;
  int32_t port, autoConnect;
  bool operator==(const Controller&) const = default;
};

Controller ControllerOf(const Section& s) {
  Controller c{};
  c.active = s.GetControllerActive();
  c.autoConnect = s.GetControllerAutoConnect();
  s.GetController(c.connectMode, c.networkName, c.ipAddress, c.port);
  return c;
}

// An index that is out of range fails the running test here, and the caller then gets a default
// channel.
Section::Channel ChannelOf(const Section& s, int index) {
  Section::Channel channel;
  EXPECT_TRUE(s.GetChannel(index, channel));
  return channel;
}

// Splits the written section into lines without their line ends, so tests can address a line by
// index: 29 is the controller, 37 to 44 are the channels. It relies on Write ending its last line
// with a line end too.
std::vector<std::string> WrittenLines(const Section& s) {
  std::string text;
  s.Write(text);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Reads a body into a section whose controller was changed beforehand, so a value that the read
// fails to reset shows up. If rest is given, it receives the text from where the cursor stopped.
Section Read(const std::string& body, std::string* rest = nullptr) {
  Section section;
  section.SetController(1, 1, "OLD", "1.2.3.4", 9, 1);  // a read starts from the defaults
  CTextCursor cursor(body);
  section.Read(cursor);
  if (rest) *rest = cursor.Text().substr(cursor.Tell());
  return section;
}

TEST(MonitorSwitcherSectionTest, DefaultStateWritesFixedLinesAndReadsBackToDefaults) {
  const Section section;
  const auto lines = WrittenLines(section);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[0], "#");
  EXPECT_EQ(lines[1], "[MONITOR_SWITCHER_DEFINTIONS_START]");
  EXPECT_EQ(lines[28],
            "#---------,-----,----------,--------------------,--------------------,----------,--------------------|");
  EXPECT_EQ(lines[29], kDefaultController);
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[36], "#---------,-----,----,----,----,----,----,----,----,----,----,----,----,----");
  EXPECT_EQ(lines[37], DefaultChannel(1));
  EXPECT_EQ(lines[44], DefaultChannel(8));

  std::string text;
  section.Write(text);
  std::string rest;
  // Another section is appended to see where the reading stops. The # line before its header is
  // consumed as well, so the rest begins at the bracket.
  const Section back = Read(text.substr(text.find("]\r\n") + 3) + "#\r\n[MISC_START]\r\n", &rest);
  // The same texts and flags; only the level values of the empty routes
  // become -1 once read.
  EXPECT_EQ(WrittenLines(back), lines);
  EXPECT_EQ(ControllerOf(back), ControllerOf(section));
  EXPECT_EQ(ChannelOf(back, 0).routes[0].levValue, -1);
  EXPECT_EQ(rest, "[MISC_START]\r\n");
}

TEST(MonitorSwitcherSectionTest, ControllerLinesWriteAndReadBack) {
  Section section;
  // The empty address is written as 20 spaces and reads back as empty. The padding matters: in the
  // table below, an address field with no characters at all makes the line unreadable.
  section.SetController(1, 1, "WALL1", "", 5000, 1);
  EXPECT_EQ(WrittenLines(section)[29],
            "CONTROLLER,YES  ,NMS       ,WALL1               ,                    ,5000      ,X");
  std::string text;
  section.Write(text);
  EXPECT_EQ(ControllerOf(Read(text.substr(text.find("]\r\n") + 3))), (Controller{1, 1, "WALL1", "", 5000, 1}));

  section.SetController(1, 2, "W", "127.0.0.2", 80, 0);
  EXPECT_EQ(WrittenLines(section)[29],
            "CONTROLLER,YES  ,IP        ,W                   ,127.0.0.2           ,80        ,");
  text.clear();
  section.Write(text);
  EXPECT_EQ(ControllerOf(Read(text.substr(text.find("]\r\n") + 3))), (Controller{1, 2, "W", "127.0.0.2", 80, 0}));
}

TEST(MonitorSwitcherSectionTest, ControllerReadTable) {
  struct Case {
    const char* name;
    std::string line;
    Controller expected;
  };
  const Controller defaults{0, 2, "", "0.0.0.0", 0, 0};
  // An unreadable field costs the whole line, so those cases expect the defaults and not a mix.
  // The name may fill its 20 columns; 21 characters are too many. An inactive controller reads as
  // mode 2 even if its line says NMS, but its other fields are kept.
  const Case cases[] = {
      {"InactiveIsAlwaysIp",
       "CONTROLLER,NO   ,NMS       ,N                   ,127.0.0.3           ,7         ,X",
       {0, 2, "N", "127.0.0.3", 7, 1}},
      {"InnerSpacesOfTheNameAreLost",
       "CONTROLLER,YES  ,NMS       ,MY WALL 2           ,127.0.0.3           ,7         ,",
       {1, 1, "MYWALL2", "127.0.0.3", 7, 0}},
      {"NameOfTwentyOneCharactersLeavesDefaults",
       "CONTROLLER,YES  ,NMS       ,ABCDEFGHIJKLMNOPQRSTU,127.0.0.3           ,7         ,X", defaults},
      {"ActiveInLowerCaseIsUnreadable",
       "CONTROLLER,yes  ,NMS       ,N                   ,127.0.0.3           ,7         ,X", defaults},
      {"UnknownModeOfActiveControllerReadsAsNms",
       "CONTROLLER,YES  ,PIN       ,N,127.0.0.3,7,X",
       {1, 1, "N", "127.0.0.3", 7, 1}},
      {"AutoConnectNeedsExactlyOneX", "CONTROLLER,YES  ,IP        ,N,127.0.0.3,7,X X", {1, 2, "N", "127.0.0.3", 7, 0}},
      {"NegativePort", "CONTROLLER,YES  ,IP,N,127.0.0.3,-1,", {1, 2, "N", "127.0.0.3", -1, 0}},
      {"EmptyIpFieldUnreadable", "CONTROLLER,YES  ,IP,N,,7,", defaults},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ControllerOf(Read(Body(c.line, DefaultChannels()))), c.expected) << c.name;
  }
}

TEST(MonitorSwitcherSectionTest, ANetworkNameReadAcrossALineEndIsWrittenOnOneLine) {
  const Section section =
      Read(Body("CONTROLLER,YES  ,NMS       ,WA\r\nLL,127.0.0.3           ,7         ,X", DefaultChannels()));
  std::string name, ip;
  int32_t mode = 0, port = 0;
  section.GetController(mode, name, ip, port);
  // The cursor's text has plain line feeds, so the name holds one character between the two
  // halves. Write turns it into a space, because a line break would split the controller line in
  // two.
  ASSERT_EQ(name, "WA\nLL");
  EXPECT_EQ(WrittenLines(section)[29],
            "CONTROLLER,YES  ,NMS       ,WA LL               ,127.0.0.3           ,7         ,X");
}

// Channel 2 has a valid line here, yet it must not be read after a controller line that failed.
// The cursor goes back to the controller line.
TEST(MonitorSwitcherSectionTest, AnUnreadableControllerLineKeepsTheWholeSectionAtDefaults) {
  auto channels = DefaultChannels();
  channels[1] = "CHANNEL02 ,YES  ,12  ,140 ,1   ,13  ,141 ,2   ,    ,    ,    ,    ,    ,    ";
  std::string rest;
  const std::string body =
      Body("CONTROLLER,YES  ,NMS       ,ABCDEFGHIJKLMNOPQRSTUVWXYZ,127.0.0.3           ,7         ,X", channels);
  EXPECT_EQ(Read(body, &rest), Section());
  EXPECT_EQ(rest, body.substr(body.find("CONTROLLER")));
}

// The fields after the active flag come in groups of in, out and level: first program video, then
// program audio. Channel numbers start at 1 in the file and at 0 in the code, so CHANNEL02 is
// index 1.
TEST(MonitorSwitcherSectionTest, ChannelLineSetsTextsAndValues) {
  auto channels = DefaultChannels();
  channels[1] = "CHANNEL02 ,YES  ,12  ,140 ,1   ,13  ,141 ,2   ,    ,    ,    ,    ,    ,    ";
  const Section section = Read(Body(kDefaultController, channels));
  const Section::Channel channel = ChannelOf(section, 1);
  EXPECT_EQ(channel.active, 1);
  const auto& pgmVideo = channel.routes[Section::kPgmVideo];
  EXPECT_EQ(pgmVideo.inText, "12");
  EXPECT_EQ(pgmVideo.outText, "140");
  EXPECT_EQ(pgmVideo.levText, "1");
  EXPECT_EQ(pgmVideo.inValue, 12);
  EXPECT_EQ(pgmVideo.outValue, 140);
  EXPECT_EQ(pgmVideo.levValue, 1);
  const auto& pgmAudio = channel.routes[Section::kPgmAudio];
  EXPECT_EQ(pgmAudio.inValue, 13);
  EXPECT_EQ(pgmAudio.outValue, 141);
  EXPECT_EQ(pgmAudio.levValue, 2);
  for (int r : {Section::kPstVideo, Section::kPstAudio}) {
    const auto& route = channel.routes[static_cast<size_t>(r)];
    EXPECT_EQ(route.inText, "");
    EXPECT_EQ(route.inValue, -1);
    EXPECT_EQ(route.outValue, -1);
    EXPECT_EQ(route.levValue, -1);  // read: an empty level becomes -1
  }
  EXPECT_EQ(ChannelOf(section, 0).routes[0].levValue, -1);
  EXPECT_EQ(ChannelOf(Section(), 0).routes[0].levValue, 0);  // never read
}

TEST(MonitorSwitcherSectionTest, ChannelReadTable) {
  // One list of channel lines with the active flag expected for each channel. sectionConsumed
  // tells whether eight lines were accepted, which decides where the cursor ends up.
  struct Case {
    const char* name;
    std::vector<std::string> channelLines;
    std::vector<int> expectedActive;  // channels 1..8
    bool sectionConsumed;
  };
  const std::string tail = ",    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
  // Builds a channel line without routes around the given active field, which is inserted as it
  // stands so that cases can vary its width and white space.
  auto active = [&](int n, const std::string& activeField) {
    return "CHANNEL0" + std::to_string(n) + " ," + activeField + tail;
  };
  // In the first case only fields with the letters NO side by side turn a channel off: YESNO gives
  // 0, while five spaces, "N O" and S give 1. In the second the last line for a channel wins, and
  // repeats count towards the eight, so channels 4 to 8 keep their default. A line that fails in a
  // route still sets its channel's active flag, but the lines after it are not read.
  const Case cases[] = {
      {"AllEightInFileOrder",
       {active(1, "YES  "), active(2, "NO   "), active(3, "     "), active(4, "N O  "), active(5, "YESNO"),
        active(6, "YES"), active(7, "NO"), active(8, "S")},
       {1, 0, 1, 1, 0, 1, 0, 1},
       true},
      {"AnyOrderAndRepeatsCount",
       {active(3, "YES  "), active(1, "YES  "), active(3, "NO   "), active(2, "YES  "), active(2, "YES  "),
        active(2, "YES  "), active(2, "YES  "), active(2, "YES  ")},
       {1, 1, 0, 0, 0, 0, 0, 0},
       true},
      {"ChannelNineEndsTheReading",
       {active(1, "YES  "), active(9, "YES  "), active(3, "YES  ")},
       {1, 0, 0, 0, 0, 0, 0, 0},
       false},
      {"FiveDigitRouteEndsTheReading",
       {active(1, "YES  "), "CHANNEL02 ,YES  ,12345,1 ,1   " + tail.substr(15), active(3, "YES  ")},
       {1, 1, 0, 0, 0, 0, 0, 0},
       false},
      {"MissingRouteEndsTheReading",
       {active(1, "YES  "), "CHANNEL02 ,YES  ,1,2,3", active(3, "YES  ")},
       {1, 1, 0, 0, 0, 0, 0, 0},
       false},
      // White space may come before ACTIVE; it swallows an ACTIVE of spaces only.
      {"WhiteSpaceBeforeActive",
       {active(1, "\tYES "), active(2, "  YES  "), active(3, "\t "), active(4, "  NO"), active(5, " "),
        active(6, "       "), active(7, "\t\tNO "), active(8, "\r\n YES")},
       {1, 1, 1, 0, 1, 1, 0, 1},
       true},
      {"WhiteSpaceWithoutActiveEndsTheReading",
       {active(1, "YES  "), active(2, "\t"), active(3, "YES  ")},
       {1, 0, 0, 0, 0, 0, 0, 0},
       false},
      {"LastCommaOptional",
       {active(1, "YES  "), active(2, "YES  ") + ",", active(3, "YES  ")},
       {1, 1, 1, 0, 0, 0, 0, 0},
       false},
  };
  for (const Case& c : cases) {
    std::string rest;
    // The next section's header follows, so a read that takes all eight lines has a definite place
    // to stop.
    const std::string body = Body(kDefaultController, c.channelLines) + "#\r\n[MISC_START]";
    const Section section = Read(body, &rest);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ChannelOf(section, n).active, c.expectedActive[n]) << c.name << " " << n;
    // Fewer than eight accepted lines send the frame back to the section's start.
    EXPECT_EQ(rest, c.sectionConsumed ? "[MISC_START]" : body.substr(body.find("CONTROLLER"))) << c.name;
  }
}

// Matching goes from left to right and keeps what it has. The first route is complete with level
// 3; the five digits then stop the line, so the second route stays empty and later fields are not
// looked at.
TEST(MonitorSwitcherSectionTest, FiveDigitRouteKeepsTheRoutesMatchedBeforeIt) {
  const std::string line = "CHANNEL01 ,YES  ,1   ,2   ,3   ,12345,5   ,6   ,    ,    ,    ,    ,    ,    ";
  const Section::Channel channel = ChannelOf(Read(Body(kDefaultController, {line})), 0);
  EXPECT_EQ(channel.active, 1);
  EXPECT_EQ(channel.routes[0].levText, "3");
  EXPECT_EQ(channel.routes[1].inText, "");
}

// The numbers passed in do not count: SetChannel works them out from the texts. The 99 beside "12"
// becomes 12, the 99 beside an empty out text becomes -1, and "x" gives level 0. "7a" gives 7, its
// leading digits.
TEST(MonitorSwitcherSectionTest, SetChannelDerivesValuesAndWritesTextsWhole) {
  Section section;
  Section::Channel channel;
  channel.active = 1;
  channel.routes[0] = {"12", "", "x", 99, 99, 99};
  channel.routes[3] = {"-3", "7a", "12345", 0, 0, 0};
  EXPECT_TRUE(section.SetChannel(7, channel));
  const Section::Channel stored = ChannelOf(section, 7);
  EXPECT_EQ(stored.routes[0].inValue, 12);
  EXPECT_EQ(stored.routes[0].outValue, -1);
  EXPECT_EQ(stored.routes[0].levValue, 0);
  EXPECT_EQ(stored.routes[3].inValue, -3);
  EXPECT_EQ(stored.routes[3].outValue, 7);
  EXPECT_EQ(stored.routes[3].levValue, 12345);
  // Short texts are padded to four columns, and longer ones are not cut, so 12345 makes the last
  // field one column wider.
  EXPECT_EQ(WrittenLines(section)[44], "CHANNEL08 ,YES  ,12  ,    ,x   ,    ,    ,    ,    ,    ,    ,-3  ,7a  ,12345");

  EXPECT_FALSE(section.SetChannel(8, channel));
  EXPECT_FALSE(section.SetChannel(-1, channel));
  // The value 5 is one that no valid read of this section would give, so it shows that a refused
  // GetChannel leaves the caller's channel alone.
  Section::Channel untouched;
  untouched.active = 5;
  EXPECT_FALSE(section.GetChannel(8, untouched));
  EXPECT_EQ(untouched.active, 5);
}

TEST(MonitorSwitcherSectionTest, SerializesControllerThenChannelsWithTextsBeforeValues) {
  Section section;
  section.SetController(1, 1, "N", "I", 0x11, 1);
  Section::Channel channel;
  channel.active = 1;
  channel.routes[0] = {"5", "6", "7", 0, 0, 0};
  section.SetChannel(0, channel);
  CArchive out = CArchive::ForStoring();
  section.Serialize(out);
  // Integers take four bytes with the lowest first, and strings a length byte and their
  // characters. The controller therefore needs 4 + 4 + 2 + 2 + 4 + 4 = 20 bytes, and the channel's
  // active flag and first route 4 + 6 + 12 = 22. The lengths are passed explicitly because the
  // literals contain zero bytes, which would otherwise end the string.
  const std::string expectedStart =
      std::string("\x01\0\0\0\x01\0\0\0\x01N\x01I\x11\0\0\0\x01\0\0\0", 20) + std::string(
                                                                                  "\x01\0\0\0\x01"
                                                                                  "5\x01"
                                                                                  "6\x01"
                                                                                  "7\x05\0\0\0\x06\0\0\0\x07\0\0\0",
                                                                                  22);
  EXPECT_EQ(out.Bytes().substr(0, expectedStart.size()), expectedStart);

  Section loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded, section);
}

// Assignment keeps the target's storage, so check both ways between a new
// section and one with every kind of field changed.
TEST(MonitorSwitcherSectionTest, AssignmentMakesEqualSectionsBothWays) {
  Section changed;
  changed.SetController(1, 1, "name", "10.0.0.1", 5, 1);
  Section::Channel channel;
  channel.active = 1;
  // The zeros are placeholders, as SetChannel derives the numbers from the texts.
  for (auto& route : channel.routes) route = {"12", "7a", "3", 0, 0, 0};
  for (int c = 0; c < Section::kChannelCount; ++c) changed.SetChannel(c, channel);

  const Section blank;
  // The same target takes the filled section and then the blank one. The second step shows that
  // texts and numbers left from the first do not linger.
  Section target = blank;
  target = changed;
  EXPECT_EQ(target, changed);
  target = blank;
  EXPECT_EQ(target, blank);
}

}  // namespace
