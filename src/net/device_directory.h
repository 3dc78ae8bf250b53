// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/device_record.h"
#include "platform/cancel_flag.h"

struct CChoiceList;

// How a roll call is run. The defaults are the network's; tests shorten them
// and use ports of their own.
struct CRollCallSettings {
  int udpPort = 5580;   // where the request goes
  int windowMs = 3000;  // the longest a roll call listens
  int quietMs = 300;    // after an answer, how long it waits for the next
};

// The devices that answered the last roll call, and the broadcast address
// the roll call uses (kept in the networking file from one run to the next).
class CDeviceDirectory {
 public:
  static constexpr int kDeviceSlots = 100;
  static constexpr int kUsableSlots = 99;  // slots 0..98
  static constexpr const char* kDefaultBroadcastAddress = "255.255.255.255";
  static constexpr int kMaxBroadcastAddressLength = 249;

  CDeviceDirectory();

  // Reads the broadcast address from the networking file, then runs a roll
  // call. True if at least one device answered.
  bool LoadNetworkingFile(const CCancelFlag* cancel = nullptr);
  // The reading half of LoadNetworkingFile: no roll call.
  void ReadNetworkingFile();
  // Takes the broadcast address from the networking file's text; the
  // default address when the text holds none.
  void ReadNetworkingText(const std::string& text);
  // Makes `address` the broadcast address and writes the networking file.
  void SaveNetworkingFile(const std::string& address);
  // Makes `address` the broadcast address for this run only.
  void UseBroadcastAddress(const std::string& address) { m_broadcastAddress = address; }
  const std::string& GetBroadcastAddress() const { return m_broadcastAddress; }

  // Where the networking file is read and written ("" for the defaults: the
  // user's configuration folder; the program's folder only when it runs
  // from its build folder).
  void SetNetworkingFileFolders(const std::string& configFolder, const std::string& programFolder);
  std::string NetworkingFilePath() const;  // read first, and written
  // Every file read, in order, until one can be: the one above, the site's
  // (XDG site folders), the one in the program's folder.
  std::vector<std::string> NetworkingFileCandidates() const;

  // Broadcasts the request and collects the answers; returns the device count.
  int RollCall(const CCancelFlag* cancel = nullptr);
  int GetDeviceCount() const { return static_cast<int>(m_devices.size()); }
  // Why the last roll call could not be made ("" when it was made).
  const std::string& LastRollCallError() const { return m_lastRollCallError; }
  void SetRollCallSettings(const CRollCallSettings& settings) { m_rollCallSettings = settings; }
  const CRollCallSettings& RollCallSettings() const { return m_rollCallSettings; }

  // The slot of the device with exactly this name (letter case counts; the
  // last one when several match); -1 when the name is empty or unknown.
  int FindDevice(const std::string& name) const;

  // By slot, 0..98; outside that, empty texts and port -1.
  std::string DeviceName(int index) const;
  std::string DeviceAddress(int index) const;
  std::string DeviceModel(int index) const;
  int32_t DevicePort(int index) const;
  const CDeviceRecord* Device(int index) const;

  // By name: empty text, port -1, family -1 and type 255 when not found.
  std::string AddressOf(const std::string& name) const;
  int32_t PortOf(const std::string& name) const;
  int32_t FamilyOf(const std::string& name) const;
  int32_t TypeOf(const std::string& name) const;
  std::string ModelOf(const std::string& name) const;

  // Made once: a roll call's list shows them for every device.
  static const std::string& FamilyName(int32_t family);
  static const std::string& TypeName(int32_t type);

  // Empties `list`, runs a roll call and adds the name of every panel found,
  // in slot order. True if the roll call found any device.
  bool FillPanelList(CChoiceList& list, const CCancelFlag* cancel = nullptr);
  bool FillPanelList(std::vector<std::string>& names, const CCancelFlag* cancel = nullptr);

  // Applies one answer datagram as the roll call does; true when it was
  // stored. Public so that the parsing can be checked on raw bytes.
  bool ProcessAnswer(const uint8_t* data, size_t size);
  // Back to an empty list.
  void ClearDevices();

 private:
  bool IsUsableSlot(int index) const { return index >= 0 && index < kUsableSlots; }

  // The devices stored, slots 0 up; every slot after them is empty.
  std::vector<CDeviceRecord> m_devices;
  std::string m_broadcastAddress = kDefaultBroadcastAddress;
  std::string m_configFolder;
  std::string m_programFolder;
  CRollCallSettings m_rollCallSettings;
  std::string m_lastRollCallError;
};
