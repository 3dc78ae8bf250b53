// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CFunctionGroupList;
class CFunctionList;

// The group numbers of a table and for each its first group entry and its
// functions in list order, so that the writer finds them without a pass
// over the lists for every group. Building it again reuses its storage.
class CGroupedFunctionIndex {
 public:
  void Build(const CFunctionGroupList& groups, const CFunctionList& functions);

  // For the number of a group entry.
  int FirstGroupWith(int32_t number) const { return m_numbers[SlotOf(number)].firstGroup; }
  std::span<const int> FunctionsWith(int32_t number) const;

 private:
  struct Number {
    int32_t value;
    int firstGroup = -1;
    size_t functionsEnd = 0;
  };
  static constexpr size_t kNone = static_cast<size_t>(-1);

  size_t SlotOf(int32_t number) const;
  // Calls visit(function, its number) for every function whose number has
  // a group entry, in list order.
  template <typename Visit>
  void ForEachFunction(const CFunctionList& functions, Visit visit);

  std::vector<Number> m_numbers;  // ascending, each once
  std::vector<int> m_functions;   // by number; a number's end is the next one's start
};

// Writes tables as the text of a function definition file, as
// CFunctionDefParser reads it (CR LF line ends): for each group entry, a
// group section and a section for every function with its number. The
// text is written into a buffer the writer keeps, so that a writer that
// writes table after table allocates only when a table is larger than any
// before.
class CFunctionDefWriter {
 public:
  // The text of the tables; it stays until the next Write.
  const std::string& Write(const CFunctionGroupList& groups, const CFunctionList& functions);

 private:
  CGroupedFunctionIndex m_index;
  std::string m_text;
};

// The text a fresh CFunctionDefWriter writes for the tables.
std::string FunctionDefText(const CFunctionGroupList& groups, const CFunctionList& functions);
