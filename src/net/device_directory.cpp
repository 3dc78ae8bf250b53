// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/device_directory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>

#include "functions/choice_list.h"
#include "net/roll_call_message.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/udp_socket.h"

namespace {
// The networking file, as written: "[NETWORKING]" CR LF CR LF, then the key
// and the address with no line end.
constexpr const char* kNetworkingFileName = "varnel.ini";
constexpr const char* kSectionTitle = "[NETWORKING]";
constexpr const char* kAddressKey = "FILE_FORMAT:";
// Must stay readable by ParseNetworkingText: title, key and mark are matched exactly, while the
// line ends and the three spaces are skipped as white space.
constexpr const char* kWrittenPrefix = "[NETWORKING]\r\n\r\nFILE_FORMAT:   @";
constexpr char kValueMark = '@';

constexpr int kPanelType = 2;

const char* const kTypeNames[] = {"Controller", "Panel", "Signal Processor"};
constexpr std::string_view kUnknownType = "Unknown device type ";  // and the type's number

std::string InFolder(const std::string& folder, const char* name) {
  // An empty folder gives the bare file name, which is relative to the current folder.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The cast is needed because isspace is undefined for negative values, which a plain char above
// 127 can have.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Matches "[NETWORKING] FILE_FORMAT: @%s" the way a formatted read does: the
// literal texts exactly, any white space (or none) where the pattern has a
// space, and after the '@' the next run of non-white characters.
std::optional<std::string> ParseNetworkingText(const std::string& text) {
  size_t pos = 0;
  auto literal = [&](const std::string& expected) {
    if (text.compare(pos, expected.size(), expected) != 0) return false;
    pos += expected.size();
    return true;
  };
  auto skipSpace = [&] {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
  };
  if (!literal(kSectionTitle)) return std::nullopt;
  skipSpace();
  if (!literal(kAddressKey)) return std::nullopt;
  skipSpace();
  if (!literal(std::string(1, kValueMark))) return std::nullopt;
  skipSpace();
  const size_t begin = pos;
  while (pos < text.size() && !IsSpace(text[pos])) ++pos;
  const size_t length = pos - begin;
  // Longer values cannot be an address; they are treated as no value at all.
  if (length == 0 || length > static_cast<size_t>(CDeviceDirectory::kMaxBroadcastAddressLength)) {
    return std::nullopt;
  }
  return text.substr(begin, length);
}
// A missing networking file is usual and silent (the default address holds);
// one that is there but cannot be read, a huge one above all, is said.
std::optional<std::string> ReadNetworkingFileAt(const std::string& path) {
  std::string why;
  auto text = ReadWholeFile(path, &why, kNetworkingFileReadLimit);
  if (!text && PathExists(path)) Prompts().MessageWithCause("The networking file cannot be read.", why);
  return text;
}

}  // namespace

CDeviceDirectory::CDeviceDirectory() = default;

void CDeviceDirectory::SetNetworkingFileFolders(const std::string& configFolder, const std::string& programFolder) {
  m_configFolder = configFolder;
  m_programFolder = programFolder;
}

std::string CDeviceDirectory::NetworkingFilePath() const {
  return InFolder(m_configFolder.empty() ? paths::ConfigDir() : m_configFolder, kNetworkingFileName);
}

std::vector<std::string> CDeviceDirectory::NetworkingFileCandidates() const {
  const std::string programFolder = !m_programFolder.empty()       ? m_programFolder
                                    : paths::RunsFromBuildFolder() ? paths::ProgramDir()
                                                                   : std::string();
  return paths::ConfigFileCandidates(kNetworkingFileName,
                                     m_configFolder.empty() ? paths::ConfigDirName() : m_configFolder, programFolder);
}

void CDeviceDirectory::ReadNetworkingFile() {
  std::optional<std::string> text;
  for (const std::string& candidate : NetworkingFileCandidates()) {
    if ((text = ReadNetworkingFileAt(candidate))) break;
  }
  ReadNetworkingText(text ? *text : std::string());
}

void CDeviceDirectory::ReadNetworkingText(const std::string& text) {
  const auto address = ParseNetworkingText(text);
  m_broadcastAddress = address ? *address : kDefaultBroadcastAddress;
}

bool CDeviceDirectory::LoadNetworkingFile(const CCancelFlag* cancel) {
  // Reading comes first because RollCall sends to the address this sets.
  ReadNetworkingFile();
  return RollCall(cancel) > 0;
}

void CDeviceDirectory::SaveNetworkingFile(const std::string& address) {
  // The address is taken as given, without a format check. The file goes to the first path only,
  // which then takes precedence over the fallback file at the next reading.
  m_broadcastAddress = address;
  // A file that cannot be written is not reported: the address still holds
  // for this run.
  AtomicWriteFile(NetworkingFilePath(), std::string(kWrittenPrefix) + address);
}

void CDeviceDirectory::ClearDevices() { m_devices.clear(); }

bool CDeviceDirectory::ProcessAnswer(const uint8_t* data, size_t size) {
  auto answer = roll_call::ParseAnswer(data, size);
  if (!answer) return false;
  if (FindDevice(answer->device.m_name) >= 0) return false;
  if (answer->describesNoDevice) return false;
  if (GetDeviceCount() >= kUsableSlots) return false;
  m_devices.push_back(std::move(answer->device));
  return true;
}

int CDeviceDirectory::RollCall(const CCancelFlag* cancel) {
  using std::chrono::milliseconds;
  ClearDevices();
  m_lastRollCallError.clear();

  CUdpSocket socket;
  if (!socket.Open() || !socket.EnableBroadcast()) {
    m_lastRollCallError = "cannot create the roll call socket: " + SocketErrorText(socket.LastError());
    return 0;
  }
  const auto request = roll_call::BuildRequest();
  if (!socket.SendTo(m_broadcastAddress, m_rollCallSettings.udpPort, request.data(), request.size())) {
    m_lastRollCallError = "cannot send the roll call to " + m_broadcastAddress + " port " +
                          std::to_string(m_rollCallSettings.udpPort) + ": " + SocketErrorText(socket.LastError());
    return 0;
  }

  // Listen for the whole window until the first answer; after each answer
  // only as long as the next one might take. Every answer in that time is
  // read, so several devices answering at once are all seen. The window
  // ends the roll call whatever arrives: answers that never pause are not
  // read past it.
  const auto windowEnd = SocketClock::now() + milliseconds(m_rollCallSettings.windowMs);
  auto deadline = windowEnd;
  uint8_t buffer[roll_call::kMaxAnswerRead];
  while (SocketClock::now() < windowEnd) {
    const SocketResult r = socket.ReceiveFrom(buffer, sizeof buffer, deadline, cancel);
    if (!r.Ok()) break;
    if (r.bytes < roll_call::kMessageSize) continue;  // not an answer
    ProcessAnswer(buffer, r.bytes);
    deadline = std::min(windowEnd, SocketClock::now() + milliseconds(m_rollCallSettings.quietMs));
  }
  return GetDeviceCount();
}

int CDeviceDirectory::FindDevice(const std::string& name) const {
  // The empty slots after the stored devices match no name that is not empty.
  if (name.empty()) return -1;
  for (int i = GetDeviceCount() - 1; i >= 0; --i) {
    if (m_devices[static_cast<size_t>(i)].m_name == name) return i;
  }
  return -1;
}

const CDeviceRecord* CDeviceDirectory::Device(int index) const {
  static const CDeviceRecord kEmptySlot;
  if (!IsUsableSlot(index)) return nullptr;
  return index < GetDeviceCount() ? &m_devices[static_cast<size_t>(index)] : &kEmptySlot;
}

std::string CDeviceDirectory::DeviceName(int index) const {
  const CDeviceRecord* d = Device(index);
  return d ? d->m_name : std::string();
}

std::string CDeviceDirectory::DeviceAddress(int index) const {
  const CDeviceRecord* d = Device(index);
  return d ? d->m_ipAddress : std::string();
}

std::string CDeviceDirectory::DeviceModel(int index) const {
  const CDeviceRecord* d = Device(index);
  return d ? d->m_model : std::string();
}

int32_t CDeviceDirectory::DevicePort(int index) const {
  const CDeviceRecord* d = Device(index);
  return d ? d->m_port : -1;
}

// An unknown name becomes slot -1, which DeviceAddress turns into an empty text, so the lookups by
// name need no test of their own.
std::string CDeviceDirectory::AddressOf(const std::string& name) const { return DeviceAddress(FindDevice(name)); }

int32_t CDeviceDirectory::PortOf(const std::string& name) const { return DevicePort(FindDevice(name)); }

int32_t CDeviceDirectory::FamilyOf(const std::string& name) const {
  const CDeviceRecord* d = Device(FindDevice(name));
  return d ? d->m_family : -1;
}

int32_t CDeviceDirectory::TypeOf(const std::string& name) const {
  const CDeviceRecord* d = Device(FindDevice(name));
  return d ? d->m_type : 255;
}

std::string CDeviceDirectory::ModelOf(const std::string& name) const { return DeviceModel(FindDevice(name)); }

const std::string& CDeviceDirectory::FamilyName(int32_t family) {
  // Families 1 to 4, then the text for any other.
  static const std::array<std::string, 5> kNames = {"Router", "Master Control", "Machine Control", "Miscellaneous",
                                                    "Device Family Unknown"};
  return family >= 1 && family <= 4 ? kNames[static_cast<size_t>(family - 1)] : kNames[4];
}

const std::string& CDeviceDirectory::TypeName(int32_t type) {
  // Only the low byte names the type.
  static const std::array<std::string, 256> kNames = [] {
    std::array<std::string, 256> names;
    for (size_t code = 0; code < names.size(); ++code)
      names[code] = code >= 1 && code <= 3 ? kTypeNames[code - 1] : std::string(kUnknownType) + std::to_string(code);
    return names;
  }();
  return kNames[static_cast<size_t>(type & 0xFF)];
}

bool CDeviceDirectory::FillPanelList(std::vector<std::string>& names, const CCancelFlag* cancel) {
  names.clear();
  const int found = RollCall(cancel);
  // The count is enough as a limit because the slots are filled from 0 without gaps.
  for (int i = 0; i < found; ++i) {
    const CDeviceRecord& d = m_devices[static_cast<size_t>(i)];
    if ((d.m_type & 0xFF) == kPanelType) names.push_back(d.m_name);
  }
  // Tells whether anything answered, so it can be true while names is empty, when no device found
  // is a panel.
  return found > 0;
}

bool CDeviceDirectory::FillPanelList(CChoiceList& list, const CCancelFlag* cancel) {
  // The old choices go before the roll call, so the list is empty while it runs and stays so if
  // nothing answers.
  list.Clear();
  std::vector<std::string> names;
  const bool found = FillPanelList(names, cancel);
  for (std::string& name : names) list.Add(std::move(name));
  return found;
}
