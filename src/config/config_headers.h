// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// The header lines of the target configuration file, brackets included. The
// writers emit them and the reader compares them exactly, letter case and
// the file format's own spelling included.
namespace config_headers {

inline constexpr std::string_view kConfigDefinitionDataStart = "[CONFIG_DEFINITION_DATA_START]";
inline constexpr std::string_view kEndConfigFile = "[END_CONFIG_FILE]";
inline constexpr std::string_view kFlashVersion = "[FLASH_VERSION_DATA_START]";
inline constexpr std::string_view kRouter = "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]";
inline constexpr std::string_view kChassisConnect = "[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]";
inline constexpr std::string_view kButtonMap = "[BUTTON_MAP_DEFINITIONS_START]";
inline constexpr std::string_view kMonitorSwitcher = "[MONITOR_SWITCHER_DEFINTIONS_START]";
inline constexpr std::string_view kMisc = "[MISC_START]";
inline constexpr std::string_view kDspPwm = "[DSP_PWM_DEFINITIONS_START]";

}  // namespace config_headers
