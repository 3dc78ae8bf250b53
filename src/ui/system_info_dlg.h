// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QPushButton>

#include "ui/ok_cancel_dlg.h"

class CFlashVersionSection;

// "System Information": the five fields of the flash version section.
// Filled when it opens (an empty file date shows "<today>"), stored as they
// stand on OK; Cancel changes nothing.
class CSystemInfoDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  // What an empty FILE_DATE shows, and is stored as when left untouched.
  static constexpr const char* kTodayDate = "<today>";

  CSystemInfoDlg(CFlashVersionSection& section, QWidget* parent = nullptr);

  QLineEdit* CustomerNameEdit() const { return m_customerName; }
  QLineEdit* SystemNameEdit() const { return m_systemName; }
  QLineEdit* FileDateEdit() const { return m_fileDate; }
  QLineEdit* FileFormatEdit() const { return m_fileFormat; }
  QLineEdit* FileRevisionEdit() const { return m_fileRevision; }

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void OnInitDialog();

  CFlashVersionSection& m_section;
  QLineEdit* m_customerName = nullptr;
  QLineEdit* m_systemName = nullptr;
  QLineEdit* m_fileDate = nullptr;
  QLineEdit* m_fileFormat = nullptr;
  QLineEdit* m_fileRevision = nullptr;
};
