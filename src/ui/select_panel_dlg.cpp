// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/select_panel_dlg.h"

#include <QTimer>
#include <vector>

#include "net/device_directory.h"
#include "platform/prompts.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"
#include "ui/target_description_dlg.h"
#include "ui/wait_dlg.h"

namespace {
// The list entries carry the names' bytes, so a name the local encoding
// cannot show is still handed back exactly.
constexpr int kNameBytesRole = Qt::UserRole;

QString EntryText(const std::string& name) { return dialog_fields::ToQt(name); }
}  // namespace

CSelectPanelDlg::CSelectPanelDlg(CDeviceDirectory& directory, const std::string& selection, QWidget* parent)
    : COkCancelDlg(parent), m_directory(directory), m_selection(selection) {
  m_fillPanelList = [this](std::vector<std::string>& names, const CCancelFlag& cancel) {
    return m_directory.FillPanelList(names, &cancel);
  };
  BuildControls();
  FinishDialog(this);
  m_subnetMask->SetAddressText(m_directory.GetBroadcastAddress());
}

void CSelectPanelDlg::BuildControls() {
  setWindowTitle(tr("Select Panel To Configure"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(349, 184));

  // A list with an edit field above it, always open.
  m_nameEdit = new QLineEdit(this);
  du.Place(m_nameEdit, 7, 7, 130, 12);
  m_panelList = new QListWidget(this);
  du.Place(m_panelList, 7, 19, 130, 158);
  m_panelList->setSelectionMode(QAbstractItemView::SingleSelection);
  // No caption stands beside them: named for screen readers.
  m_nameEdit->setAccessibleName(tr("Panel name"));
  m_panelList->setAccessibleName(tr("Panels on the network"));

  auto* maskLabel = new QLabel(tr("Subnet Mask"), this);
  du.Place(maskLabel, 146, 7, 60, 8);
  m_subnetMask = new CIpAddressEdit(this);
  du.Place(m_subnetMask, 146, 17, 80, 12);
  m_refresh = new QPushButton(tr("Refresh List"), this);
  du.Place(m_refresh, 232, 16, 52, 14);

  const char* captions[kFieldCount] = {QT_TR_NOOP("Target Name"), QT_TR_NOOP("Traget IP Address"),
                                       QT_TR_NOOP("Port"),        QT_TR_NOOP("Model"),
                                       QT_TR_NOOP("Target Type"), QT_TR_NOOP("Target Family")};
  for (int i = 0; i < kFieldCount; ++i) {
    auto* caption = new QLabel(tr(captions[i]), this);
    du.Place(caption, 146, 37 + 23 * i, 80, 8);
    auto* value = new QLabel(this);
    du.Place(value, 146, 46 + 23 * i, 138, 12);
    value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fields[static_cast<size_t>(i)] = value;
  }

  PlaceOkCancel(du, {292, 7}, {292, 24});
  // Never shown: double-clicking an entry does what it would do.
  m_deviceInfo = new QPushButton(tr("Device Info"), this);
  du.Place(m_deviceInfo, 292, 41, 50, 14);
  m_deviceInfo->hide();

  connect(m_refresh, &QPushButton::clicked, this, &CSelectPanelDlg::RefreshList);
  connect(m_deviceInfo, &QPushButton::clicked, this, &CSelectPanelDlg::OnDeviceInfo);
  connect(m_panelList, &QListWidget::itemSelectionChanged, this, &CSelectPanelDlg::OnSelectionChanged);
  connect(m_panelList, &QListWidget::itemDoubleClicked, this, &CSelectPanelDlg::OnDeviceInfo);
  connect(m_nameEdit, &QLineEdit::textEdited, this, &CSelectPanelDlg::OnNameEdited);
}

void CSelectPanelDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opening refreshes the list as "Refresh List" does, once the dialog is on
  // screen so that the wait window has something to stand over.
  if (!m_refreshedOnShow) {
    m_refreshedOnShow = true;
    QTimer::singleShot(0, this, &CSelectPanelDlg::RefreshList);
  }
}

