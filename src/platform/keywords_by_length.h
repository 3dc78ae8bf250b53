// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// Whether two texts are equal. Not string_view's ==: that calls compare(),
// which orders the two lengths again after the bytes; under the fuzzers'
// instrumentation that is a call and several counted comparisons for each
// of the readers' many short compares (keywords, headers, colour texts).
inline bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// A fixed set of keywords found by length: their lengths all differ, so the
// length picks the one keyword a word can be and a look-up costs one
// comparison. Keywords are shorter than MaxLength.
template <typename Kind, size_t N, size_t MaxLength = 24>
class CKeywordsByLength {
 public:
  struct Keyword {
    std::string_view text;
    Kind kind;
  };
  constexpr CKeywordsByLength(const Keyword (&keywords)[N], Kind none) : m_none(none) {
    for (size_t length = 0; length < MaxLength; ++length) m_byLength[length] = Keyword{{}, none};
    for (const Keyword& keyword : keywords) {
      if (keyword.text.size() >= MaxLength || m_byLength[keyword.text.size()].kind != none) {
        m_usable = false;
      } else {
        m_byLength[keyword.text.size()] = keyword;
      }
    }
  }
  // False when two keywords have one length or one is too long.
  constexpr bool Usable() const { return m_usable; }
  // The word's kind, or the `none` given.
  Kind Find(std::string_view word) const {
    if (word.size() >= MaxLength) return m_none;
    const Keyword& candidate = m_byLength[word.size()];
    return SameText(word, candidate.text) ? candidate.kind : m_none;
  }

 private:
  Keyword m_byLength[MaxLength]{};
  Kind m_none;
  bool m_usable = true;
};
