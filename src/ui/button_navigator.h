// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <cstdint>
#include <utility>
#include <vector>

// Moves a keyboard focus over the panel's buttons: from one button to the
// nearest button in the direction of an arrow key, as the eye would go.
class CButtonNavigator {
 public:
  struct Button {
    int32_t number = -1;
    QRect rect;
  };
  enum class Direction { Left, Right, Up, Down };

  explicit CButtonNavigator(std::vector<Button> buttons) : m_buttons(std::move(buttons)) {}

  // The number of the nearest button from `from` in the direction; `from`
  // itself when none lies that way, -1 when `from` is not a button here.
  int32_t Next(int32_t from, Direction direction) const;
  // Where the focus starts: the top-most button of the left-most column.
  int32_t First() const;

 private:
  const Button* Find(int32_t number) const;
  std::vector<Button> m_buttons;
};
