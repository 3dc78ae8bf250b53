// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/monitor_switcher_section.h"

#include <algorithm>

#include "config/config_headers.h"
#include "config/config_scan.h"
#include "config/config_text.h"
#include "platform/archive.h"
#include "platform/text_copy.h"

namespace {

// From the line before the header line to the separator above the controller line.
constexpr std::string_view kControllerOpeningLines[] = {
    "#",
    config_headers::kMonitorSwitcher,
    "#  The data is made up from the folowing fields.",
    "#",
    "#  ACTIVE          - YES/NO, controls whether an Ostrel can be assigned to this slot",
    "#  CONNECT MODE    - NMS/IP, indicates the type of connection this Ostrel requires.",
    "#                    NMS forces a lookup using the oxa nms system",
    "#                    IP forces a connection using the IP Address/Port fields",
    "#  NETWORK NAME    - The 20 character network id name for the application to connect to.",
    "#  IP ADDRESS      - the 15 character number-dot notation ip address to connect to",
    "#  PORT            - the 4 character IP Port number to connect to",
    "#  STARTUP ACTIONS - 20 bitfield enables",
    "#                    AUTO-CONNECT forces the panel to attempt to automatically connect to this",
    "#                                 target upon application startup.",
    "#                    AUTO-FILL    causes the panel to query the network for Velkor devices and",
    "#                                 populate this slot with the responses recieved from the oxa",
    "#                                 nms system.",
    "#",
    "#ITEM (CONTROLLER, CHANNEL01 - CHANNEL10)",
    "#         ,ACTIVE",
    "#         ,     ,CONNECT MODE",
    "#         ,     ,          ,NETWORK ID NAME",
    "#         ,     ,                               ,IP ADDRESS",
    "#         ,     ,                               ,                    ,PORT",
    "#         ,     ,                               ,                               ,STARTUP ACTIONS",
    "#         ,     ,                               ,                               ,A -------------------- AU",
    "#         ,     ,                               ,                               ,  CDEFGHIJKLMNOPQRST -",
    "#   10    ,  5  ,    10            20           ,        20               10    ,        20",
    "#---------,-----,----------,--------------------,--------------------,----------,--------------------|",
};

// From the empty line after the controller line to the first channel line.
constexpr std::string_view kChannelCommentLines[] = {
    "",
    "#",
    "#CHANNEL #",
    "#          ACTIVE",
    "#                PGM VIDEO      PGM AUDIO      PST VIDEO      PST AUDIO",
    "#   10           IN   OUT  LEV  IN   OUT  LEV  IN   OUT  LEV  IN   OUT  LEV",
    "#---------,-----,----,----,----,----,----,----,----,----,----,----,----,----",
};

// The comma belongs to the tag, so matching it also consumes the separator before the ACTIVE
// field.
constexpr std::string_view kControllerTag = "CONTROLLER,";
// Has no comma because the channel number follows it directly, as in "CHANNEL01 ,".
constexpr std::string_view kChannelTag = "CHANNEL";

// Field widths of the controller line, as written and as read back.
constexpr size_t kActiveWidth = 5;
constexpr size_t kConnectModeWidth = 10;
constexpr size_t kNetworkNameWidth = 20;
constexpr size_t kIpAddressWidth = 20;
constexpr size_t kPortWidth = 10;
constexpr size_t kRouteTextWidth = 4;

using config_scan::CharSet;
constexpr CharSet kActiveChars("YESNO ");
constexpr CharSet kConnectModeChars("NMSIP ");
constexpr CharSet kIpAddressChars("0123456789. ");
constexpr CharSet kNumberChars("0123456789- ");
constexpr CharSet kStartupActionChars("X ");
constexpr CharSet kSpacesAndCommas(" ,");

// A run of 1 to `width` characters of `set`; false when there is none.
bool ReadField(CTextCursor& cursor, const CharSet& set, size_t width, std::string& text) {
  text = config_scan::ReadRunOf(cursor, set, width);
  return !text.empty();
}

std::string WithoutSpaces(const std::string& text) { return config_scan::RemoveChars(text, kSpacesAndCommas); }

// A channel's ACTIVE field and the white space before it. The white space
// swallows a field of spaces only; its last spaces are then the field.
bool ReadChannelActive(CTextCursor& cursor, std::string& active) {
  const size_t start = cursor.Tell();
  config_scan::SkipWhiteSpace(cursor);
  if (ReadField(cursor, kActiveChars, kActiveWidth, active)) return true;
  const std::string_view blank = std::string_view(cursor.Text()).substr(start, cursor.Tell() - start);
  const size_t trailingSpaces = blank.size() - (blank.find_last_not_of(' ') + 1);
  active.assign(std::min(trailingSpaces, kActiveWidth), ' ');
  return !active.empty();
}

}  // namespace

