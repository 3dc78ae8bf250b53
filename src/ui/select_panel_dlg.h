// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/ip_address_edit.h"
#include "ui/ok_cancel_dlg.h"

class CCancelFlag;
class CDeviceDirectory;

// "Select Panel To Configure": the panels that answered a roll call, sent
// to the broadcast address in the "Subnet Mask" field. The caller gives the
// current target name as the selection and reads it back after OK.
//
// The list is refreshed when the dialog is first shown and on "Refresh
// List"; the roll call runs on a worker behind a wait window.
class CSelectPanelDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  CSelectPanelDlg(CDeviceDirectory& directory, const std::string& selection, QWidget* parent = nullptr);

  // Runs the roll call and gives the names of the panels found; by default
  // the directory's FillPanelList. Runs on a worker thread.
  using PanelListFiller = std::function<bool(std::vector<std::string>& names, const CCancelFlag& cancel)>;
  void SetPanelListFiller(PanelListFiller filler) { m_fillPanelList = std::move(filler); }

  // The selection after OK (before it: the one given).
  const std::string& Selection() const { return m_selection; }

  QLineEdit* NameEdit() const { return m_nameEdit; }
  QListWidget* PanelList() const { return m_panelList; }
  CIpAddressEdit* SubnetMaskEdit() const { return m_subnetMask; }
  QLabel* TargetNameText() const { return m_fields[kName]; }
  QLabel* IpAddressText() const { return m_fields[kIpAddress]; }
  QLabel* PortText() const { return m_fields[kPort]; }
  QLabel* ModelText() const { return m_fields[kModel]; }
  QLabel* TypeText() const { return m_fields[kType]; }
  QLabel* FamilyText() const { return m_fields[kFamily]; }
  QPushButton* RefreshButton() const { return m_refresh; }
  QPushButton* DeviceInfoButton() const { return m_deviceInfo; }

  // The document text of the selected list entry; "" when none is selected.
  std::string SelectedName() const;

 public slots:
  // "Refresh List": writes the "Subnet Mask" address to the networking file
  // and fills the list from a new roll call.
  void RefreshList();
  // What "Device Info" would do, and what double-clicking an entry does.
  void OnDeviceInfo();

 signals:
  void ListRefreshed();

 protected:
  bool WriteBack() override;
  void showEvent(QShowEvent* event) override;

 private:
  enum Field { kName, kIpAddress, kPort, kModel, kType, kFamily, kFieldCount };

  void BuildControls();
  void AddSorted(const std::string& name);
  void SelectRow(int row);
  void OnSelectionChanged();
  void OnNameEdited(const QString& text);
  int FirstEntryBeginningWith(const QString& prefix) const;

  CDeviceDirectory& m_directory;
  std::string m_selection;
  PanelListFiller m_fillPanelList;
  bool m_refreshedOnShow = false;
  bool m_filling = false;  // programmatic selection: the six fields stay
  bool m_typing = false;   // selection follows the edit field: its text stays

  QLineEdit* m_nameEdit = nullptr;
  QListWidget* m_panelList = nullptr;
  CIpAddressEdit* m_subnetMask = nullptr;
  std::array<QLabel*, kFieldCount> m_fields{};
  QPushButton* m_refresh = nullptr;
  QPushButton* m_deviceInfo = nullptr;
};
