// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/monitor_wall_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>

#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

namespace {

// The help line's texts, kept exactly as the panel's documentation words them.
constexpr const char* kHelpActive =
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Check this field to enable Monitor Wall configuration.");
// QT_TRANSLATE_NOOP only marks a text for translation; OnFocusChanged passes it to tr() when it is
// shown. The context must stay the class name for that lookup to succeed.
constexpr const char* kHelpNms =
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Select this option to use a network name to specify the network address.");
// The double space belongs to the translation key, so changing it here alone would lose the
// translation.
constexpr const char* kHelpIp =
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Select this option to use an IP address  to specify the network address.");
constexpr const char* kHelpNetworkId = QT_TRANSLATE_NOOP("CMonitorWallDlg", "Enter the Network Name.");
constexpr const char* kHelpIpAddress = QT_TRANSLATE_NOOP("CMonitorWallDlg", "Enter an IP Address.");
constexpr const char* kHelpAutoConnect =
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Check this box to automatically connect at startup.");
constexpr const char* kHelpChannel = QT_TRANSLATE_NOOP("CMonitorWallDlg", "Check a channel box to enable the channel.");
constexpr const char* kHelpIn = QT_TRANSLATE_NOOP(
    "CMonitorWallDlg", "Enter a number from 0 to 2000 for the source.  Typical source numbers are less than 200.");
constexpr const char* kHelpOut =
    QT_TRANSLATE_NOOP("CMonitorWallDlg",
                      "Enter a number from 0 to 2000 for the destination. Typical destination numbers are less "
                      "than 200.");
constexpr const char* kHelpLevel = QT_TRANSLATE_NOOP("CMonitorWallDlg", "Enter a number from 1 to 16 for the level.");
constexpr const char* kHelpPort = QT_TRANSLATE_NOOP("CMonitorWallDlg", "Enter a port number.");
// Shown when the focused control, such as a button of the dialog, has no help text of its own.
constexpr const char* kHelpNone = " ";

// Indexed by route, like the in, out and level arrays of a channel, so the order here must match
// the order of the section's routes.
constexpr const char* kRouteTitles[CMonitorSwitcherSection::kRouteCount] = {
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Program Video"), QT_TRANSLATE_NOOP("CMonitorWallDlg", "Program Audio"),
    QT_TRANSLATE_NOOP("CMonitorWallDlg", "Preset Video"), QT_TRANSLATE_NOOP("CMonitorWallDlg", "Preset Audio")};
constexpr size_t kMaxNetworkNameLength = 20;

// Dialog-unit geometry of the channel rows.
constexpr int kChannelTop = 94;
// Channel 1 starts at 94 and channel 8 at 94 + 15 * 7 = 199; with edits 12 high the last row ends
// at 211, inside the frames that end at 226.
constexpr int kChannelPitch = 15;

}  // namespace

