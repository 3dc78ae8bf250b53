// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/button_list.h"

#include <algorithm>

#include "platform/archive.h"

// Keeps a panel area's buttons in slots made on demand, the first m_count of them in use. Adding,
// setting the count and loading call ProvideSlots before they touch a new slot, because At does no
// check of its own. Searches and hit tests walk the slots upwards, so the lowest slot wins when
// numbers or rectangles coincide.
bool CButtonList::AddButton(int32_t number, const CRect& rect) {
  CPanelButton* button = FindButton(number);
  if (button == nullptr) {
    // At m_count 1023 this tests 1024 >= 1024 and refuses, so the count stays within kMaxButtons,
    // the limit Serialize accepts on loading.
    if (m_count + 1 >= kSlotCount) return false;
    ProvideSlots(m_count + 1);
    button = &At(m_count);
    ++m_count;
  }
  // Needed for a new button only: a reused slot still holds its old number.
  button->SetNumber(number);
  button->SetRect(rect);
  return true;
}

void CButtonList::SetButtonCount(int32_t count) {
  m_count = std::clamp(count, 0, kMaxButtons);
  ProvideSlots(m_count);
}

std::span<CPanelButton> CButtonList::SetButtonCountAndEdit(int32_t count) {
  SetButtonCount(count);
  return {m_slots.Data(), static_cast<size_t>(m_count)};
}

bool CButtonList::SetButtonRect(int32_t slot, const CRect& rect) {
  if (!InUse(slot)) return false;
  At(slot).SetRect(rect);
  return true;
}

bool CButtonList::SetButtonFunction(int32_t slot, int32_t function) {
  if (!InUse(slot)) return false;
  At(slot).SetFunction(function);
  return true;
}

bool CButtonList::SetButtonNumber(int32_t slot, int32_t number) {
  if (!InUse(slot)) return false;
  At(slot).SetNumber(number);
  return true;
}

int32_t CButtonList::HitTest(int32_t x, int32_t y) const {
  for (int32_t slot = 0; slot < m_count; ++slot) {
    if (At(slot).PtInButton(x, y)) return At(slot).GetNumber();
  }
  return -1;
}

CPanelButton* CButtonList::FindButton(int32_t number) {
  for (CPanelButton& button : std::span(m_slots.Data(), static_cast<size_t>(m_count))) {
    if (button.GetNumber() == number) return &button;
  }
  return nullptr;
}

const CPanelButton* CButtonList::FindButton(int32_t number) const {
  return const_cast<CButtonList*>(this)->FindButton(number);
}

int32_t CButtonList::GetMaxButtonNumber() const {
  if (m_count == 0) return -1;
  // Starting from a real number instead of -1 keeps the result right for negative numbers: -5 and
  // -3 give -3.
  int32_t highest = At(0).GetNumber();
  for (int32_t slot = 1; slot < m_count; ++slot) highest = std::max(highest, At(slot).GetNumber());
  return highest;
}

const CPanelButton* CButtonList::GetButton(int32_t slot) const { return InUse(slot) ? &At(slot) : nullptr; }

void CButtonList::DrawButtons(IDrawingContext& dc, const CFunctionList* functions) const {
  for (int32_t slot = 0; slot < m_count; ++slot) At(slot).Draw(dc, functions);
}

void CButtonList::DrawOutline(IDrawingContext& dc) const {
  for (int32_t slot = 0; slot < m_count; ++slot) At(slot).DrawOutline(dc);
}

void CButtonList::Serialize(CArchive& ar, std::string& caption) {
  if (ar.IsStoring()) {
    ar.WriteFields(caption, m_count);
  } else if (!ar.ReadString(caption) || !ar.ReadCount(m_count, kMaxButtons, "buttons")) {
    // After a failed caption or count no slots are made and no records are read.
    return;
  } else {
    // The records are read straight into the slots, so they must exist first.
    ProvideSlots(m_count);
  }
  // Most stored lists are empty.
  if (m_count > 0) ar.ExchangeRecords(m_slots.Data(), static_cast<size_t>(m_count));
}
