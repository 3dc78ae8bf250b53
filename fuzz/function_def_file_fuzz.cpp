// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the function definition file reader. Besides never crashing, a table
// written by the writer and read back must write the same text again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "functions/function_def_file.h"
#include "functions/function_def_writer.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/prompts.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;

bool HasRepeatedGroupNumbers(const CFunctionGroupList& groups) {
  static std::vector<int32_t> numbers;  // kept for its buffer
  numbers.clear();
  for (int i = 0; i < groups.GetCount(); ++i) numbers.push_back(groups.GetGroupNumberAt(i));
  std::sort(numbers.begin(), numbers.end());
  return std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end();
}

// Counts the messages instead of keeping copies of them: only whether a
// read said anything is checked.
class CCountingPrompts : public CRecordingPrompts {
 public:
  void Message(const std::string&) override { ++count; }
  size_t count = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  CCountingPrompts prompts;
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
  file.ReadFunctionTableText(std::string_view(reinterpret_cast<const char*>(data), size), groups, functions);
  if (groups.GetCount() > CFunctionGroupList::kMaxGroups || functions.GetCount() > CFunctionList::kCapacity) {
    std::abort();
  }

  // A repeated group number has its functions written once per entry, so
  // only tables without repeats reproduce themselves.
  if (HasRepeatedGroupNumbers(groups)) return 0;
  // The first table is written by a writer that keeps its buffers from one
  // input to the next; the one read back goes through the one-shot text the
  // exports write, so both ways of writing are checked against each other.
  static CFunctionDefWriter writer;
  const std::string& written = CFunctionDefFile::FunctionTableText(groups, functions, writer);
  again = kFreshFile;
  prompts.count = 0;
  again.ReadFunctionTableText(written, groups2, functions2);
  if (prompts.count != 0) std::abort();
  if (CFunctionDefFile::FunctionTableText(groups2, functions2) != written) std::abort();
  return 0;
}
