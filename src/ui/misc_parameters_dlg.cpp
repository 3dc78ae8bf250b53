// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/misc_parameters_dlg.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>

#include "config/misc_section.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

// Shows three values of a CMiscSection in a fixed-size dialog and stores them again on OK. The
// constructor builds the controls before OnInitDialog loads them, because loading and WriteBack
// both use the pointers that BuildControls sets. The section is held by reference, so it must
// outlive the dialog.
CMiscParametersDlg::CMiscParametersDlg(CMiscSection& section, QWidget* parent)
    : COkCancelDlg(parent), m_section(section) {
  BuildControls();
  FinishDialog(this);
  OnInitDialog();
}

void CMiscParametersDlg::BuildControls() {
  setWindowTitle(tr("Miscellaneous Parameters"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(302, 66));

  auto caption = [&](const QString& text, int top) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    du.Place(label, 7, top, 108, 12);
  };
  caption(tr("Maintenance Screen Password:"), 8);
  m_password = new QLineEdit(this);
  du.Place(m_password, 120, 8, 110, 12);
  m_password->setEchoMode(QLineEdit::Password);

  caption(tr("System Log Server:"), 26);
  m_syslogServer = new QLineEdit(this);
  du.Place(m_syslogServer, 120, 26, 110, 12);

  caption(tr("Audio Pot Linked:"), 44);
  m_audioPotLinked = new QComboBox(this);
  du.Place(m_audioPotLinked, 120, 44, 110, 12);
  m_audioPotLinked->setEditable(true);
  // Without NoInsert, pressing Enter on a typed text would add it to the list.
  m_audioPotLinked->setInsertPolicy(QComboBox::NoInsert);
  // A sorted list: the empty entry first, then alphabetical.
  QStringList entries = {QString(), "Ratio", "Vari-Level", "Both"};
  // The order becomes empty, Both, Ratio, Vari-Level, so an entry's index is not its place in the
  // list above; loading and storing therefore go by text.
  std::sort(entries.begin(), entries.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  m_audioPotLinked->addItems(entries);

  PlaceOkCancel(du, {245, 7}, {245, 24});
}

void CMiscParametersDlg::OnInitDialog() {
  dialog_fields::SetFieldText(m_password, m_section.GetPassword());
  dialog_fields::SetFieldText(m_syslogServer, m_section.GetSyslogServerId());
  // A stored text that matches no entry gives -1, which leaves the combo box without a selection.
  const int entry = m_audioPotLinked->findText(dialog_fields::ToQt(m_section.GetAudioPotLinked()), Qt::MatchExactly);
  m_audioPotLinked->setCurrentIndex(entry);
}

bool CMiscParametersDlg::WriteBack() {
  m_section.SetPassword(dialog_fields::FieldText(m_password));
  m_section.SetSyslogServerId(dialog_fields::FieldText(m_syslogServer));
  // A typed text that is none of the entries exactly stores no linking.
  m_section.SetAudioPotLinked(dialog_fields::FromQt(m_audioPotLinked->currentText()));
  return true;
}
