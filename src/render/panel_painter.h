// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPainter>
#include <QSize>
#include <cstdint>

class CVarnelDoc;

// Paints the document's current panel laid out for a client area of `size`:
// the one drawing the view, the printer and the image renderer share.
void PaintCurrentPanel(QPainter& painter, CVarnelDoc& doc, int32_t addressingMode, const QSize& size);
