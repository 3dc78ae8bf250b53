// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class CFunctionGroupList;
class CFunctionList;

// The text of a function definition file for a table, as CFunctionDefParser
// reads it (CR LF line ends): for each group entry, a group section and a
// section for every function with its number.
std::string FunctionDefText(const CFunctionGroupList& groups, const CFunctionList& functions);
