// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the function definition file reader. Besides never crashing, a table
// written by the writer and read back must write the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "functions/function_def_file.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/prompts.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;

bool HasRepeatedGroupNumbers(const CFunctionGroupList& groups) {
  std::set<int32_t> seen;
  for (int i = 0; i < groups.GetCount(); ++i) {
    if (!seen.insert(groups.GetGroupNumberAt(i)).second) return true;
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);

  // The lists are large; they are reused (every read empties them first).
  static CFunctionGroupList groups;
  static CFunctionList functions;
  static CFunctionGroupList groups2;
  static CFunctionList functions2;
  // Each read needs a fresh reader (it keeps a group name from one read to
  // the next). Assigning one made once resets a reader to that state without
  // building it again (which looks up the program's folder).
  static const CFunctionDefFile kFreshFile;
  static CFunctionDefFile file;
  static CFunctionDefFile again;
  file = kFreshFile;
  file.ReadFunctionTableText(std::string(reinterpret_cast<const char*>(data), size), groups, functions);
  if (groups.GetCount() > CFunctionGroupList::kMaxGroups || functions.GetCount() > CFunctionList::kCapacity) {
    std::abort();
  }

  // A repeated group number has its functions written once per entry, so
  // only tables without repeats reproduce themselves.
  if (HasRepeatedGroupNumbers(groups)) return 0;
  const std::string written = CFunctionDefFile::FunctionTableText(groups, functions);
  again = kFreshFile;
  prompts.messages.clear();
  again.ReadFunctionTableText(written, groups2, functions2);
  if (!prompts.messages.empty()) std::abort();
  if (CFunctionDefFile::FunctionTableText(groups2, functions2) != written) std::abort();
  return 0;
}