// The focus signal is connected last, when the help line and the list of help texts that its
// handler uses are complete.
CMonitorWallDlg::CMonitorWallDlg(CMonitorSwitcherSection& section, QWidget* parent)
    : COkCancelDlg(parent), m_section(section) {
  BuildControls();
  FinishDialog(this);
  OnInitDialog();
  m_focusConnection =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

// The child widgets are deleted by the QWidget base destructor, after this class's own members are
// gone. A focus change at that point would otherwise run the handler on a destroyed m_helpTexts.
CMonitorWallDlg::~CMonitorWallDlg() { disconnect(m_focusConnection); }

// Keeps the bare pointer, so the text must live as long as the dialog; the callers pass string
// literals.
void CMonitorWallDlg::AddHelp(QWidget* control, const char* text) { m_helpTexts.emplace_back(control, text); }

void CMonitorWallDlg::BuildControls() {
  setWindowTitle(tr("Monitor Wall Configuration"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(470, 259));

  auto label = [&](const QString& text, int l, int t, int w, int h) {
    auto* l_ = new QLabel(text, this);
    du.Place(l_, l, t, w, h);
    return l_;
  };

  // Frames first, so that the controls lie above them.
  auto* connection = new QGroupBox(tr("Connection Information"), this);
  du.Place(connection, 7, 4, 456, 52);
  auto* router = new QGroupBox(tr("Router Configuration"), this);
  du.Place(router, 7, 60, 456, 172);
  auto* channelFrame = new QGroupBox(tr("Channel Enabled"), this);
  du.Place(channelFrame, 14, 70, 64, 156);
  for (int g = 0; g < kRouteCount; ++g) {
    // Frames are 88 wide and 94 apart: 84, 178, 272 and 366. The last one ends at 454, inside the
    // router frame that ends at 463.
    const int left = 84 + 94 * g;
    auto* frame = new QGroupBox(tr(kRouteTitles[g]), this);
    du.Place(frame, left, 70, 88, 156);
    const char* columns[] = {QT_TR_NOOP("In"), QT_TR_NOOP("Out"), QT_TR_NOOP("Level")};
    for (int k = 0; k < 3; ++k) {
      auto* caption = label(tr(columns[k]), left + 6 + 27 * k, 83, 24, 8);
      caption->setAlignment(Qt::AlignCenter);
    }
  }

  m_active = new QCheckBox(tr("Active"), this);
  du.Place(m_active, 15, 18, 40, 10);
  m_ip = new QRadioButton(tr("IP"), this);
  du.Place(m_ip, 70, 18, 26, 10);
  m_nms = new QRadioButton(tr("NMS"), this);
  du.Place(m_nms, 100, 18, 32, 10);
  // The group keeps the two buttons exclusive. ReadControls relies on this: it looks at m_ip alone
  // and takes unchecked to mean NMS.
  auto* mode = new QButtonGroup(this);
  mode->addButton(m_ip);
  mode->addButton(m_nms);

  label(tr("Network ID:"), 15, 37, 42, 8);
  m_networkId = new QLineEdit(this);
  du.Place(m_networkId, 58, 35, 100, 12);
  label(tr("IP Address:"), 168, 37, 40, 8);
  m_ipAddress = new CIpAddressEdit(this);
  du.Place(m_ipAddress, 210, 35, 80, 12);
  label(tr("Port:"), 302, 37, 20, 8);
  m_port = new QLineEdit(this);
  du.Place(m_port, 324, 35, 40, 12);
  m_port->setAlignment(Qt::AlignCenter);
  dialog_fields::MakeDigitsOnly(m_port);
  m_autoConnect = new QCheckBox(tr("Auto Connect at Startup"), this);
  du.Place(m_autoConnect, 340, 18, 116, 10);

  for (int c = 1; c <= kChannelCount; ++c) {
    ChannelControls& ch = m_channels[static_cast<size_t>(c - 1)];
    ch.box = new QCheckBox(tr("Channel %1").arg(c), this);
    du.Place(ch.box, 20, kChannelTop + 1 + kChannelPitch * (c - 1), 54, 10);
    AddHelp(ch.box, kHelpChannel);
    // The signal is clicked, not toggled, so only the user's action runs this and the setChecked
    // calls of OnInitDialog do not. The channel number is captured by value because the loop
    // variable is gone by then.
    connect(ch.box, &QCheckBox::clicked, this, [this, c] { EnableChannelEdits(c, ChannelBox(c)->isChecked()); });
  }
  // A second loop, so that all channel boxes are created before the first edit: Qt's default tab
  // order follows creation, giving the boxes first and then the edits row by row.
  for (int c = 1; c <= kChannelCount; ++c) {
    ChannelControls& ch = m_channels[static_cast<size_t>(c - 1)];
    const int top = kChannelTop + kChannelPitch * (c - 1);
    for (int g = 0; g < kRouteCount; ++g) {
      // The same left edge as the column captions: route 1, column 2 gives 84 + 94 + 6 + 54 = 238
      // in both places.
      const int left = 84 + 94 * g + 6;
      std::array<QLineEdit*, 3> edits{};
      for (int k = 0; k < 3; ++k) {
        auto* edit = new QLineEdit(this);
        du.Place(edit, left + 27 * k, top, 24, 12);
        edit->setAlignment(Qt::AlignCenter);
        dialog_fields::MakeDigitsOnly(edit);
        edits[static_cast<size_t>(k)] = edit;
        // Named after its frame, column and channel for screen readers.
        static const char* const kColumns[] = {QT_TR_NOOP("In"), QT_TR_NOOP("Out"), QT_TR_NOOP("Level")};
        // The two-argument arg() fills %1 and %2 in one pass, and the number then takes %3, as in
        // "Program Audio Out, Channel 2".
        edit->setAccessibleName(tr("%1 %2, Channel %3").arg(tr(kRouteTitles[g]), tr(kColumns[k])).arg(c));
      }
      ch.in[static_cast<size_t>(g)] = edits[0];
      ch.out[static_cast<size_t>(g)] = edits[1];
      ch.level[static_cast<size_t>(g)] = edits[2];
      AddHelp(edits[0], kHelpIn);
      AddHelp(edits[1], kHelpOut);
      AddHelp(edits[2], kHelpLevel);
    }
  }

  m_helpLine = new QLabel(this);
  du.Place(m_helpLine, 7, 240, 336, 12);
  m_helpLine->setAlignment(Qt::AlignCenter);
  // The palette's link colour: blue on a light palette, and light enough
  // to read on a dark one; it follows a change of palette.
  m_helpLine->setForegroundRole(QPalette::Link);
  m_helpLine->setAutoFillBackground(false);

  PlaceOkCancel(du, {410, 238}, {352, 238}, Order::CancelFirst);

  AddHelp(m_active, kHelpActive);
  AddHelp(m_nms, kHelpNms);
  AddHelp(m_ip, kHelpIp);
  AddHelp(m_networkId, kHelpNetworkId);
  AddHelp(m_ipAddress, kHelpIpAddress);
  AddHelp(m_autoConnect, kHelpAutoConnect);
  AddHelp(m_port, kHelpPort);

  connect(m_active, &QCheckBox::clicked, this, &CMonitorWallDlg::ApplyEnablingRule);
  connect(m_ip, &QRadioButton::clicked, this, &CMonitorWallDlg::ApplyAddressRule);
  connect(m_nms, &QRadioButton::clicked, this, &CMonitorWallDlg::ApplyAddressRule);
}

void CMonitorWallDlg::OnInitDialog() {
  for (int c = 1; c <= kChannelCount; ++c) {
    CMonitorSwitcherSection::Channel channel;
    // The section counts channels from 0, the controls from 1.
    m_section.GetChannel(c - 1, channel);
    const ChannelControls& ch = Channel(c);
    ch.box->setChecked(channel.active != 0);
    for (int g = 0; g < kRouteCount; ++g) {
      const auto& route = channel.routes[static_cast<size_t>(g)];
      dialog_fields::SetFieldText(ch.in[static_cast<size_t>(g)], route.inText);
      dialog_fields::SetFieldText(ch.out[static_cast<size_t>(g)], route.outText);
      dialog_fields::SetFieldText(ch.level[static_cast<size_t>(g)], route.levText);
    }
  }

  int32_t connectMode = 0;
  int32_t port = 0;
  std::string networkName, ipAddress;
  m_section.GetController(connectMode, networkName, ipAddress, port);
  // Every stored mode other than kConnectModeIp is shown as NMS, so one of the two buttons is
  // always checked.
  const bool ip = connectMode == CMonitorSwitcherSection::kConnectModeIp;
  m_ip->setChecked(ip);
  m_nms->setChecked(!ip);
  m_ipAddress->SetAddressText(ipAddress);
  dialog_fields::SetFieldText(m_networkId, networkName);
  m_port->setText(QString::number(port));
  m_autoConnect->setChecked(m_section.GetControllerAutoConnect() != 0);
  m_active->setChecked(m_section.GetControllerActive() != 0);
  // Needed here because setChecked emits no clicked signal; it must follow the loading of the
  // boxes and radio buttons whose states it reads.
  ApplyEnablingRule();
  // The snapshot comes from the filled controls, not from the section. A value that the controls
  // show differently, such as an unknown connect mode read back as NMS, therefore does not count
  // as an edit.
  m_opened = ReadControls();
}

// Goes by the radio buttons alone and ignores Active, so a caller that may run while Active is off
// has to disable the fields afterwards, as ApplyEnablingRule does.
void CMonitorWallDlg::ApplyAddressRule() {
  const bool ip = m_ip->isChecked();
  m_networkId->setEnabled(!ip);
  m_ipAddress->setEnabled(ip);
  m_port->setEnabled(ip);
}

// Leaves the channel's box itself alone, since the user needs it to switch the edits on again.
void CMonitorWallDlg::EnableChannelEdits(int channel, bool enable) {
  const ChannelControls& ch = Channel(channel);
  for (int g = 0; g < kRouteCount; ++g) {
    ch.in[static_cast<size_t>(g)]->setEnabled(enable);
    ch.out[static_cast<size_t>(g)]->setEnabled(enable);
    ch.level[static_cast<size_t>(g)]->setEnabled(enable);
  }
}

void CMonitorWallDlg::ApplyEnablingRule() {
  const bool active = m_active->isChecked();
  m_autoConnect->setEnabled(active);
  m_ip->setEnabled(active);
  m_nms->setEnabled(active);
  ApplyAddressRule();
  // ApplyAddressRule has just enabled the fields of the chosen mode, so this has to come after it.
  if (!active) {
    m_networkId->setEnabled(false);
    m_ipAddress->setEnabled(false);
    m_port->setEnabled(false);
  }
  for (int c = 1; c <= kChannelCount; ++c) {
    ChannelBox(c)->setEnabled(active);
    // Switching Active off disables the boxes but does not uncheck them. If channel 3 was checked,
    // its edits come back when Active is switched on again, while those of unchecked channels stay
    // disabled.
    EnableChannelEdits(c, active && ChannelBox(c)->isChecked());
  }
}

void CMonitorWallDlg::OnFocusChanged(QWidget* now) {
  // The signal covers the whole application. When focus goes to another window or to nothing, the
  // help line keeps its last text.
  if (!now || (now != this && !isAncestorOf(now))) return;
  const char* text = kHelpNone;
  for (const auto& [control, help] : m_helpTexts) {
    // The ancestor test lets focus on a child widget inside a control count as focus on that
    // control.
    if (now == control || control->isAncestorOf(now)) {
      text = help;
      break;
    }
  }
  m_helpLine->setText(tr(text));
}

// Used both for the snapshot at opening and for OK, so the two sides of the comparison in
// WriteBack are converted in the same way.
CMonitorWallDlg::Values CMonitorWallDlg::ReadControls() const {
  // Every control is read, enabled or not, so values in disabled ones are kept.
  Values values;
  for (int c = 1; c <= kChannelCount; ++c) {
    const ChannelControls& ch = Channel(c);
    CMonitorSwitcherSection::Channel& channel = values.channels[static_cast<size_t>(c - 1)];
    channel.active = ch.box->isChecked() ? 1 : 0;
    for (int g = 0; g < kRouteCount; ++g) {
      auto& route = channel.routes[static_cast<size_t>(g)];
      route.inText = dialog_fields::FieldText(ch.in[static_cast<size_t>(g)]);
      route.outText = dialog_fields::FieldText(ch.out[static_cast<size_t>(g)]);
      route.levText = dialog_fields::FieldText(ch.level[static_cast<size_t>(g)]);
    }
  }
  // An empty port field counts as 0, so clearing a port that was shown as 0 is not a change.
  const QString portText = m_port->text().isEmpty() ? QStringLiteral("0") : m_port->text();
  values.active = m_active->isChecked() ? 1 : 0;
  values.connectMode =
      m_ip->isChecked() ? CMonitorSwitcherSection::kConnectModeIp : CMonitorSwitcherSection::kConnectModeNms;
  // The length limit is applied here, on reading, and so also to the snapshot taken at opening.
  values.networkName = dialog_fields::FieldText(m_networkId, kMaxNetworkNameLength);
  values.ipAddress = m_ipAddress->AddressText();
  values.port = dialog_fields::LeadingDecimal(portText).value_or(0);
  values.autoConnect = m_autoConnect->isChecked() ? 1 : 0;
  return values;
}

bool CMonitorWallDlg::WriteBack() {
  const Values values = ReadControls();
  // The comparison covers every field of Values. A single difference writes all the channels and
  // the controller settings, not just the edited one.
  if (values == m_opened) return true;
  for (int c = 0; c < kChannelCount; ++c) m_section.SetChannel(c, values.channels[static_cast<size_t>(c)]);
  m_section.SetController(values.active, values.connectMode, values.networkName, values.ipAddress, values.port,
                          values.autoConnect);
  return true;
}
