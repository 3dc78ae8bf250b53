// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chassis_connection_dlg.h"

#include <QGroupBox>
#include <QLabel>

#include "app/varnel_doc.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

namespace {
// Dialog-unit geometry of the rows.
constexpr int kFirstRowTop = 26;
// Row 10 starts at 26 + 16 * 9 = 170; a field is 12 units high, which leaves 4 units free between
// two rows.
constexpr int kRowPitch = 16;
constexpr int kCaptionTop = 15;
}  // namespace

// BuildControls has to run first: FinishDialog works on the child widgets it made, and FillRow
// goes through the pointers it stored in m_rows. From then on the widgets alone hold the user's
// edits, until WriteBack copies them into the document's records.
CChassisConnectionDlg::CChassisConnectionDlg(CVarnelDoc& doc, QWidget* parent) : COkCancelDlg(parent), m_doc(doc) {
  BuildControls();
  FinishDialog(this);
  for (int row = 1; row <= kRowCount; ++row) FillRow(row);
}

void CChassisConnectionDlg::BuildControls() {
  setWindowTitle(tr("Chassis Connection Attributes"));
  const CDialogUnits du(*this);
  // The last row's top plus the field height and a margin: 26 + 144 + 12 + 6 = 188. Both frames
  // start at 3 and are 185 high, so they end there, and the dialog is 195 units high.
  const int bottom = kFirstRowTop + kRowPitch * (kRowCount - 1) + 12 + 6;
  setFixedSize(du.Size(521, bottom + 7));

  // Frames first, so that the controls lie above them.
  auto* connectFrame = new QGroupBox(tr("Connect Mode"), this);
  du.Place(connectFrame, 56, 3, 68, bottom - 3);
  auto* startupFrame = new QGroupBox(tr("Startup Actions"), this);
  du.Place(startupFrame, 350, 3, 108, bottom - 3);

  auto caption = [&](const QString& text, int left, int width, Qt::Alignment align) {
    auto* label = new QLabel(text, this);
    label->setAlignment(align | Qt::AlignVCenter);
    du.Place(label, left, kCaptionTop, width, 8);
  };
  caption(tr("Index"), 7, 22, Qt::AlignHCenter);
  caption(tr("Active"), 30, 24, Qt::AlignHCenter);
  caption(tr("Network ID"), 130, 90, Qt::AlignHCenter);
  caption(tr("IP Address"), 226, 80, Qt::AlignHCenter);
  caption(tr("Port"), 312, 32, Qt::AlignHCenter);

  for (int row = 1; row <= kRowCount; ++row) {
    const int top = kFirstRowTop + kRowPitch * (row - 1);
    // Row() gives const access only, so the pointers are stored through m_rows itself, where row 1
    // is element 0.
    RowControls& r = m_rows[static_cast<size_t>(row - 1)];

    auto* index = new QLabel(QString::number(row), this);
    index->setAlignment(Qt::AlignCenter);
    du.Place(index, 7, top + 2, 22, 8);

    r.active = new QCheckBox(this);
    du.Place(r.active, 37, top + 1, 12, 10);
    r.nms = new QCheckBox(tr("NMS"), this);
    du.Place(r.nms, 62, top + 1, 30, 10);
    r.ip = new QCheckBox(tr("IP"), this);
    du.Place(r.ip, 95, top + 1, 24, 10);
    r.networkId = new QLineEdit(this);
    du.Place(r.networkId, 130, top, 90, 12);
    r.ipAddress = new CIpAddressEdit(this);
    du.Place(r.ipAddress, 226, top, 80, 12);
    r.port = new QLineEdit(this);
    du.Place(r.port, 312, top, 32, 12);
    r.port->setAlignment(Qt::AlignCenter);
    dialog_fields::MakeDigitsOnly(r.port);
    // The grid's captions stand only over the first row: each field is
    // named after its column and row for screen readers.
    r.active->setAccessibleName(tr("Active %1").arg(row));
    r.networkId->setAccessibleName(tr("Network ID %1").arg(row));
    r.ipAddress->setAccessibleName(tr("IP Address %1").arg(row));
    r.port->setAccessibleName(tr("Port %1").arg(row));
    r.autoConnect = new QCheckBox(tr("Auto Connect"), this);
    du.Place(r.autoConnect, 356, top + 1, 56, 10);
    r.autoFill = new QCheckBox(tr("Auto Fill"), this);
    du.Place(r.autoFill, 414, top + 1, 40, 10);

    // clicked comes from the user's clicks and not from setChecked, so neither FillRow nor the
    // handlers below set off another handler. The row is captured by value because the loop
    // variable is gone when a click arrives.
    connect(r.active, &QCheckBox::clicked, this, [this, row] { ApplyEnablingRule(row); });
    // The two mode boxes are kept opposite to each other.
    connect(r.nms, &QCheckBox::clicked, this, [this, row] {
      // The clicked box has already changed when this runs. Clicking a checked NMS therefore
      // clears it and checks IP, so a row never has both modes or none.
      IpBox(row)->setChecked(!NmsBox(row)->isChecked());
      ApplyEnablingRule(row);
    });
    connect(r.ip, &QCheckBox::clicked, this, [this, row] {
      NmsBox(row)->setChecked(!IpBox(row)->isChecked());
      ApplyEnablingRule(row);
    });
  }

  PlaceOkCancel(du, {464, 7}, {464, 24});
}

