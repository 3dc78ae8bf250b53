// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "functions/function_def_format.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"

namespace fmt = function_def_format;

namespace {
// A name or label never carries a line end into the file: a CR or LF
// inside a value is written as a space.
void AppendText(std::string& out, std::string_view text) {
  const size_t textStart = out.size();
  out += text;
  for (const char lineEnd : {'\r', '\n'}) {
    for (size_t at = out.find(lineEnd, textStart); at != std::string::npos; at = out.find(lineEnd, at + 1)) {
      out[at] = ' ';
    }
  }
}

void AppendNumber(std::string& out, int64_t number) {
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  out.append(std::begin(digits), result.ptr);
}

// The fixed text of a section around its values: the header line, a
// KEYWORD=value line for each value, an empty line. Every line of the file
// is ended here. Made once for each kind of section, so that a section is
// written in one append for each value and each text between them.
class CSectionLayout {
 public:
  CSectionLayout(const char* header, std::initializer_list<const char*> keywords) {
    std::string before = header;
    for (const char* keyword : keywords) {
      before += fmt::kLineEnd;
      before += keyword;
      before += fmt::kValueSeparator;
      m_texts.push_back(std::move(before));
      before.clear();
    }
    before += fmt::kLineEnd;
    before += fmt::kLineEnd;
    m_texts.push_back(std::move(before));
  }
  // The text before value `index`; Before(number of values) ends the section.
  const std::string& Before(size_t index) const { return m_texts[index]; }

 private:
  std::vector<std::string> m_texts;
};

const CSectionLayout& GroupLayout() {
  static const CSectionLayout layout(fmt::kGroupHeader, {fmt::kGroupNumber, fmt::kGroupName});
  return layout;
}

const CSectionLayout& FunctionLayout() {
  static const CSectionLayout layout(
      fmt::kFunctionHeader, {fmt::kFunctionName, fmt::kFunctionOpcode, fmt::kFunctionLabel, fmt::kFunctionTextColour,
                             fmt::kFunctionButtonColour});
  return layout;
}

// "(RGB(r, g, b))" with a colour's components. The text of the last colour
// is kept: most functions of a table share a few colours.
class CColourText {
 public:
  std::string_view Of(Colour colour) {
    if (m_length == 0 || colour != m_colour) {
      m_colour = colour;
      m_length = 0;
      Add("(RGB(");
      AddComponent(colour & 0xFF);
      Add(", ");
      AddComponent((colour >> 8) & 0xFF);
      Add(", ");
      AddComponent((colour >> 16) & 0xFF);
      Add("))");
    }
    return {m_text, m_length};
  }

 private:
  void Add(std::string_view piece) {
    piece.copy(m_text + m_length, piece.size());
    m_length += piece.size();
  }
  void AddComponent(Colour component) {
    m_length = static_cast<size_t>(std::to_chars(m_text + m_length, std::end(m_text), component).ptr - m_text);
  }

  Colour m_colour = 0;
  char m_text[sizeof("(RGB(255, 255, 255))")];
  size_t m_length = 0;  // 0 until the first colour
};

// Room for a typical table's text, so that the output grows rarely.
size_t ExpectedTextSize(const CFunctionGroupList& groups, const CFunctionList& functions) {
  constexpr size_t kPerGroup = 64;
  constexpr size_t kPerFunction = 192;
  return static_cast<size_t>(groups.GetCount()) * kPerGroup + static_cast<size_t>(functions.GetCount()) * kPerFunction;
}
}  // namespace

