// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// One device as it announced itself in its roll call answer.
class CDeviceRecord {
 public:
  std::string m_name;
  std::string m_ipAddress;  // dotted decimal, as the device sent it
  int32_t m_port = 0;       // where it takes configuration transfers
  std::string m_model;
  int32_t m_family = 0;  // 0 .. 65535
  int32_t m_type = 0;    // 0 .. 255

  // Back to the initial state: empty texts, zero numbers.
  void Clear() { *this = CDeviceRecord(); }
};
