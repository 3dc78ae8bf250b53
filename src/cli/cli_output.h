// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What varnelctl prints for scripts. Names come from the network and may
// hold any byte, so neither form lets a field break a line or a record.
namespace cli_output {

// A field of a tab-separated line: backslash, tab, newline and carriage
// return written as \\, \t, \n and \r.
std::string EscapeField(std::string_view text);

// Fields joined by tabs, each escaped, and a line end.
std::string TabLine(const std::vector<std::string>& fields);

// A JSON string literal. Control characters are written as \u00XX, and a
// byte that is not part of valid UTF-8 as \u00XX of its value (read back as
// the Latin-1 character of that byte), so the output is always valid JSON.
std::string JsonString(std::string_view text);

// One JSON object per record, the values already in JSON form (strings
// through JsonString, numbers as digits, true/false/null).
class JsonArray {
 public:
  using Member = std::pair<std::string, std::string>;  // name, JSON value
  void Add(const std::vector<Member>& members);
  // "[\n  {...},\n  {...}\n]\n", or "[]\n" when empty.
  std::string Text() const;

 private:
  std::vector<std::string> m_objects;
};

}  // namespace cli_output
