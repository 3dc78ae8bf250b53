// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "layout/panel_area.h"

// What the three video bus rows share: sixteen buttons in four banks of
// four in the VELKOR layout; a captioned row of locally numbered buttons in
// the fallback layout.
class CBusRowArea : public CPanelArea {
 public:
  static constexpr int32_t kButtons = 16;
  static constexpr int32_t kFirstFallbackNumber = 17;
  static constexpr Colour kCaptionText = 0x00000000;
  static constexpr Colour kCaptionBackground = 0x00FFFFFF;

  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;

 protected:
  CBusRowArea(int32_t group, int32_t firstNumber, const char* caption)
      : m_group(group), m_firstNumber(firstNumber), m_caption(caption) {}

  // Positions (in button widths from the left; 0 holds the caption) of
  // fallback numbers 17, 18, ... in order.
  virtual std::vector<int32_t> FallbackPositions() const;
  void DrawCaption(IDrawingContext& dc) const;

 private:
  int32_t m_group;
  int32_t m_firstNumber;
  const char* m_caption;
};
