// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

// What every dialog does for the keyboard and for screen readers once its
// controls are placed.
namespace dialog_focus {

// Tab runs through the dialog's controls in reading order: top to bottom,
// and left to right within a row (controls whose tops lie within half a
// control's height of each other form a row).
void ArrangeTabOrder(QWidget* dialog);

// Gives every input field that has no accessible name the caption that
// labels it, as its buddy: the label on its left in the same row, or else
// the nearest label just above it. The parts of a composite field (the four
// numbers of an address) are named after the whole: "IP Address, part 2
// of 4".
void NameFieldsAfterCaptions(QWidget* dialog);

// True for the widgets a user types or picks a value in (edit fields,
// drop-down lists, spin boxes, lists, check boxes without a text).
bool IsInputField(const QWidget* widget);

}  // namespace dialog_focus
