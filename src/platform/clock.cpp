// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>

namespace clock_util {

// Picks an instant, splits it into calendar fields and converts those to a Date.
Date Today() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  char* end = nullptr;
  const long long fixed = epoch ? std::strtoll(epoch, &end, 10) : 0;
  // Empty text or trailing characters, as in "12x", fall back to local time.
  if (epoch && *epoch && end && *end == '\0') {
    now = static_cast<std::time_t>(fixed);
    ::gmtime_r(&now, &parts);
  } else {
    ::localtime_r(&now, &parts);
  }
  // tm_year 124 and tm_mon 0 become 2024 and 1.
  return Date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace clock_util
