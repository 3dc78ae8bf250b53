// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/ip_address_edit.h"
#include "ui/ok_cancel_dlg.h"

class CVarnelDoc;

// "Chassis Connection Attributes": edits the document's chassis connection
// records 1 to 10, one row each. The controls are filled from the records
// when the dialog opens and written back on OK; Cancel changes nothing.
class CChassisConnectionDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  static constexpr int kRowCount = 10;  // rows 1 .. 10 edit records 1 .. 10

  CChassisConnectionDlg(CVarnelDoc& doc, QWidget* parent = nullptr);

  // Rows are numbered 1 .. 10, as the dialog shows them.
  QCheckBox* ActiveBox(int row) const { return Row(row).active; }
  QCheckBox* NmsBox(int row) const { return Row(row).nms; }
  QCheckBox* IpBox(int row) const { return Row(row).ip; }
  QLineEdit* NetworkIdEdit(int row) const { return Row(row).networkId; }
  CIpAddressEdit* IpAddressEdit(int row) const { return Row(row).ipAddress; }
  QLineEdit* PortEdit(int row) const { return Row(row).port; }
  QCheckBox* AutoConnectBox(int row) const { return Row(row).autoConnect; }
  QCheckBox* AutoFillBox(int row) const { return Row(row).autoFill; }

 protected:
  bool WriteBack() override;

 private:
  struct RowControls {
    QCheckBox* active = nullptr;
    QCheckBox* nms = nullptr;
    QCheckBox* ip = nullptr;
    QLineEdit* networkId = nullptr;
    CIpAddressEdit* ipAddress = nullptr;
    QLineEdit* port = nullptr;
    QCheckBox* autoConnect = nullptr;
    QCheckBox* autoFill = nullptr;
  };

  const RowControls& Row(int row) const { return m_rows[static_cast<size_t>(row - 1)]; }
  void BuildControls();
  void FillRow(int row);
  void ApplyEnablingRule(int row);
  void WriteRow(int row);

  CVarnelDoc& m_doc;
  std::array<RowControls, kRowCount> m_rows{};
};
