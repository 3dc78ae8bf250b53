// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QPushButton>

#include "ui/ok_cancel_dlg.h"

class CFunctionDefFile;

// "Function Table File": shows the current function definition file name
// and lets the user change or clear it. The new name takes effect with the
// next new document.
class CFunctionTableFileDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  CFunctionTableFileDlg(CFunctionDefFile& functionDefFile, QWidget* parent = nullptr);

  QLineEdit* FileNameEdit() const { return m_fileName; }
  QPushButton* ChangeButton() const { return m_change; }
  QPushButton* ClearButton() const { return m_clear; }

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void OnChange();

  CFunctionDefFile& m_functionDefFile;
  QLineEdit* m_fileName = nullptr;
  QPushButton* m_change = nullptr;
  QPushButton* m_clear = nullptr;
};
