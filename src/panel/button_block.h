// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "panel/button_list.h"
#include "platform/archive.h"
#include "platform/text_copy.h"

class CFunctionList;
class IDrawingContext;

// The buttons of one panel area and the area's outline. The caption is
// never set but is part of the stored form; the outline is set again at
// every layout and not stored.
class CButtonBlock {
 public:
  CButtonBlock() = default;
  CButtonBlock(const CButtonBlock&) = default;
  // The caption by CopyText: it is almost always empty.
  CButtonBlock& operator=(const CButtonBlock& other) {
    CopyText(m_caption, other.m_caption);
    m_list = other.m_list;
    m_rect = other.m_rect;
    return *this;
  }
  CButtonBlock(CButtonBlock&&) = default;
  CButtonBlock& operator=(CButtonBlock&&) = default;

  void SetBlockRect(const CRect& rect) { m_rect = rect; }
  const CRect& GetBlockRect() const { return m_rect; }
  bool PtInBlock(int32_t x, int32_t y) const { return m_rect.Contains(x, y); }
  const std::string& GetCaption() const { return m_caption; }

  bool AddButton(int32_t number, const CRect& rect) { return m_list.AddButton(number, rect); }
  void Clear() { m_list.Clear(); }
  void SetButtonCount(int32_t count) { m_list.SetButtonCount(count); }
  std::span<CPanelButton> SetButtonCountAndEdit(int32_t count) { return m_list.SetButtonCountAndEdit(count); }
  int32_t GetButtonCount() const { return m_list.GetButtonCount(); }
  bool SetButtonRect(int32_t slot, const CRect& rect) { return m_list.SetButtonRect(slot, rect); }
  bool SetButtonFunction(int32_t slot, int32_t function) { return m_list.SetButtonFunction(slot, function); }
  bool SetButtonNumber(int32_t slot, int32_t number) { return m_list.SetButtonNumber(slot, number); }
  int32_t HitTest(int32_t x, int32_t y) const { return m_list.HitTest(x, y); }
  CPanelButton* FindButton(int32_t number) { return m_list.FindButton(number); }
  const CPanelButton* FindButton(int32_t number) const { return m_list.FindButton(number); }
  int32_t GetMaxButtonNumber() const { return m_list.GetMaxButtonNumber(); }
  const CPanelButton* GetButton(int32_t slot) const { return m_list.GetButton(slot); }
  std::span<const CPanelButton> Buttons() const { return m_list.Buttons(); }

  void DrawButtons(IDrawingContext& dc, const CFunctionList* functions) const { m_list.DrawButtons(dc, functions); }
  // The outline rectangle with the current pen and brush, then the
  // buttons' outlines.
  void DrawOutline(IDrawingContext& dc) const;

  // Caption, then the list. Inline: a panel stores fourteen blocks.
  void Serialize(CArchive& ar) { m_list.Serialize(ar, m_caption); }

 private:
  std::string m_caption;
  CButtonList m_list;
  CRect m_rect;
};
