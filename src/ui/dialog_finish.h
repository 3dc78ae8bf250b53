// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

// What every dialog does once its controls are placed: Tab in reading
// order, fields named for screen readers, and a size that fits the screen.
void FinishDialog(QWidget* dialog);

// Shrinks a dialog that would not fit the screen's available area, controls
// and font alike, so that it opens whole (a large scale factor on a small
// screen); a dialog that fits stays as it is.
void FitDialogToScreen(QWidget* dialog);
