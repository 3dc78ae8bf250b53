// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/rect.h"

// Where a button is drawn and which physical button it is.
class CButtonDef {
 public:
  const CRect& GetRect() const { return m_rect; }
  void SetRect(const CRect& rect) { m_rect = rect; }
  int32_t GetNumber() const { return m_number; }
  void SetNumber(int32_t number) { m_number = number; }
  bool PtInButton(int32_t x, int32_t y) const { return m_rect.Contains(x, y); }

 protected:
  // Only the number is stored, in the record of the button that holds it;
  // the rectangle comes from the layout.
  int32_t& NumberField() { return m_number; }

 private:
  CRect m_rect;
  int32_t m_number = -1;
};