void CMonitorSwitcherSection::SetDefaults() {
  m_controllerActive = 0;
  m_controllerConnectMode = kConnectModeIp;
  m_controllerNetworkName.clear();
  m_controllerIpAddress = "0.0.0.0";
  m_controllerPort = 0;
  m_controllerAutoConnect = 0;
  // Each channel is moved from a new one: its texts keep their storage.
  for (Channel& channel : m_channels) channel = Channel{};
}

void CMonitorSwitcherSection::GetController(int32_t& connectMode, std::string& networkName, std::string& ipAddress,
                                            int32_t& port) const {
  connectMode = m_controllerConnectMode;
  networkName = m_controllerNetworkName;
  ipAddress = m_controllerIpAddress;
  port = m_controllerPort;
}

void CMonitorSwitcherSection::SetController(int32_t active, int32_t connectMode, const std::string& networkName,
                                            const std::string& ipAddress, int32_t port, int32_t autoConnect) {
  m_controllerActive = active;
  m_controllerConnectMode = connectMode;
  m_controllerNetworkName = networkName;
  m_controllerIpAddress = ipAddress;
  m_controllerPort = port;
  m_controllerAutoConnect = autoConnect;
}

bool CMonitorSwitcherSection::GetChannel(int index, Channel& channel) const {
  // The check has to come before the cast: a negative index turned into size_t would become a huge
  // one.
  if (index < 0 || index >= kChannelCount) return false;
  channel = m_channels[static_cast<size_t>(index)];
  return true;
}

bool CMonitorSwitcherSection::SetChannel(int index, const Channel& channel) {
  if (index < 0 || index >= kChannelCount) return false;
  Channel& target = m_channels[static_cast<size_t>(index)];
  target.active = channel.active;
  // The numbers in the caller's routes are ignored and worked out again from the texts, so text
  // and number cannot disagree after this call. With inText "12" and outText "", inValue becomes
  // 12 and outValue -1.
  for (size_t r = 0; r < target.routes.size(); ++r) {
    const Route& from = channel.routes[r];
    Route& to = target.routes[r];
    to.inText = from.inText;
    to.outText = from.outText;
    to.levText = from.levText;
    to.inValue = RouteValue(to.inText);
    to.outValue = RouteValue(to.outText);
    to.levValue = RouteValue(to.levText);
  }
  return true;
}

int32_t CMonitorSwitcherSection::RouteValue(const std::string& text) {
  // An empty text is handled first because it means -1, whereas the fallback below gives 0 for a
  // text that is present but has no leading number.
  if (text.empty()) return -1;
  return config_scan::LeadingNumber(text).value_or(0);
}

