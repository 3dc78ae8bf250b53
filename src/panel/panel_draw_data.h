// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class CFunctionList;

// What drawing a panel needs beyond the panel itself: the function table for
// the buttons' labels and colours, and what the LCD area says about the
// current target.
struct PanelDrawData {
  // Addressing modes of the transfer: by the target's name (found by roll
  // call) or by the document's IP address.
  static constexpr int32_t kAddressByName = 1;
  static constexpr int32_t kAddressByIp = 2;

  const CFunctionList* functions = nullptr;
  int32_t addressingMode = kAddressByName;
  std::string targetAddress;  // the document's target address text
  std::string targetName;     // SYSTEM_NAME of the flash version section
};
