// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "ui/ip_address_edit.h"
#include "ui/ok_cancel_dlg.h"

// "Target IP Address": the IP address and port of the panel to configure
// when it is addressed directly rather than by name. The caller gives the
// address text and port and reads them back after OK.
class CTargetAddressDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  static constexpr int32_t kDefaultPort = 5580;

  CTargetAddressDlg(const std::string& addressText, int32_t port, QWidget* parent = nullptr);

  // The port to offer for a document's target port: 5580 in place of 0.
  static int32_t PortToOffer(int32_t documentPort) { return documentPort == 0 ? kDefaultPort : documentPort; }

  // The values after OK (before it: the values given).
  const std::string& AddressText() const { return m_addressText; }
  int32_t Port() const { return m_port; }

  CIpAddressEdit* IpAddressEdit() const { return m_ipAddress; }
  QLineEdit* PortEdit() const { return m_portEdit; }

 protected:
  // Refuses a port field that does not hold an integer.
  bool WriteBack() override;

 private:
  void BuildControls();

  std::string m_addressText;
  int32_t m_port;
  CIpAddressEdit* m_ipAddress = nullptr;
  QLineEdit* m_portEdit = nullptr;
};
