// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "panel/panel_button.h"
#include "platform/reusable_slots.h"

class CArchive;
class CFunctionList;
class IDrawingContext;

// A count and 1024 button slots; slots 0..count-1 are in use. Clearing only
// resets the count: slots keep their contents (a later add reuses a slot
// with the function it held). Slot arguments outside 0..count-1 make an
// operation return false and change nothing.
class CButtonList {
 public:
  static constexpr int32_t kSlotCount = 1024;
  static constexpr int32_t kMaxButtons = kSlotCount - 1;

  // Moves the button that already has this number, or adds one in the next
  // slot; false when the list is full.
  bool AddButton(int32_t number, const CRect& rect);
  void Clear() { m_count = 0; }
  // Kept within 0..kMaxButtons.
  void SetButtonCount(int32_t count);
  // SetButtonCount, then the slots in use, to be changed in place.
  std::span<CPanelButton> SetButtonCountAndEdit(int32_t count);
  int32_t GetButtonCount() const { return m_count; }

  bool SetButtonRect(int32_t slot, const CRect& rect);
  bool SetButtonFunction(int32_t slot, int32_t function);
  bool SetButtonNumber(int32_t slot, int32_t number);

  // The number of the first button (slot order) containing the point; -1 if none.
  int32_t HitTest(int32_t x, int32_t y) const;
  // The first button (slot order) with the number; nullptr if none.
  CPanelButton* FindButton(int32_t number);
  const CPanelButton* FindButton(int32_t number) const;
  // -1 when the list is empty.
  int32_t GetMaxButtonNumber() const;
  // The button in a slot in use; nullptr otherwise.
  const CPanelButton* GetButton(int32_t slot) const;
  // The buttons of the slots in use, in slot order.
  std::span<const CPanelButton> Buttons() const { return {m_slots.Data(), static_cast<size_t>(m_count)}; }

  void DrawButtons(IDrawingContext& dc, const CFunctionList* functions) const;
  void DrawOutline(IDrawingContext& dc) const;

  // The caption of the block that holds the list, the count, then slots
  // 0..count-1. The caption is exchanged here so that the caption and the
  // count are stored as one record. Loading fails the archive on a count
  // outside 0..kMaxButtons.
  void Serialize(CArchive& ar, std::string& caption);

 private:
  bool InUse(int32_t slot) const { return slot >= 0 && slot < m_count; }
  CPanelButton& At(int32_t slot) { return m_slots[static_cast<size_t>(slot)]; }
  const CPanelButton& At(int32_t slot) const { return m_slots[static_cast<size_t>(slot)]; }
  // Slots are made when the count first reaches them (a document holds 144
  // lists, mostly far from full), so every slot reached keeps its contents;
  // the count stays within kSlotCount as before.
  void ProvideSlots(int32_t count) { m_slots.Reach(static_cast<size_t>(count)); }

  int32_t m_count = 0;
  CReusableSlots<CPanelButton> m_slots;  // at least m_count slots reached
};
