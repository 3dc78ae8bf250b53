// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/ok_cancel_dlg.h"

class CMiscSection;

// "Miscellaneous Parameters": the maintenance screen password, the system
// log server and the audio pot linking of the miscellaneous section. Filled
// when it opens, written back on OK; Cancel changes nothing.
class CMiscParametersDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  CMiscParametersDlg(CMiscSection& section, QWidget* parent = nullptr);

  QLineEdit* PasswordEdit() const { return m_password; }
  QLineEdit* SyslogServerEdit() const { return m_syslogServer; }
  QComboBox* AudioPotLinkedChoice() const { return m_audioPotLinked; }

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void OnInitDialog();

  CMiscSection& m_section;
  QLineEdit* m_password = nullptr;
  QLineEdit* m_syslogServer = nullptr;
  QComboBox* m_audioPotLinked = nullptr;
};
