// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel_button.h"

#include <string>
#include <vector>

#include "functions/function_list.h"
#include "panel/labeler.h"
#include "platform/archive.h"
#include "platform/drawing_context.h"

// Paints the rounded face first and then the label over it, handing the labeler the same fill
// colour; the unassigned colours and an empty label stay when there is no function or list.
void CPanelButton::Draw(IDrawingContext& dc, const CFunctionList* functions) const {
  std::string label;
  Colour fill = kUnassignedFill;
  Colour text = kUnassignedText;
  if (m_function != -1 && functions != nullptr) {
    label = functions->GetLabel(m_function);
    fill = functions->GetButtonColour(m_function);
    text = functions->GetTextColour(m_function);
  }

  const IDrawingContext::BrushHandle previous = dc.SelectSolidBrush(fill);
  dc.DrawRoundRect(GetRect(), kCornerEllipse, kCornerEllipse);
  // The caller's brush must come back, since DrawOutline fills with whatever brush is current.
  dc.RestoreBrush(previous);

  CLabeler labeler;
  std::vector<std::string> words;
  // Both words are read only after the count confirms they exist; other labels go whole to
  // DrawLabel.
  if (labeler.SplitWords(label, words, 2) >= 2) {
    labeler.DrawLabelLines(dc, GetRect(), words[0], words[1], text, fill);
  } else {
    labeler.DrawLabel(dc, GetRect(), label, text, fill);
  }
}

void CPanelButton::DrawOutline(IDrawingContext& dc) const {
  dc.DrawRoundRect(GetRect(), kCornerEllipse, kCornerEllipse);
}