void CMonitorSwitcherSection::Write(std::string& out) const {
  using config_text::Align;
  static const config_text::FixedLines kControllerOpening(kControllerOpeningLines);
  static const config_text::FixedLines kChannelComments(kChannelCommentLines);
  kControllerOpening.AppendTo(out);

  config_text::LineBuilder line(out);  // the controller line, then each channel line
  line.Text(kControllerTag);
  line.Padded(m_controllerActive ? "YES" : "NO", kActiveWidth, Align::kLeft).Char(',');
  line.Padded(m_controllerConnectMode == kConnectModeIp ? "IP" : "NMS", kConnectModeWidth, Align::kLeft).Char(',');
  line.Padded(m_controllerNetworkName, kNetworkNameWidth, Align::kLeft).Char(',');
  line.Padded(m_controllerIpAddress, kIpAddressWidth, Align::kLeft).Char(',');
  line.Padded(std::to_string(m_controllerPort), kPortWidth, Align::kLeft).Char(',');
  if (m_controllerAutoConnect) line.Char('X');
  line.End();

  line.Ended(kChannelComments.Text());
  for (int n = 1; n <= kChannelCount; ++n) {
    const Channel& channel = m_channels[static_cast<size_t>(n - 1)];
    line.Text(kChannelTag).Char('0').Padded(std::to_string(n), 2, Align::kLeft).Char(',');
    line.Padded(channel.active ? "YES" : "NO", kActiveWidth, Align::kLeft);
    for (const Route& route : channel.routes) {
      for (const std::string* text : {&route.inText, &route.outText, &route.levText})
        line.Char(',').Padded(*text, kRouteTextWidth, Align::kLeft);
    }
    line.End();
  }
}

bool CMonitorSwitcherSection::ReadControllerLine(CTextCursor& cursor) {
  using namespace config_scan;
  SkipWhiteSpace(cursor);
  std::string active, connectMode, networkName, ipAddress, port;
  if (!MatchText(cursor, kControllerTag)) return false;
  if (!ReadField(cursor, kActiveChars, kActiveWidth, active) || !MatchChar(cursor, ',')) return false;
  if (!ReadField(cursor, kConnectModeChars, kConnectModeWidth, connectMode) || !MatchChar(cursor, ',')) return false;
  networkName = ReadRun(
      cursor, [](int c) { return c != ','; }, kNetworkNameWidth);
  if (networkName.empty() || !MatchChar(cursor, ',')) return false;
  if (!ReadField(cursor, kIpAddressChars, kIpAddressWidth, ipAddress) || !MatchChar(cursor, ',')) return false;
  if (!ReadField(cursor, kNumberChars, kPortWidth, port) || !MatchChar(cursor, ',')) return false;
  const std::string startupActions = WithoutSpaces(ReadRunOf(cursor, kStartupActionChars));
  SkipWhiteSpace(cursor);

  active = WithoutSpaces(active);
  connectMode = WithoutSpaces(connectMode);
  m_controllerActive = active == "YES" ? 1 : 0;
  // An inactive controller is always reached by IP. Any mode text other
  // than "IP" reads as NMS, as the writer writes every mode but IP.
  if (active == "NO") {
    m_controllerConnectMode = kConnectModeIp;
  } else {
    m_controllerConnectMode = connectMode == "IP" ? kConnectModeIp : kConnectModeNms;
  }
  m_controllerNetworkName = WithoutSpaces(networkName);
  m_controllerIpAddress = WithoutSpaces(ipAddress);
  m_controllerPort = LeadingNumber(WithoutSpaces(port)).value_or(0);
  m_controllerAutoConnect = startupActions == "X" ? 1 : 0;
  return true;
}

