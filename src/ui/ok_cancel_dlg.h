// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QPoint>
#include <QPushButton>

class CDialogUnits;

// The base of the dialogs that edit records: an "OK" button (the default)
// that writes the controls back into the records and closes the dialog, and
// a "Cancel" button that closes it and changes nothing.
class COkCancelDlg : public QDialog {
  Q_OBJECT
 public:
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  // Closes the dialog as confirmed once WriteBack() has taken the controls.
  void accept() override;

 protected:
  explicit COkCancelDlg(QWidget* parent);

  enum class Order { OkFirst, CancelFirst };
  // Makes the two buttons, 50 x 14 dialog units each, at these dialog-unit
  // places; `order` is the order in which the keyboard reaches them.
  void PlaceOkCancel(const CDialogUnits& du, QPoint ok, QPoint cancel, Order order = Order::OkFirst);
  // Writes what the controls hold into the records; false (after telling the
  // user why) keeps the dialog open.
  virtual bool WriteBack() = 0;

 private:
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};
