#include "ui/button_illumination_dlg.h"

#include "config/dsp_pwm_section.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_units.h"

namespace {
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 18;
}  // namespace

CButtonIlluminationDlg::CButtonIlluminationDlg(CDspPwmSection& section, QWidget* parent)
    : QDialog(parent), m_section(section) {
  BuildControls();
  OnInitDialog();
}

void CButtonIlluminationDlg::BuildControls() {
  setWindowTitle("Button Illumination Characteristics");
  const CDialogUnits du(*this);
  setFixedSize(du.Size(330, kFirstRowTop + kRowPitch * kRowCount + 4));

  auto* valueCaption = new QLabel("PWM Value", this);
  valueCaption->setAlignment(Qt::AlignCenter);
  du.Place(valueCaption, 14, 8, 50, 8);
  auto* descriptionCaption = new QLabel("Description", this);
  du.Place(descriptionCaption, 76, 8, 100, 8);

  for (int row = 0; row < kRowCount; ++row) {
    const int top = kFirstRowTop + kRowPitch * row;
    auto* value = new QLineEdit(this);
    du.Place(value, 14, top, 50, 14);
    value->setAlignment(Qt::AlignCenter);
    m_values[static_cast<size_t>(row)] = value;
    auto* description = new QLabel(this);
    du.Place(description, 76, top + 3, 180, 10);
    m_descriptions[static_cast<size_t>(row)] = description;
  }

  m_ok = new QPushButton("OK", this);
  du.Place(m_ok, 273, 7, 50, 14);
  m_ok->setDefault(true);
  m_cancel = new QPushButton("Cancel", this);
  du.Place(m_cancel, 273, 24, 50, 14);
  connect(m_ok, &QPushButton::clicked, this, &CButtonIlluminationDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CButtonIlluminationDlg::reject);
}

void CButtonIlluminationDlg::OnInitDialog() {
  for (int row = 0; row < kRowCount; ++row) {
    std::string comment;
    int32_t value = 0;
    m_section.GetPwm(kRowEntries[static_cast<size_t>(row)], comment, value);
    // Lower-case hexadecimal without prefix or leading zeros: 0x004F shows as 4f.
    ValueEdit(row)->setText(QString::number(static_cast<uint32_t>(value), 16));
    Description(row)->setText(dialog_fields::ToQt(comment));
    m_comments[static_cast<size_t>(row)] = comment;
  }
}

void CButtonIlluminationDlg::accept() {
  for (int row = 0; row < kRowCount; ++row) {
    const int entry = kRowEntries[static_cast<size_t>(row)];
    std::string comment;
    int32_t value = 0;
    m_section.GetPwm(entry, comment, value);
    // A text that does not begin with a hexadecimal number keeps the value.
    if (const auto typed = dialog_fields::LeadingHex(ValueEdit(row)->text())) value = static_cast<int32_t>(*typed);
    m_section.SetPwm(entry, value, m_comments[static_cast<size_t>(row)]);
  }
  QDialog::accept();
}