bool CMonitorSwitcherSection::ReadChannelLine(CTextCursor& cursor) {
  using namespace config_scan;
  SkipWhiteSpace(cursor);
  if (!MatchText(cursor, kChannelTag)) return false;
  const auto number = ReadDecimal(cursor);
  if (!number) return false;
  SkipWhiteSpace(cursor);
  if (!MatchChar(cursor, ',')) return false;
  if (*number < 1 || *number > kChannelCount) return false;
  Channel& channel = m_channels[static_cast<size_t>(*number - 1)];

  // A field of spaces only reads as active.
  std::string active;
  if (!ReadChannelActive(cursor, active) || !MatchChar(cursor, ',')) return false;
  channel.active = active.find("NO") == std::string::npos ? 1 : 0;

  for (size_t r = 0; r < channel.routes.size(); ++r) {
    std::string in, out, lev;
    if (!ReadField(cursor, kNumberChars, kRouteTextWidth, in) || !MatchChar(cursor, ',')) return false;
    if (!ReadField(cursor, kNumberChars, kRouteTextWidth, out) || !MatchChar(cursor, ',')) return false;
    if (!ReadField(cursor, kNumberChars, kRouteTextWidth, lev)) return false;
    Route& route = channel.routes[r];
    route.inText = WithoutSpaces(in);
    route.outText = WithoutSpaces(out);
    route.levText = WithoutSpaces(lev);
    route.inValue = RouteValue(route.inText);
    route.outValue = RouteValue(route.outText);
    route.levValue = RouteValue(route.levText);
    const bool lastRoute = r + 1 == channel.routes.size();
    if (!MatchChar(cursor, ',') && !lastRoute) return false;
  }
  return true;
}

int CMonitorSwitcherSection::Read(CTextCursor& cursor) {
  using config_scan::SkipCommentLines;
  SetDefaults();
  SkipCommentLines(cursor);
  // Remembers the first line after the leading comments, which is where the cursor returns unless
  // the full number of channel lines is read.
  size_t sectionEnd = cursor.Tell();

  SkipCommentLines(cursor);
  size_t afterController = cursor.Tell();
  // The position moves on just when the line was read in full; otherwise the Seek below undoes
  // whatever part of it was consumed.
  if (ReadControllerLine(cursor)) afterController = cursor.Tell();
  cursor.Seek(afterController);

  // Without a readable controller line the channel reading starts on that
  // line and accepts nothing: the whole section keeps its defaults.
  int accepted = 0;
  while (accepted < kChannelCount) {
    SkipCommentLines(cursor);
    const size_t lineStart = cursor.Tell();
    if (!ReadChannelLine(cursor)) {
      cursor.Seek(lineStart);
      break;
    }
    // Counts lines rather than distinct channels, and so bounds the loop to eight successful
    // reads.
    ++accepted;
    SkipCommentLines(cursor);
  }
  // With all eight lines read the cursor ends behind the last one. With fewer it goes back to the
  // start of the data, yet the controller and channel values already stored are kept.
  if (accepted == kChannelCount) sectionEnd = cursor.Tell();
  cursor.Seek(sectionEnd);
  // The result is 1 in either case, so a caller cannot tell from it whether the section was
  // complete.
  return 1;
}

CMonitorSwitcherSection& CMonitorSwitcherSection::operator=(const CMonitorSwitcherSection& other) {
  m_controllerActive = other.m_controllerActive;
  m_controllerConnectMode = other.m_controllerConnectMode;
  m_controllerNetworkName = other.m_controllerNetworkName;
  m_controllerIpAddress = other.m_controllerIpAddress;
  m_controllerPort = other.m_controllerPort;
  m_controllerAutoConnect = other.m_controllerAutoConnect;
  for (size_t c = 0; c < m_channels.size(); ++c) {
    Channel& to = m_channels[c];
    const Channel& from = other.m_channels[c];
    to.active = from.active;
    for (size_t r = 0; r < to.routes.size(); ++r) {
      Route& route = to.routes[r];
      const Route& source = from.routes[r];
      CopyText(route.inText, source.inText);
      CopyText(route.outText, source.outText);
      CopyText(route.levText, source.levText);
      route.inValue = source.inValue;
      route.outValue = source.outValue;
      route.levValue = source.levValue;
    }
  }
  return *this;
}

void CMonitorSwitcherSection::Serialize(CArchive& ar) {
  ar.ExchangeFields(m_controllerActive, m_controllerConnectMode, m_controllerNetworkName, m_controllerIpAddress,
                    m_controllerPort, m_controllerAutoConnect);
  for (Channel& channel : m_channels) {
    ar.Exchange(channel.active);
    for (Route& route : channel.routes) {
      ar.ExchangeFields(route.inText, route.outText, route.levText, route.inValue, route.outValue, route.levValue);
    }
  }
}
