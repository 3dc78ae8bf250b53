// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class CArchive;

// One chassis slot: whether a chassis may be assigned to it, how the panel
// reaches it and what the panel does with it at start-up.
class CChassisConnection {
 public:
  static constexpr int32_t kConnectModeNms = 1;  // looked up by its network id name
  static constexpr int32_t kConnectModeIp = 2;   // reached at the IP address and port
  static constexpr int32_t kNoPort = -1;

  int32_t GetAutoFill() const { return m_autoFill; }
  void SetAutoFill(int32_t autoFill) { m_autoFill = autoFill; }
  int32_t GetAutoConnect() const { return m_autoConnect; }
  void SetAutoConnect(int32_t autoConnect) { m_autoConnect = autoConnect; }
  int32_t GetConnectMode() const { return m_connectMode; }
  void SetConnectMode(int32_t connectMode) { m_connectMode = connectMode; }
  const std::string& GetNetworkName() const { return m_networkName; }
  void SetNetworkName(std::string_view networkName) { m_networkName.assign(networkName); }
  int32_t GetPort() const { return m_port; }
  void SetPort(int32_t port) { m_port = port; }
  const std::string& GetIpAddress() const { return m_ipAddress; }
  void SetIpAddress(std::string_view ipAddress) { m_ipAddress.assign(ipAddress); }
  int32_t GetActive() const { return m_active; }
  void SetActive(int32_t active) { m_active = active; }

  // The document file's record: auto-connect, auto-fill, connect mode and
  // active (32-bit integers), IP address (string), port (32-bit), network
  // name (string).
  void Serialize(CArchive& ar);

  bool operator==(const CChassisConnection&) const = default;

 private:
  int32_t m_autoFill = 0;     // STARTUP ACTIONS letter B
  int32_t m_autoConnect = 0;  // STARTUP ACTIONS letter A
  int32_t m_connectMode = kConnectModeNms;
  std::string m_networkName;
  int32_t m_port = 0;
  std::string m_ipAddress = "0.0.0.0";
  int32_t m_active = 0;
};
