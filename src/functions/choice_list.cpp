// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/choice_list.h"

#include <cctype>

namespace {
// Keeps drop-down entries with the index of the selected one, and selects by comparing each
// entry's beginning with a prefix, byte by byte.
bool BeginsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold.
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(prefix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}
}  // namespace

void CChoiceList::Clear() {
  items.clear();
  selected = -1;
}

void CChoiceList::Add(std::string item) { items.push_back(std::move(item)); }

bool CChoiceList::SelectFirstBeginningWith(const std::string& prefix) {
  for (size_t i = 0; i < items.size(); ++i) {
    // An empty prefix matches the first entry.
    if (BeginsWithIgnoringCase(items[i], prefix)) {
      selected = static_cast<int>(i);
      return true;
    }
  }
  selected = -1;
  return false;
}
