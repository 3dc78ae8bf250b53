// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ui/ok_cancel_dlg.h"

class CDspPwmSection;

// "Button Illumination Characteristics": edits the seven PWM values of the
// DSP PWM section, each shown in hexadecimal beside its description.
// Filled when it opens, written back on OK; Cancel changes nothing.
class CButtonIlluminationDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  static constexpr int kRowCount = 7;
  // The PWM entry of each row, top to bottom (entries 5 and 6 are unused).
  static constexpr std::array<int, kRowCount> kRowEntries = {0, 1, 2, 3, 4, 7, 8};

  CButtonIlluminationDlg(CDspPwmSection& section, QWidget* parent = nullptr);

  // Rows 0 .. 6, top to bottom.
  QLineEdit* ValueEdit(int row) const { return m_values[static_cast<size_t>(row)]; }
  QLabel* Description(int row) const { return m_descriptions[static_cast<size_t>(row)]; }

  // The range a description states ("Range = 0x0000 - 0x7FFF"), if any.
  static std::optional<std::pair<uint32_t, uint32_t>> StatedRange(const std::string& description);

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void OnInitDialog();
  // Asks about each typed value outside its row's stated range; false when
  // the user wants to correct one (its field then has the focus).
  bool ConfirmValuesOutsideRange();

  CDspPwmSection& m_section;
  std::array<QLineEdit*, kRowCount> m_values{};
  std::array<QLabel*, kRowCount> m_descriptions{};
  // The descriptions as the section holds them, written back unchanged.
  std::array<std::string, kRowCount> m_comments;
};
