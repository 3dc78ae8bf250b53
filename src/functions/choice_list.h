// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The list part of a drop-down: entries in order and the selected one
// (-1: none). The single space " " is a real entry that stands for no choice.
struct CChoiceList {
  std::vector<std::string> items;
  int selected = -1;

  // Removes every entry and the selection.
  void Clear();
  void Add(std::string item);
  // Selects the first entry that begins with `prefix`, letter case ignored,
  // as a drop-down's select-string does. Nothing is selected when none does.
  bool SelectFirstBeginningWith(const std::string& prefix);
};
