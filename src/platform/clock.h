// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace clock_util {

struct Date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Today's local date; when SOURCE_DATE_EPOCH is set to a number of seconds,
// the UTC date of that instant instead (reproducible exports, tests).
Date Today();

}  // namespace clock_util
