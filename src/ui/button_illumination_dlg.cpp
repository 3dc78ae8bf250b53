// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_illumination_dlg.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

#include "config/dsp_pwm_section.h"
#include "platform/prompts.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

namespace {
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 18;

// A description whose first run of tabs starts a second column, so that
// the ranges the descriptions state after their tabs line up, whatever the
// font. Further tabs are ordinary tab stops.
class CTabbedText : public QLabel {
 public:
  using QLabel::QLabel;

  // Where the text after the first tabs starts, in pixels.
  void SetColumn(int column) {
    m_column = column;
    update();
  }
  // The width of the text before the first tab.
  int FirstPartWidth() const { return fontMetrics().horizontalAdvance(Split().first); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const auto [first, rest] = Split();
    const QRect r = contentsRect();
    painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, first);
    if (rest) {
      painter.drawText(r.adjusted(m_column, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, *rest);
    }
  }

 private:
  // The text before the first tab, and the text after the tabs that follow
  // it (none when there is no tab).
  std::pair<QString, std::optional<QString>> Split() const {
    const QString t = text();
    const qsizetype tab = t.indexOf('\t');
    if (tab < 0) return {t, std::nullopt};
    qsizetype restStart = tab;
    while (restStart < t.size() && t[restStart] == '\t') ++restStart;
    return {t.left(tab), t.mid(restStart)};
  }

  int m_column = 0;
};
}  // namespace

CButtonIlluminationDlg::CButtonIlluminationDlg(CDspPwmSection& section, QWidget* parent)
    : COkCancelDlg(parent), m_section(section) {
  BuildControls();
  FinishDialog(this);
  OnInitDialog();
}

void CButtonIlluminationDlg::BuildControls() {
  setWindowTitle(tr("Button Illumination Characteristics"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(362, kFirstRowTop + kRowPitch * kRowCount + 4));

  auto* valueCaption = new QLabel(tr("PWM Value"), this);
  valueCaption->setAlignment(Qt::AlignCenter);
  du.Place(valueCaption, 14, 8, 50, 8);
  auto* descriptionCaption = new QLabel(tr("Description"), this);
  du.Place(descriptionCaption, 76, 8, 100, 8);

  for (int row = 0; row < kRowCount; ++row) {
    const int top = kFirstRowTop + kRowPitch * row;
    auto* value = new QLineEdit(this);
    du.Place(value, 14, top, 50, 14);
    value->setAlignment(Qt::AlignCenter);
    m_values[static_cast<size_t>(row)] = value;
    auto* description = new CTabbedText(this);
    du.Place(description, 76, top + 3, 224, 10);
    m_descriptions[static_cast<size_t>(row)] = description;
  }

  PlaceOkCancel(du, {305, 7}, {305, 24});
}

void CButtonIlluminationDlg::OnInitDialog() {
  for (int row = 0; row < kRowCount; ++row) {
    std::string comment;
    int32_t value = 0;
    m_section.GetPwm(kRowEntries[static_cast<size_t>(row)], comment, value);
    // Lower-case hexadecimal without prefix or leading zeros: 0x004F shows as 4f.
    ValueEdit(row)->setText(QString::number(static_cast<uint32_t>(value), 16));
    Description(row)->setText(dialog_fields::ToQt(comment));
    // Each value is known by its row's description.
    ValueEdit(row)->setAccessibleName(dialog_fields::ToQt(comment).section('\t', 0, 0).trimmed());
    m_comments[static_cast<size_t>(row)] = comment;
  }
  // One column for the text after the tabs, two characters past the widest first part.
  int column = 0;
  for (QLabel* d : m_descriptions) column = std::max(column, static_cast<CTabbedText*>(d)->FirstPartWidth());
  column += CDialogUnits(*this).Size(8, 0).width();
  for (QLabel* d : m_descriptions) static_cast<CTabbedText*>(d)->SetColumn(column);
}

std::optional<std::pair<uint32_t, uint32_t>> CButtonIlluminationDlg::StatedRange(const std::string& description) {
  static const QRegularExpression kRange("Range\\s*=\\s*0x([0-9A-Fa-f]+)\\s*-\\s*0x([0-9A-Fa-f]+)");
  const QRegularExpressionMatch match = kRange.match(dialog_fields::ToQt(description));
  if (!match.hasMatch()) return std::nullopt;
  bool lowOk = false;
  bool highOk = false;
  const uint32_t low = match.captured(1).toUInt(&lowOk, 16);
  const uint32_t high = match.captured(2).toUInt(&highOk, 16);
  if (!lowOk || !highOk) return std::nullopt;
  return std::pair(low, high);
}

bool CButtonIlluminationDlg::ConfirmValuesOutsideRange() {
  for (int row = 0; row < kRowCount; ++row) {
    const std::string& comment = m_comments[static_cast<size_t>(row)];
    const auto range = StatedRange(comment);
    const auto typed = dialog_fields::LeadingHex(ValueEdit(row)->text());
    if (!range || !typed || (*typed >= range->first && *typed <= range->second)) continue;
    const QString name = dialog_fields::ToQt(comment).section('\t', 0, 0).trimmed().remove(QRegularExpression(":$"));
    const QString question = tr("The value %1 for %2 lies outside its range 0x%3 - 0x%4. Store it anyway?")
                                 .arg(QString::number(*typed, 16), name)
                                 .arg(QString("%1").arg(range->first, 4, 16, QChar('0')).toUpper())
                                 .arg(QString("%1").arg(range->second, 4, 16, QChar('0')).toUpper());
    if (!Prompts().AskYesNo(question.toStdString())) {
      ValueEdit(row)->setFocus();
      ValueEdit(row)->selectAll();
      return false;
    }
  }
  return true;
}

bool CButtonIlluminationDlg::WriteBack() {
  if (!ConfirmValuesOutsideRange()) return false;
  for (int row = 0; row < kRowCount; ++row) {
    const int entry = kRowEntries[static_cast<size_t>(row)];
    std::string comment;
    int32_t value = 0;
    m_section.GetPwm(entry, comment, value);
    // A text that does not begin with a hexadecimal number keeps the value.
    if (const auto typed = dialog_fields::LeadingHex(ValueEdit(row)->text())) value = static_cast<int32_t>(*typed);
    m_section.SetPwm(entry, value, m_comments[static_cast<size_t>(row)]);
  }
  return true;
}
