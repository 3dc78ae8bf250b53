// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <utility>
#include <vector>

#include "config/monitor_switcher_section.h"
#include "ui/ip_address_edit.h"
#include "ui/ok_cancel_dlg.h"

// "Monitor Wall Configuration": edits the monitor switcher section, the
// connection to the monitor wall controller and the routes of its eight
// channels. A help line explains the control that has the input focus.
// Filled when it opens, written back on OK; Cancel changes nothing.
class CMonitorWallDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  static constexpr int kChannelCount = CMonitorSwitcherSection::kChannelCount;
  static constexpr int kRouteCount = CMonitorSwitcherSection::kRouteCount;

  CMonitorWallDlg(CMonitorSwitcherSection& section, QWidget* parent = nullptr);
  ~CMonitorWallDlg() override;

  QCheckBox* ActiveBox() const { return m_active; }
  QRadioButton* IpRadio() const { return m_ip; }
  QRadioButton* NmsRadio() const { return m_nms; }
  QLineEdit* NetworkIdEdit() const { return m_networkId; }
  CIpAddressEdit* IpAddressEdit() const { return m_ipAddress; }
  QLineEdit* PortEdit() const { return m_port; }
  QCheckBox* AutoConnectBox() const { return m_autoConnect; }
  // Channels are numbered 1 .. 8; routes are CMonitorSwitcherSection::RouteIndex.
  QCheckBox* ChannelBox(int channel) const { return Channel(channel).box; }
  QLineEdit* InEdit(int channel, int route) const { return Channel(channel).in[static_cast<size_t>(route)]; }
  QLineEdit* OutEdit(int channel, int route) const { return Channel(channel).out[static_cast<size_t>(route)]; }
  QLineEdit* LevelEdit(int channel, int route) const { return Channel(channel).level[static_cast<size_t>(route)]; }
  QLabel* HelpLine() const { return m_helpLine; }

 protected:
  bool WriteBack() override;

 private:
  struct ChannelControls {
    QCheckBox* box = nullptr;
    std::array<QLineEdit*, kRouteCount> in{};
    std::array<QLineEdit*, kRouteCount> out{};
    std::array<QLineEdit*, kRouteCount> level{};
  };

  // What the controls hold, as OK stores it.
  struct Values {
    std::array<CMonitorSwitcherSection::Channel, kChannelCount> channels;
    int32_t active = 0;
    int32_t connectMode = 0;
    std::string networkName;
    std::string ipAddress;
    int32_t port = 0;
    int32_t autoConnect = 0;
    bool operator==(const Values&) const = default;
  };

  const ChannelControls& Channel(int channel) const { return m_channels[static_cast<size_t>(channel - 1)]; }
  Values ReadControls() const;
  void BuildControls();
  void OnInitDialog();
  void ApplyEnablingRule();
  void ApplyAddressRule();
  void EnableChannelEdits(int channel, bool enable);
  void OnFocusChanged(QWidget* now);
  void AddHelp(QWidget* control, const char* text);

  CMonitorSwitcherSection& m_section;
  QCheckBox* m_active = nullptr;
  QRadioButton* m_ip = nullptr;
  QRadioButton* m_nms = nullptr;
  QLineEdit* m_networkId = nullptr;
  CIpAddressEdit* m_ipAddress = nullptr;
  QLineEdit* m_port = nullptr;
  QCheckBox* m_autoConnect = nullptr;
  std::array<ChannelControls, kChannelCount> m_channels{};
  QLabel* m_helpLine = nullptr;
  // The controls as the dialog opened: OK without an edit stores nothing, so
  // an address text that is not dotted is not rewritten behind the user's back.
  Values m_opened;
  // The help text of each control that has one.
  std::vector<std::pair<QWidget*, const char*>> m_helpTexts;
  // Ended before the controls go, whose destruction moves the focus.
  QMetaObject::Connection m_focusConnection;
};
