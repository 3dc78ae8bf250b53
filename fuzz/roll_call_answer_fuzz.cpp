// SPDX-License-Identifier: GPL-3.0-or-later
// Roll call answers from a hostile network: the input is a run of datagrams,
// each a 2-byte length (most significant byte first) and its bytes, fed to
// the device directory as the roll call feeds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/device_directory.h"
#include "net/roll_call_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return -1;  // larger inputs are refused
  CDeviceDirectory directory;
  size_t pos = 0;
  while (pos + 2 <= size) {
    size_t length = (size_t{data[pos]} << 8) | data[pos + 1];
    pos += 2;
    if (length > size - pos) length = size - pos;
    // The roll call reads at most this much of a datagram.
    const size_t kept = length < roll_call::kMaxAnswerRead ? length : roll_call::kMaxAnswerRead;
    const int before = directory.GetDeviceCount();
    const auto answer = roll_call::ParseAnswer(data + pos, kept);
    const bool stored = directory.ProcessAnswer(data + pos, kept);
    pos += length;

    if (kept < roll_call::kMessageSize && (answer || stored)) std::abort();
    if (answer) {
      const CDeviceRecord& d = answer->device;
      if (d.m_name.size() > 20 || d.m_model.size() > 20 || d.m_ipAddress.size() > 20) std::abort();
      if (d.m_type < 0 || d.m_type > 255 || d.m_family < 0 || d.m_family > 65535) std::abort();
      if (stored && answer->describesNoDevice) std::abort();
    }
    if (directory.GetDeviceCount() != before + (stored ? 1 : 0)) std::abort();
    if (directory.GetDeviceCount() > CDeviceDirectory::kUsableSlots) std::abort();
    if (stored && !answer->device.m_name.empty() && directory.FindDevice(answer->device.m_name) != before) {
      std::abort();
    }
  }
  // Every lookup stays inside the list.
  for (int i = -1; i <= CDeviceDirectory::kDeviceSlots; ++i) {
    const std::string name = directory.DeviceName(i);
    const int found = directory.FindDevice(name);
    if (found < -1 || found >= CDeviceDirectory::kUsableSlots) std::abort();
    (void)CDeviceDirectory::TypeName(directory.TypeOf(name));
    (void)CDeviceDirectory::FamilyName(directory.FamilyOf(name));
  }
  return 0;
}
