// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// What the Qt-free core says through the prompts, in the user's language.
// Each line of a message is matched against the core's message formats
// (printf placeholders stand for the values); a line that matches one is
// given in that format's translation with the same values, put back byte for
// byte, names included; any other line stays as it is. The core, the command
// line and every file keep the original texts.
class CPromptTranslation {
 public:
  // The translation context of the core's formats in the catalogue.
  static constexpr const char* kContext = "CoreMessages";

  static std::string Translate(const std::string& text);
  // The core's formats: the catalogue's source texts for kContext.
  static const std::vector<const char*>& Formats();
};
