// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ok_cancel_dlg.h"

#include "ui/dialog_units.h"

COkCancelDlg::COkCancelDlg(QWidget* parent) : QDialog(parent) {}

void COkCancelDlg::PlaceOkCancel(const CDialogUnits& du, QPoint ok, QPoint cancel, Order order) {
  auto makeOk = [&] {
    m_ok = new QPushButton(tr("OK"), this);
    du.Place(m_ok, ok.x(), ok.y(), 50, 14);
    m_ok->setDefault(true);
  };
  auto makeCancel = [&] {
    m_cancel = new QPushButton(tr("Cancel"), this);
    du.Place(m_cancel, cancel.x(), cancel.y(), 50, 14);
  };
  if (order == Order::OkFirst) {
    makeOk();
    makeCancel();
  } else {
    makeCancel();
    makeOk();
  }
  connect(m_ok, &QPushButton::clicked, this, &COkCancelDlg::accept);
  connect(m_cancel, &QPushButton::clicked, this, &COkCancelDlg::reject);
}

void COkCancelDlg::accept() {
  if (WriteBack()) QDialog::accept();
}
