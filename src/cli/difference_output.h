// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "app/config_compare.h"

// How varnelctl prints the differences of two configurations.
namespace difference_output {

// One line per difference, ConfigDifference::Text() with tabs, line ends and
// backslashes escaped as in every line for scripts.
std::string Lines(const std::vector<ConfigDifference>& differences);

// One JSON array of objects {section, item, field, from, to, secret}; a
// password's from and to are null, its secret true.
std::string Json(const std::vector<ConfigDifference>& differences);

// The differences on one line, "; " between them (a result line's detail).
std::string Summary(const std::vector<ConfigDifference>& differences);

}  // namespace difference_output
