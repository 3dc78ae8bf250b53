// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/target_address_dlg.h"

#include <QLabel>

#include "platform/prompts.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

namespace {
// A number the address text does not supply shows as 1: an empty text offers 1.1.1.1.
constexpr int32_t kMissingAddressNumber = 1;
}  // namespace

CTargetAddressDlg::CTargetAddressDlg(const std::string& addressText, int32_t port, QWidget* parent)
    : COkCancelDlg(parent), m_addressText(addressText), m_port(port) {
  BuildControls();
  FinishDialog(this);
  m_ipAddress->SetAddressText(m_addressText, kMissingAddressNumber);
  m_portEdit->setText(QString::number(m_port));
}

void CTargetAddressDlg::BuildControls() {
  setWindowTitle(tr("Target IP Address"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(226, 70));

  auto* explanation =
      new QLabel(tr("The Target IP address is the IP address of the master control panel we are programming."), this);
  explanation->setWordWrap(true);
  explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  du.Place(explanation, 7, 7, 152, 20);

  auto* addressLabel = new QLabel(tr("Enter Target IP Address"), this);
  du.Place(addressLabel, 7, 34, 86, 8);
  m_ipAddress = new CIpAddressEdit(this);
  du.Place(m_ipAddress, 7, 45, 80, 12);

  auto* portLabel = new QLabel(tr("Target IP Port"), this);
  du.Place(portLabel, 100, 34, 60, 8);
  m_portEdit = new QLineEdit(this);
  du.Place(m_portEdit, 100, 45, 44, 12);

  PlaceOkCancel(du, {169, 7}, {169, 24});
}

bool CTargetAddressDlg::WriteBack() {
  const auto port = dialog_fields::WholeInteger(m_portEdit->text());
  if (!port) {
    Prompts().Message(dialog_fields::kEnterIntegerMessage);
    m_portEdit->setFocus();
    m_portEdit->selectAll();
    return false;
  }
  m_addressText = m_ipAddress->AddressText();
  m_port = *port;
  return true;
}
