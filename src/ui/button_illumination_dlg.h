#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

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

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void OnInitDialog();

  CDspPwmSection& m_section;
  std::array<QLineEdit*, kRowCount> m_values{};
  std::array<QLabel*, kRowCount> m_descriptions{};
  // The descriptions as the section holds them, written back unchanged.
  std::array<std::string, kRowCount> m_comments;
};
