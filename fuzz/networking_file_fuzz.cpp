// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the networking file's text. Whatever the file holds,
// the broadcast address is one run of non-white characters of a usable
// length, or the default; and an address the writer wrote reads back as it was.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/device_directory.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;
// What SaveNetworkingFile writes before the address.
constexpr const char* kWrittenPrefix = "[NETWORKING]\r\n\r\nFILE_FORMAT:   @";

void Check(bool condition) {
  if (!condition) std::abort();
}

bool HasWhiteSpace(const std::string& text) {
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) return true;
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  const std::string text(reinterpret_cast<const char*>(data), size);
  CDeviceDirectory directory;
  directory.ReadNetworkingText(text);
  const std::string address = directory.GetBroadcastAddress();
  Check(!address.empty());
  Check(address.size() <= static_cast<size_t>(CDeviceDirectory::kMaxBroadcastAddressLength));
  Check(!HasWhiteSpace(address));
  if (text.rfind("[NETWORKING]", 0) != 0) Check(address == CDeviceDirectory::kDefaultBroadcastAddress);
  if (address != CDeviceDirectory::kDefaultBroadcastAddress) Check(text.find(address) != std::string::npos);

  // The writer's form of the address read, and of the input's first word.
  directory.ReadNetworkingText(kWrittenPrefix + address);
  Check(directory.GetBroadcastAddress() == address);
  const std::string word = text.substr(0, text.find_first_of(" \t\n\v\f\r"));
  if (!word.empty() && word.size() <= static_cast<size_t>(CDeviceDirectory::kMaxBroadcastAddressLength)) {
    directory.ReadNetworkingText(kWrittenPrefix + word);
    Check(directory.GetBroadcastAddress() == word);
  }
  return 0;
}
