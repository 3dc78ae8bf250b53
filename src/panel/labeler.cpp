// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/labeler.h"

#include "platform/drawing_context.h"

namespace {
// Draws short texts centred in rectangles, in one or two lines, and cuts texts into words.
// DrawLabel and DrawLabelLines set the colours for their own duration and end up in
// DrawFittedText, which measures, removes one character and measures again until the text fits.
// Its false result passes back up unchanged, and in DrawTwoLines it also stops the lower line.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Removes the last character: a whole UTF-8 sequence when the text ends in
// one, otherwise a single byte, so a shortened label never ends in half a
// character.
void RemoveLastCharacter(std::string& text) {
  // The text must not be empty, or size() - 1 would wrap; DrawFittedText checks that first. The
  // scan looks back over four bytes at most, the longest UTF-8 sequence.
  size_t start = text.size() - 1;
  while (start > 0 && IsContinuationByte(text[start]) && text.size() - start < 4) --start;
  const unsigned char lead = static_cast<unsigned char>(text[start]);
  const size_t length = text.size() - start;
  // Bytes C3 A9 have lead C3, so expected and length are both 2 and the pair goes together. A
  // broken tail E2 82 expects 3 but has 2, so only 82 is removed.
  const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (lead >= 0xC0 && lead < 0xF8 && length == expected) {
    text.erase(start);
  } else {
    text.pop_back();
  }
}

// Restores the previous colours in its destructor, so every return from a label method puts them
// back.
class ScopedTextColours {
 public:
  ScopedTextColours(IDrawingContext& dc, Colour text, Colour background)
      : m_dc(dc), m_text(dc.SetTextColour(text)), m_background(dc.SetBackgroundColour(background)) {}
  ~ScopedTextColours() {
    m_dc.SetTextColour(m_text);
    m_dc.SetBackgroundColour(m_background);
  }
  // A copy would restore the colours a second time, perhaps after others were set.
  ScopedTextColours(const ScopedTextColours&) = delete;
  ScopedTextColours& operator=(const ScopedTextColours&) = delete;

 private:
  IDrawingContext& m_dc;
  Colour m_text;
  Colour m_background;
};
}  // namespace

bool CLabeler::DrawFittedText(IDrawingContext& dc, const CRect& rect, std::string text) const {
  // Added in 64 bits, because left + right can overflow 32.
  const int32_t centreX = static_cast<int32_t>((static_cast<int64_t>(rect.left) + rect.right) / 2);
  const int32_t centreY = static_cast<int32_t>((static_cast<int64_t>(rect.top) + rect.bottom) / 2);
  CTextExtent extent = dc.GetTextExtent(text);
  bool cut = false;
  // A rectangle without width or height never passes this test; the text then shrinks until the
  // empty check ends the loop.
  while (!(extent.cx < rect.Width() && extent.cy < rect.Height())) {
    if (text.empty()) return false;
    RemoveLastCharacter(text);
    cut = true;
    extent = dc.GetTextExtent(text);
  }
  // The empty text measures one line high, so a text cut to nothing may
  // "fit"; it was not drawn all the same. A text empty from the start was
  // not cut and counts as drawn.
  if (cut && text.empty()) return false;
  // The extent is that of the shortened text, which therefore stays centred: in 10..50 a text 20
  // wide starts at 30 - 10 = 20.
  dc.DrawText(centreX - extent.cx / 2, centreY - extent.cy / 2, text);
  return true;
}

bool CLabeler::DrawTwoLines(IDrawingContext& dc, const CRect& rect, const std::string& upper,
                            const std::string& lower) const {
  const int32_t upperHeight = dc.GetTextExtent(upper).cy;
  const int32_t lowerHeight = dc.GetTextExtent(lower).cy;
  const int32_t mid = rect.top + (rect.bottom - rect.top) / 2;
  // Each band is one unit higher than its text because the fit test is strict: with mid 20 and
  // height 12 the band is 7..20, and 12 < 13 fits.
  bool drawn = DrawFittedText(dc, {rect.left, mid - upperHeight - 1, rect.right, mid}, upper);
  if (drawn) drawn = DrawFittedText(dc, {rect.left, mid, rect.right, mid + lowerHeight + 1}, lower);
  return drawn;
}

bool CLabeler::DrawLabel(IDrawingContext& dc, const CRect& rect, const std::string& text, Colour textColour,
                         Colour backgroundColour) const {
  ScopedTextColours colours(dc, textColour, backgroundColour);
  return DrawFittedText(dc, rect, text);
}

bool CLabeler::DrawLabelLines(IDrawingContext& dc, const CRect& rect, const std::string& upper,
                              const std::string& lower, Colour textColour, Colour backgroundColour) const {
  ScopedTextColours colours(dc, textColour, backgroundColour);
  if (!lower.empty()) return DrawTwoLines(dc, rect, upper, lower);
  return DrawFittedText(dc, rect, upper);
}

int CLabeler::SplitWords(const std::string& text, std::vector<std::string>& words, int n) const {
  words.clear();
  if (n <= 0) return 0;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool last = i + 1 == text.size();
    if (text[i] == ' ' && !last) {
      words.push_back(current);
      current.clear();
      // The rest of the text is dropped once n words are found: "A B C" with n = 2 gives "A" and
      // "B".
      if (static_cast<int>(words.size()) == n) return n;
    } else {
      current += text[i];
    }
  }
  // Reached with fewer than n words stored, so this last one cannot exceed n. For "A B " it is "B
  // ", with the closing space.
  if (!text.empty()) words.push_back(current);
  return static_cast<int>(words.size());
}