void CGroupedFunctionIndex::Build(const CFunctionGroupList& groups, const CFunctionList& functions) {
  m_numbers.clear();
  m_numbers.reserve(static_cast<size_t>(groups.GetCount()));
  for (int g = 0; g < groups.GetCount(); ++g) m_numbers.push_back(Number{groups.GetGroupNumberAt(g)});
  const auto byValue = [](const Number& a, const Number& b) { return a.value < b.value; };
  const auto sameValue = [](const Number& a, const Number& b) { return a.value == b.value; };
  std::sort(m_numbers.begin(), m_numbers.end(), byValue);
  m_numbers.erase(std::unique(m_numbers.begin(), m_numbers.end(), sameValue), m_numbers.end());
  for (int g = groups.GetCount() - 1; g >= 0; --g) m_numbers[SlotOf(groups.GetGroupNumberAt(g))].firstGroup = g;

  // The functions by number in list order: count each number's, turn the
  // counts into starts, then fill (each start moves to its end).
  ForEachFunction(functions, [](int, Number& number) { ++number.functionsEnd; });
  size_t start = 0;
  for (Number& number : m_numbers) {
    const size_t count = number.functionsEnd;
    number.functionsEnd = start;
    start += count;
  }
  m_functions.resize(start);
  ForEachFunction(functions, [this](int f, Number& number) { m_functions[number.functionsEnd++] = f; });
}

std::span<const int> CGroupedFunctionIndex::FunctionsWith(int32_t number) const {
  const size_t slot = SlotOf(number);
  const size_t start = slot == 0 ? 0 : m_numbers[slot - 1].functionsEnd;
  return std::span(m_functions).subspan(start, m_numbers[slot].functionsEnd - start);
}

size_t CGroupedFunctionIndex::SlotOf(int32_t number) const {
  const auto at = std::lower_bound(m_numbers.begin(), m_numbers.end(), number,
                                   [](const Number& entry, int32_t value) { return entry.value < value; });
  return at != m_numbers.end() && at->value == number ? static_cast<size_t>(at - m_numbers.begin()) : kNone;
}

// Functions of a group mostly follow each other, so the last number's slot
// is tried first.
template <typename Visit>
void CGroupedFunctionIndex::ForEachFunction(const CFunctionList& functions, Visit visit) {
  int32_t lastNumber = -1;
  size_t lastSlot = SlotOf(lastNumber);
  for (int f = 0; f < functions.GetCount(); ++f) {
    const int32_t number = functions.GetGroupNumber(f);
    if (number != lastNumber) {
      lastNumber = number;
      lastSlot = SlotOf(number);
    }
    if (lastSlot != kNone) visit(f, m_numbers[lastSlot]);
  }
}

const std::string& CFunctionDefWriter::Write(const CFunctionGroupList& groups, const CFunctionList& functions) {
  // A group's sections hold the name of the first group with its number
  // and every function with that number, once per group entry.
  m_index.Build(groups, functions);
  const CSectionLayout& group = GroupLayout();
  const CSectionLayout& function = FunctionLayout();
  CColourText textColours;
  CColourText buttonColours;
  std::string& out = m_text;
  out.clear();
  out.reserve(ExpectedTextSize(groups, functions));
  for (int g = 0; g < groups.GetCount(); ++g) {
    const int32_t number = groups.GetGroupNumberAt(g);
    if (number == -1) continue;
    out += group.Before(0);
    AppendNumber(out, number);
    out += group.Before(1);
    AppendText(out, groups.GetGroupNameAt(m_index.FirstGroupWith(number)));
    out += group.Before(2);
    for (const int f : m_index.FunctionsWith(number)) {
      out += function.Before(0);
      AppendText(out, functions.GetName(f));
      out += function.Before(1);
      AppendNumber(out, functions.GetOpcode(f));
      out += function.Before(2);
      AppendText(out, functions.GetLabel(f));
      out += function.Before(3);
      out += textColours.Of(functions.GetTextColour(f));
      out += function.Before(4);
      out += buttonColours.Of(functions.GetButtonColour(f));
      out += function.Before(5);
    }
  }
  return out;
}

std::string FunctionDefText(const CFunctionGroupList& groups, const CFunctionList& functions) {
  CFunctionDefWriter writer;
  return writer.Write(groups, functions);
}
