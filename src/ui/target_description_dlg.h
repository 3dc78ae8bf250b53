// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ok_cancel_dlg.h"

class CDeviceDirectory;

// "Target Description": what a device announced in the last roll call. Only
// the port field can be edited, and nothing entered there is used.
class CTargetDescriptionDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  struct Description {
    std::string name;
    std::string ipAddress;
    int32_t port = 0;
    std::string model;
    std::string typeText;
    std::string familyText;
  };

  explicit CTargetDescriptionDlg(const Description& description, QWidget* parent = nullptr);

  // The dialog for the device of that name in the last roll call (no new
  // roll call is made); nullptr, after "Cannot Find Target %s", when the
  // roll call did not find it.
  static std::unique_ptr<CTargetDescriptionDlg> ForTarget(const CDeviceDirectory& directory, const std::string& name,
                                                          QWidget* parent = nullptr);
  // "Show Target Info": ForTarget, shown modally.
  static void ShowTargetInfo(const CDeviceDirectory& directory, const std::string& name, QWidget* parent = nullptr);

  QLineEdit* NameEdit() const { return m_name; }
  QLineEdit* IpAddressEdit() const { return m_ipAddress; }
  QLineEdit* PortEdit() const { return m_port; }
  QLineEdit* ModelEdit() const { return m_model; }
  QLineEdit* TypeEdit() const { return m_type; }
  QLineEdit* FamilyEdit() const { return m_family; }

 protected:
  // The port field is an integer field: OK is refused while it holds none.
  bool WriteBack() override;

 private:
  void BuildControls();

  QLineEdit* m_name = nullptr;
  QLineEdit* m_ipAddress = nullptr;
  QLineEdit* m_port = nullptr;
  QLineEdit* m_model = nullptr;
  QLineEdit* m_type = nullptr;
  QLineEdit* m_family = nullptr;
};
