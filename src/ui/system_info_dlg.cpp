// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_info_dlg.h"

#include <QLabel>

#include "config/flash_version_section.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

CSystemInfoDlg::CSystemInfoDlg(CFlashVersionSection& section, QWidget* parent)
    : COkCancelDlg(parent), m_section(section) {
  BuildControls();
  FinishDialog(this);
  OnInitDialog();
}

void CSystemInfoDlg::BuildControls() {
  setWindowTitle(tr("System Information"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(272, 100));

  int top = 8;
  auto field = [&](const QString& caption) {
    auto* label = new QLabel(caption, this);
    du.Place(label, 7, top + 2, 56, 8);
    auto* edit = new QLineEdit(this);
    du.Place(edit, 66, top, 142, 12);
    top += 18;
    return edit;
  };
  m_customerName = field(tr("Customer Name"));
  m_systemName = field(tr("System Name"));
  m_fileDate = field(tr("File Date"));
  m_fileFormat = field(tr("File Format"));
  m_fileRevision = field(tr("File Revision"));

  PlaceOkCancel(du, {215, 7}, {215, 24});
}

void CSystemInfoDlg::OnInitDialog() {
  dialog_fields::SetFieldText(m_customerName, m_section.GetCustomerName());
  dialog_fields::SetFieldText(m_systemName, m_section.GetSystemName());
  const std::string& date = m_section.GetFileDate();
  dialog_fields::SetFieldText(m_fileDate, date.empty() ? std::string(kTodayDate) : date);
  dialog_fields::SetFieldText(m_fileFormat, m_section.GetFileFormat());
  dialog_fields::SetFieldText(m_fileRevision, m_section.GetFileRevision());
}

bool CSystemInfoDlg::WriteBack() {
  // Stored as typed, an untouched "<today>" included.
  m_section.SetCustomerName(dialog_fields::FieldText(m_customerName));
  m_section.SetFileDate(dialog_fields::FieldText(m_fileDate));
  m_section.SetFileFormat(dialog_fields::FieldText(m_fileFormat));
  m_section.SetFileRevision(dialog_fields::FieldText(m_fileRevision));
  m_section.SetSystemName(dialog_fields::FieldText(m_systemName));
  return true;
}
