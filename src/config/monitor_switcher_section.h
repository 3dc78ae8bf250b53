// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/text_cursor.h"

class CArchive;

// The panel's link to a monitor wall controller and its eight monitor
// channels. Each channel switches router source (IN), destination (OUT) and
// level (LEV) for the program and preset buses' video and audio.
class CMonitorSwitcherSection {
 public:
  static constexpr int kChannelCount = 8;
  static constexpr int32_t kConnectModeNms = 1;
  static constexpr int32_t kConnectModeIp = 2;

  enum RouteIndex { kPgmVideo, kPgmAudio, kPstVideo, kPstAudio, kRouteCount };

  // The file carries the texts; the values are derived from them.
  struct Route {
    std::string inText;
    std::string outText;
    std::string levText;
    int32_t inValue = -1;
    int32_t outValue = -1;
    int32_t levValue = 0;
    bool operator==(const Route&) const = default;
  };

  struct Channel {
    int32_t active = 0;
    std::array<Route, kRouteCount> routes;
    bool operator==(const Channel&) const = default;
  };

  CMonitorSwitcherSection() { SetDefaults(); }
  CMonitorSwitcherSection(const CMonitorSwitcherSection&) = default;
  // Member by member, the route texts by CopyText: a document copy holds
  // 96 of them, mostly empty.
  CMonitorSwitcherSection& operator=(const CMonitorSwitcherSection& other);
  CMonitorSwitcherSection(CMonitorSwitcherSection&&) = default;
  CMonitorSwitcherSection& operator=(CMonitorSwitcherSection&&) = default;

  void SetDefaults();

  int32_t GetControllerActive() const { return m_controllerActive; }
  int32_t GetControllerAutoConnect() const { return m_controllerAutoConnect; }
  void GetController(int32_t& connectMode, std::string& networkName, std::string& ipAddress, int32_t& port) const;
  void SetController(int32_t active, int32_t connectMode, const std::string& networkName, const std::string& ipAddress,
                     int32_t port, int32_t autoConnect);

  // A copy of channel `index` (0..7); false and `channel` unchanged otherwise.
  bool GetChannel(int index, Channel& channel) const;
  // Replaces the channel's active flag and route texts and derives each
  // route value from its text; false and nothing changed outside 0..7.
  bool SetChannel(int index, const Channel& channel);

  // The value of a route text: its leading decimal number, 0 when it does
  // not begin with one, -1 when it is empty.
  static int32_t RouteValue(const std::string& text);

  void Write(std::string& out) const;
  int Read(CTextCursor& cursor);
  void Serialize(CArchive& ar);

  bool operator==(const CMonitorSwitcherSection&) const = default;

 private:
  bool ReadControllerLine(CTextCursor& cursor);
  bool ReadChannelLine(CTextCursor& cursor);

  int32_t m_controllerActive = 0;
  int32_t m_controllerConnectMode = kConnectModeIp;
  std::string m_controllerNetworkName;
  std::string m_controllerIpAddress;
  int32_t m_controllerPort = 0;
  int32_t m_controllerAutoConnect = 0;
  std::array<Channel, kChannelCount> m_channels;
};
