// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "functions/function_code_index.h"
#include "layout/aud_pgm_area.h"
#include "layout/aud_pst_area.h"
#include "layout/aud_pvw_area.h"
#include "layout/bot_group1.h"
#include "layout/bottom2_area.h"
#include "layout/bottom3_area.h"
#include "layout/chan_sel_aux_area.h"
#include "layout/chan_select.h"
#include "layout/keyer_area.h"
#include "layout/keypad_area.h"
#include "layout/lcd_area.h"
#include "layout/panel_area.h"
#include "layout/preset_area.h"
#include "layout/preview_area.h"
#include "layout/program_area.h"
#include "layout/right_util_area.h"
#include "layout/small_select_area.h"
#include "layout/take_area.h"
#include "layout/trans_area.h"

class CArchive;
class CFunctionList;
class IDrawingContext;
struct PanelDrawData;

// One control panel: its eighteen areas, each with one button block, and
// the panel type that chooses between the VELKOR drawing of the real panel
// and the fallback drawing. The type is not stored in the document.
class CPanel {
 public:
  static constexpr const char* kVelkorType = "VELKOR_PANEL";

  // The areas, in the order the panel holds them.
  enum class AreaId {
    kChanSelAux,
    kChanSelect,
    kLcd,
    kSmallSelect,
    kRightUtil,
    kKeyer,
    kKeypad,
    kTrans,
    kAudPst,
    kAudPgm,
    kAudPvw,
    kPreview,
    kProgram,
    kPreset,
    kBottom3,
    kBottom2,
    kBotGroup1,
    kTake,
  };
  static constexpr int kAreaCount = 18;

  using OpenEditor = std::function<void(CPanelButton& button, int32_t number)>;

  const std::string& GetType() const { return m_type; }
  void SetType(const std::string& type) { m_type = type; }
  // VELKOR only for exactly "VELKOR_PANEL".
  PanelLayout CurrentLayout() const;

  // Type "VELKOR_PANEL" and every area's default buttons, functions found
  // in `functions`.
  void SetDefaults(const CFunctionCodeIndex& functions);
  void SetDefaults(const CFunctionList& functions);

  // Lays the areas out for the client rectangle in the current layout and
  // draws them.
  void Draw(IDrawingContext& dc, const CRect& client, const PanelDrawData& data);
  // LayoutVelkor or LayoutFallback, as the type says.
  void Layout(const CRect& client);
  void LayoutVelkor(const CRect& client);
  void LayoutFallback(const CRect& client);

  // Finds the block and button under the point (as last laid out) and calls
  // openEditor for it; true when it did.
  bool OnClick(int32_t x, int32_t y, const OpenEditor& openEditor);

  // The first button with the number, searching the blocks in the panel's
  // button search order; nullptr if none.
  CPanelButton* FindButton(int32_t number);
  const CPanelButton* FindButton(int32_t number) const;
  // The highest button number in the search order's blocks; -1 if they are empty.
  int32_t GetMaxButtonNumber() const;
  // For every number from 0 upward that FindButton finds, the button it
  // finds, in ascending order of number: the same buttons as trying
  // 0 .. GetMaxButtonNumber() one by one, without the walk over unused
  // numbers (a stored number may be huge).
  std::vector<const CPanelButton*> ButtonsInNumberOrder() const;
  // visit(button) for each of them, without the list.
  template <typename Visit>
  void ForEachButtonInNumberOrder(Visit visit) const;

  // The buttons FindButton finds, by number, for as long as no button of
  // the panel is added or renumbered.
  class ButtonIndex {
   public:
    explicit ButtonIndex(const CPanel& panel);
    // What FindButton finds.
    const CPanelButton* Find(int32_t number) const;
    // visit(button) for every number from 0 up that FindButton finds, in
    // ascending order of number.
    template <typename Visit>
    void ForEachNotNegativeInNumberOrder(Visit visit) const {
      for (auto button = FirstNotNegative(); button != m_buttons.end(); ++button)
        if (*button != nullptr) visit(**button);
    }

   private:
    using Iterator = std::vector<const CPanelButton*>::const_iterator;
    // Where the buttons numbered 0 and up start in m_buttons.
    Iterator FirstNotNegative() const;

    // A panel numbers its buttons from 0 up with few gaps: then the index
    // has a place for every number from the lowest one on (nullptr where no
    // button has it); otherwise it holds one button per number, sorted.
    bool m_byPlace = false;
    int32_t m_lowest = 0;
    std::vector<const CPanelButton*> m_buttons;
  };

  // Gives the button the function (group, operation code); an unknown button
  // number changes nothing, an unknown function leaves it unassigned.
  void AssignFunction(int32_t button, int32_t group, int32_t opcode, const CFunctionList& functions);

  // AssignFunction for a whole table of assignments (a button map being
  // read). A long table's buttons and functions are found through indexes
  // made once, so it holds only while no button of the panel is added or
  // renumbered and the function list is unchanged.
  class FunctionAssigner {
   public:
    FunctionAssigner(CPanel& panel, const CFunctionList& functions) : m_panel(panel), m_functions(functions) {}
    void Assign(int32_t button, int32_t group, int32_t opcode);

   private:
    // The first assignments are looked up as AssignFunction does: making
    // the indexes costs about as much as that many lookups.
    static constexpr int kAssignmentsBeforeIndexes = 8;

    CPanel& m_panel;
    const CFunctionList& m_functions;
    int m_assignments = 0;
    std::optional<ButtonIndex> m_buttons;
    std::optional<CFunctionCodeIndex> m_codes;
  };

  // The blocks in stored order. Loading keeps rectangles, the type and the
  // blocks that are not stored.
  void Serialize(CArchive& ar);

  CPanelArea& Area(AreaId id);
  const CPanelArea& Area(AreaId id) const;
  // The areas of a layout in the order they are laid out.
  std::vector<const CPanelArea*> AreasInLayoutOrder(PanelLayout layout) const;
  std::vector<const CPanelArea*> AreasInLayoutOrder() const { return AreasInLayoutOrder(CurrentLayout()); }
  // Where the LCD screen was last laid out (it shows the current target).
  const CRect& GetLcdAreaRect() const { return m_lcd.GetAreaRect(); }

 private:
  void LayoutArea(AreaId id, const CRect& areaRect, const CRect& buttonRect, PanelLayout layout);

  std::string m_type;
  CChanSelAuxArea m_chanSelAux;
  CChanSelect m_chanSelect;
  CLcdArea m_lcd;
  CSmallSelectArea m_smallSelect;
  CRightUtilArea m_rightUtil;
  CKeyerArea m_keyer;
  CKeypadArea m_keypad;
  CTransArea m_trans;
  CAudPstArea m_audPst;
  CAudPgmArea m_audPgm;
  CAudPvwArea m_audPvw;
  CPreviewArea m_preview;
  CProgramArea m_program;
  CPresetArea m_preset;
  CBottom3Area m_bottom3;
  CBottom2Area m_bottom2;
  CBotGroup1 m_botGroup1;
  CTakeArea m_take;
};

template <typename Visit>
void CPanel::ForEachButtonInNumberOrder(Visit visit) const {
  ButtonIndex(*this).ForEachNotNegativeInNumberOrder(visit);
}
