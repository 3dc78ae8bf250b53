// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/panel_painter.h"

#include "app/varnel_doc.h"
#include "panel/panel_draw_data.h"
#include "render/qt_drawing_context.h"

// Draws the current panel in one pass, with a font sized to the client area. The draw data points
// at the document's own functions, so the document must outlive the call.
void PaintCurrentPanel(QPainter& painter, CVarnelDoc& doc, int32_t addressingMode, const QSize& size) {
  CQtDrawingContext dc(painter, CQtDrawingContext::PanelFont(size.width(), size.height()));
  PanelDrawData data;
  data.functions = &doc.m_functions;
  data.addressingMode = addressingMode;
  data.targetAddress = doc.m_targetAddress;
  data.targetName = doc.TargetName();
  doc.CurrentPanel().Draw(dc, CRect{0, 0, size.width(), size.height()}, data);
}
