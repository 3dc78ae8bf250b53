// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/difference_output.h"

#include "cli/cli_output.h"

namespace difference_output {

std::string Lines(const std::vector<ConfigDifference>& differences) {
  std::string text;
  for (const auto& d : differences) text += cli_output::EscapeField(d.Text()) + "\n";
  return text;
}

std::string Json(const std::vector<ConfigDifference>& differences) {
  using cli_output::JsonString;
  cli_output::JsonArray json;
  for (const auto& d : differences) {
    json.Add({{"section", JsonString(d.section)},
              {"item", JsonString(d.item)},
              {"field", JsonString(d.field)},
              {"from", d.secret ? "null" : JsonString(d.from)},
              {"to", d.secret ? "null" : JsonString(d.to)},
              {"secret", d.secret ? "true" : "false"}});
  }
  return json.Text();
}

std::string Summary(const std::vector<ConfigDifference>& differences) {
  std::string text;
  for (const auto& d : differences) text += (text.empty() ? "" : "; ") + d.Text();
  return text;
}

}  // namespace difference_output
