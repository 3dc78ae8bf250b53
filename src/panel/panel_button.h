// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "panel/button_def.h"
#include "platform/archive.h"

class CFunctionList;
class IDrawingContext;

// One button of a block: its place and number plus the index of its
// function in the document's function list (-1 for none).
class CPanelButton : public CButtonDef {
 public:
  static constexpr int32_t kCornerEllipse = 10;
  static constexpr Colour kUnassignedFill = 0xFFFFFF;
  static constexpr Colour kUnassignedText = 0x000000;

  int32_t GetFunction() const { return m_function; }
  void SetFunction(int32_t function) { m_function = function; }

  // Filled with the function's button colour and labelled with its label,
  // a two-word label on two lines. Without a function list every button
  // draws as unassigned.
  void Draw(IDrawingContext& dc, const CFunctionList* functions) const;
  // The rounded outline only, with the context's current pen and brush.
  void DrawOutline(IDrawingContext& dc) const;

  // The function index, then the number: kStoredSize bytes. `io` is an
  // archive or one of its record views (a list exchanges its buttons as a
  // run of records); inline, so that a view stays in registers.
  static constexpr size_t kStoredSize = 8;
  template <class Io>
  [[gnu::always_inline]] void Serialize(Io& io) {
    io.ExchangeInts(m_function, NumberField());
  }

 private:
  int32_t m_function = -1;
};