void CSelectPanelDlg::RefreshList() {
  m_directory.SaveNetworkingFile(m_subnetMask->AddressText());

  std::vector<std::string> names;
  CWaitDlg wait(tr("Refresh List"), tr("Please wait while the devices on the network answer the roll call"), this);
  const PanelListFiller fill = m_fillPanelList;
  wait.Run([&fill, &names](const CWaitDlg::Progress&, const CCancelFlag& cancel) { return fill(names, cancel); });

  m_filling = true;
  m_panelList->clear();
  m_nameEdit->clear();
  for (const std::string& name : names) AddSorted(name);
  SelectRow(FirstEntryBeginningWith(EntryText(m_selection)));
  m_filling = false;
  emit ListRefreshed();
}

void CSelectPanelDlg::AddSorted(const std::string& name) {
  // Sorted as the system's sorted lists are: letter case ignored, a new entry
  // after equal ones.
  const QString text = EntryText(name);
  // With "Alpha" and "beta" in the list, "ALPHA" passes the equal "Alpha", stops at "beta" and
  // goes in at row 1.
  int row = 0;
  while (row < m_panelList->count() && m_panelList->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0) ++row;
  auto* item = new QListWidgetItem(text);
  // The length is passed explicitly, so the bytes are copied whole even if a zero byte is among
  // them.
  item->setData(kNameBytesRole, QByteArray(name.data(), qsizetype(name.size())));
  m_panelList->insertItem(row, item);
}

// Since the list is sorted, the match found is the first in alphabetical order; -1 means there is
// none.
int CSelectPanelDlg::FirstEntryBeginningWith(const QString& prefix) const {
  for (int row = 0; row < m_panelList->count(); ++row) {
    if (m_panelList->item(row)->text().startsWith(prefix, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

void CSelectPanelDlg::SelectRow(int row) {
  if (row < 0) {
    m_panelList->clearSelection();
    // Clearing the selection leaves the current item in place, so that is reset separately.
    m_panelList->setCurrentRow(-1);
    return;
  }
  m_panelList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  m_panelList->scrollToItem(m_panelList->item(row));
  // Set here because OnSelectionChanged, which otherwise copies the name, does nothing while
  // m_filling is set.
  m_nameEdit->setText(m_panelList->item(row)->text());
}

std::string CSelectPanelDlg::SelectedName() const {
  const auto selected = m_panelList->selectedItems();
  if (selected.isEmpty()) return {};
  return selected.first()->data(kNameBytesRole).toByteArray().toStdString();
}

void CSelectPanelDlg::OnNameEdited(const QString& text) {
  // Typing in the edit field moves the selection to the first entry that
  // begins with what was typed.
  const int row = text.isEmpty() ? -1 : FirstEntryBeginningWith(text);
  // The selection signal arrives during the calls below. The flag keeps it from overwriting what
  // is being typed: "pa" may select "Panel 1", whose details then appear, but the edit field still
  // reads "pa".
  m_typing = true;
  if (row < 0) {
    m_panelList->clearSelection();
  } else {
    m_panelList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_panelList->scrollToItem(m_panelList->item(row));
  }
  m_typing = false;
}

void CSelectPanelDlg::OnSelectionChanged() {
  if (m_filling) return;
  const auto selected = m_panelList->selectedItems();
  if (!selected.isEmpty() && !m_typing) m_nameEdit->setText(selected.first()->text());
  const std::string name = SelectedName();
  // The list may name a device the directory does not find; that is treated like no selection.
  const int slot = name.empty() ? -1 : m_directory.FindDevice(name);
  if (slot == -1) return;  // the fields keep what they show
  m_fields[kName]->setText(EntryText(name));
  m_fields[kIpAddress]->setText(EntryText(m_directory.DeviceAddress(slot)));
  m_fields[kModel]->setText(EntryText(m_directory.DeviceModel(slot)));
  m_fields[kPort]->setText(QString::number(m_directory.DevicePort(slot)));
  m_fields[kType]->setText(EntryText(CDeviceDirectory::TypeName(m_directory.TypeOf(name))));
  m_fields[kFamily]->setText(EntryText(CDeviceDirectory::FamilyName(m_directory.FamilyOf(name))));
}

void CSelectPanelDlg::OnDeviceInfo() {
  const std::string name = SelectedName();
  if (m_panelList->selectedItems().isEmpty()) {
    Prompts().Message(tr("You must select a device to show information for").toStdString());
    return;
  }
  CTargetDescriptionDlg::ShowTargetInfo(m_directory, name, this);
}

bool CSelectPanelDlg::WriteBack() {
  if (!m_panelList->selectedItems().isEmpty()) m_selection = SelectedName();
  return true;
}