void CChassisConnectionDlg::FillRow(int row) {
  // Records are indexed by the row number itself, so element 0 of m_chassis is neither shown nor
  // written here; only the controls are shifted by one.
  const CChassisConnection& record = m_doc.m_chassis[static_cast<size_t>(row)];
  const RowControls& r = Row(row);
  r.active->setChecked(record.GetActive() != 0);
  // A mode other than kConnectModeIp shows as NMS, and OK then stores it as kConnectModeNms.
  const bool ip = record.GetConnectMode() == CChassisConnection::kConnectModeIp;
  r.ip->setChecked(ip);
  r.nms->setChecked(!ip);
  dialog_fields::SetFieldText(r.networkId, record.GetNetworkName());
  r.ipAddress->SetAddressText(record.GetIpAddress());
  r.port->setText(QString::number(record.GetPort()));
  r.autoFill->setChecked(record.GetAutoFill() != 0);
  r.autoConnect->setChecked(record.GetAutoConnect() != 0);
  // Setting the boxes above emits no clicked signal, so the enabling has to be applied by hand.
  ApplyEnablingRule(row);
}

// An inactive row leaves only its Active box usable. In an active row NMS opens the network ID,
// and IP opens the address and port. Only the enabled state changes here; texts and checks stay.
void CChassisConnectionDlg::ApplyEnablingRule(int row) {
  const RowControls& r = Row(row);
  const bool active = r.active->isChecked();
  const bool nms = r.nms->isChecked();
  r.nms->setEnabled(active);
  r.ip->setEnabled(active);
  r.autoConnect->setEnabled(active);
  r.autoFill->setEnabled(active);
  r.networkId->setEnabled(active && nms);
  r.ipAddress->setEnabled(active && !nms);
  r.port->setEnabled(active && !nms);
}

void CChassisConnectionDlg::WriteRow(int row) {
  // Disabled controls are written too: switching a slot off or to the other
  // mode keeps what it had.
  CChassisConnection& record = m_doc.m_chassis[static_cast<size_t>(row)];
  const RowControls& r = Row(row);
  record.SetActive(r.active->isChecked() ? 1 : 0);
  record.SetConnectMode(r.ip->isChecked() ? CChassisConnection::kConnectModeIp : CChassisConnection::kConnectModeNms);
  record.SetNetworkName(dialog_fields::FieldText(r.networkId));
  record.SetIpAddress(r.ipAddress->AddressText());
  // An empty field is "no port", which the file writes as an empty field.
  if (r.port->text().trimmed().isEmpty()) {
    record.SetPort(CChassisConnection::kNoPort);
  } else {
    // Text that does not begin with a number gives port 0, and a number beyond 32 bits is held at
    // 2147483647; no port range is applied here.
    record.SetPort(dialog_fields::LeadingDecimal(r.port->text()).value_or(0));
  }
  record.SetAutoFill(r.autoFill->isChecked() ? 1 : 0);
  record.SetAutoConnect(r.autoConnect->isChecked() ? 1 : 0);
}

// No row is checked or refused, so this returns true each time. The document is marked modified
// even when the values are the same as before.
bool CChassisConnectionDlg::WriteBack() {
  for (int row = 1; row <= kRowCount; ++row) WriteRow(row);
  m_doc.SetModifiedFlag(true);
  return true;
}
