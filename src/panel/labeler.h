// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/rect.h"

class IDrawingContext;

// Fits short texts into small rectangles: centred, shortened from the end
// until they fit, optionally on two lines. Holds no data; make one where it
// is needed. Each drawing operation returns false when the text had to be
// shortened to nothing.
class CLabeler {
 public:
  // Centres the text in the rectangle, removing characters from its end
  // until it is strictly narrower and strictly lower than the rectangle.
  // False, with nothing drawn, when it was cut to nothing.
  bool DrawFittedText(IDrawingContext& dc, const CRect& rect, std::string text) const;
  // The upper text just above the rectangle's middle, the lower just below;
  // the lower line is drawn only if the upper one was not cut to nothing
  // (an upper text empty from the start was not cut).
  bool DrawTwoLines(IDrawingContext& dc, const CRect& rect, const std::string& upper, const std::string& lower) const;
  // DrawFittedText in the given colours; the previous colours are restored.
  bool DrawLabel(IDrawingContext& dc, const CRect& rect, const std::string& text, Colour textColour,
                 Colour backgroundColour) const;
  // Two lines when the lower text is not empty, otherwise the upper text on
  // one line; in the given colours, restored afterwards.
  bool DrawLabelLines(IDrawingContext& dc, const CRect& rect, const std::string& upper, const std::string& lower,
                      Colour textColour, Colour backgroundColour) const;

  // Cuts the text at each space into at most n words (consecutive spaces
  // give empty words; a space that ends the text stays with the last word).
  // `words` receives them; returns how many.
  int SplitWords(const std::string& text, std::vector<std::string>& words, int n) const;
};
