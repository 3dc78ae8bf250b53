// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_navigator.h"

#include <cstdlib>
#include <limits>

namespace {
// The gap between the spans [a1, a2) and [b1, b2); 0 when they overlap.
int Gap(int a1, int a2, int b1, int b2) {
  if (b2 <= a1) return a1 - b2;
  if (a2 <= b1) return b1 - a2;
  return 0;
}
}  // namespace

const CButtonNavigator::Button* CButtonNavigator::Find(int32_t number) const {
  for (const Button& b : m_buttons) {
    if (b.number == number) return &b;
  }
  return nullptr;
}

int32_t CButtonNavigator::First() const {
  const Button* first = nullptr;
  for (const Button& b : m_buttons) {
    if (!first || b.rect.left() < first->rect.left() ||
        (b.rect.left() == first->rect.left() && b.rect.top() < first->rect.top())) {
      first = &b;
    }
  }
  return first ? first->number : -1;
}

int32_t CButtonNavigator::Next(int32_t from, Direction direction) const {
  const Button* current = Find(from);
  if (!current) return -1;
  const QRect& c = current->rect;
  const bool horizontal = direction == Direction::Left || direction == Direction::Right;
  const Button* best = nullptr;
  long bestScore = std::numeric_limits<long>::max();
  for (const Button& b : m_buttons) {
    if (&b == current) continue;
    const QRect& r = b.rect;
    // How far the candidate lies ahead, centre to centre; only buttons
    // ahead count.
    int ahead = 0;
    switch (direction) {
      case Direction::Left:
        ahead = c.center().x() - r.center().x();
        break;
      case Direction::Right:
        ahead = r.center().x() - c.center().x();
        break;
      case Direction::Up:
        ahead = c.center().y() - r.center().y();
        break;
      case Direction::Down:
        ahead = r.center().y() - c.center().y();
        break;
    }
    if (ahead <= 0) continue;
    // A button in the same row (or column) wins over a nearer one beside
    // it: the sideways gap weighs more than the distance ahead.
    const int sideways = horizontal ? Gap(c.top(), c.bottom() + 1, r.top(), r.bottom() + 1)
                                    : Gap(c.left(), c.right() + 1, r.left(), r.right() + 1);
    // Far off to the side is not "that way".
    if (sideways > 2 * ahead) continue;
    const int offset =
        horizontal ? std::abs(r.center().y() - c.center().y()) : std::abs(r.center().x() - c.center().x());
    const long score = static_cast<long>(ahead) + 4L * sideways + offset / 4;
    if (score < bestScore) {
      bestScore = score;
      best = &b;
    }
  }
  return best ? best->number : from;
}
