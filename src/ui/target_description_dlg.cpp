// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/target_description_dlg.h"

#include <QLabel>

#include "net/device_directory.h"
#include "platform/prompts.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

CTargetDescriptionDlg::CTargetDescriptionDlg(const Description& description, QWidget* parent) : COkCancelDlg(parent) {
  BuildControls();
  FinishDialog(this);
  m_name->setText(dialog_fields::ToQt(description.name));
  m_ipAddress->setText(dialog_fields::ToQt(description.ipAddress));
  m_port->setText(QString::number(description.port));
  m_model->setText(dialog_fields::ToQt(description.model));
  m_type->setText(dialog_fields::ToQt(description.typeText));
  m_family->setText(dialog_fields::ToQt(description.familyText));
}

void CTargetDescriptionDlg::BuildControls() {
  setWindowTitle(tr("Target Description"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(256, 116));

  int top = 7;
  auto field = [&](const QString& caption, bool readOnly) {
    auto* label = new QLabel(caption, this);
    du.Place(label, 7, top + 2, 60, 8);
    auto* edit = new QLineEdit(this);
    du.Place(edit, 70, top, 124, 12);
    edit->setReadOnly(readOnly);
    top += 18;
    return edit;
  };
  m_name = field(tr("Target name"), true);
  m_ipAddress = field(tr("Target IP Address"), true);
  m_port = field(tr("Port"), false);
  m_model = field(tr("Model"), true);
  m_type = field(tr("Target Type"), true);
  m_family = field(tr("Target Family"), true);

  PlaceOkCancel(du, {199, 7}, {199, 24});
  CancelButton()->hide();
}

bool CTargetDescriptionDlg::WriteBack() {
  if (!dialog_fields::WholeInteger(m_port->text())) {
    Prompts().Message(dialog_fields::kEnterIntegerMessage);
    m_port->setFocus();
    m_port->selectAll();
    return false;
  }
  return true;
}

std::unique_ptr<CTargetDescriptionDlg> CTargetDescriptionDlg::ForTarget(const CDeviceDirectory& directory,
                                                                        const std::string& name, QWidget* parent) {
  const int slot = directory.FindDevice(name);
  // The user is told here, so a caller getting nullptr need not report it again.
  if (slot == -1) {
    Prompts().Message("Cannot Find Target " + name);
    return nullptr;
  }
  Description d;
  d.name = directory.DeviceName(slot);
  d.ipAddress = directory.DeviceAddress(slot);
  d.port = directory.DevicePort(slot);
  // Family, type and model are asked for by name, while the name, address and port above come from
  // the slot.
  d.familyText = CDeviceDirectory::FamilyName(directory.FamilyOf(name));
  d.typeText = CDeviceDirectory::TypeName(directory.TypeOf(name));
  d.model = directory.ModelOf(name);
  return std::make_unique<CTargetDescriptionDlg>(d, parent);
}

void CTargetDescriptionDlg::ShowTargetInfo(const CDeviceDirectory& directory, const std::string& name,
                                           QWidget* parent) {
  // The unique_ptr deletes the dialog once exec returns, and a null one is skipped.
  if (auto dialog = ForTarget(directory, name, parent)) dialog->exec();
}
