// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/function_table_file_dlg.h"

#include <QLabel>

#include "functions/function_def_file.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"
#include "ui/native_file_name.h"

// Shows the file name held by the function definition file object in a read-only field. Change
// asks that object for a new name and shows the result, while Clear empties only the field, and
// WriteBack carries the field's text to the object. FinishDialog runs after BuildControls because
// it works on controls that already have their places.
CFunctionTableFileDlg::CFunctionTableFileDlg(CFunctionDefFile& functionDefFile, QWidget* parent)
    : COkCancelDlg(parent), m_functionDefFile(functionDefFile) {
  BuildControls();
  FinishDialog(this);
  m_fileName->setText(native_file_name::Decode(m_functionDefFile.GetFileName()));
}

void CFunctionTableFileDlg::BuildControls() {
  setWindowTitle(tr("Function Table File"));
  // The units come from this dialog's font, and the window and its controls share them, so their
  // proportions hold at other font sizes.
  const CDialogUnits du(*this);
  setFixedSize(du.Size(346, 74));

  auto* label = new QLabel(tr("The Curent Function File Name"), this);
  du.Place(label, 7, 11, 117, 12);
  m_fileName = new QLineEdit(this);
  du.Place(m_fileName, 14, 24, 257, 19);
  m_fileName->setReadOnly(true);

  m_change = new QPushButton(tr("Change"), this);
  du.Place(m_change, 90, 47, 50, 14);
  m_clear = new QPushButton(tr("Clear"), this);
  du.Place(m_clear, 154, 47, 50, 14);
  PlaceOkCancel(du, {289, 7}, {289, 24});

  connect(m_change, &QPushButton::clicked, this, &CFunctionTableFileDlg::OnChange);
  connect(m_clear, &QPushButton::clicked, m_fileName, &QLineEdit::clear);
}

// When no name comes back, the field keeps its text.
void CFunctionTableFileDlg::OnChange() {
  // A confirmed choice becomes the file name at once, even if the dialog is
  // then cancelled.
  if (const auto chosen = m_functionDefFile.ChooseChangedFileName())
    m_fileName->setText(native_file_name::Decode(*chosen));
}

// After Clear this stores an empty name. It has no check that could refuse, so it returns true in
// every case.
bool CFunctionTableFileDlg::WriteBack() {
  m_functionDefFile.SetFileName(native_file_name::Encode(m_fileName->text()));
  return true;
}
