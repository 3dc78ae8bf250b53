// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "app/config_compare.h"

// The differences between the open document and what a panel holds, one
// row each: what differs, this document's value and the panel's. A
// password shows "changed" in place of both values. "Send" closes the
// window with Accepted, so the caller can go on to send the document;
// "Close" ends it. Equal configurations say "No differences".
class CDifferencesDlg : public QDialog {
  Q_OBJECT
 public:
  enum Column { kWhat, kThisDocument, kThePanel, kColumnCount };

  // `summary` heads the list ("Compared with Studio A (127.0.0.1 port
  // 5580)"); the count of differences follows it.
  CDifferencesDlg(const QString& title, const QString& summary, const std::vector<ConfigDifference>& differences,
                  QWidget* parent);

  QTableWidget* Table() const { return m_table; }
  QLabel* Summary() const { return m_summary; }
  QPushButton* SendButton() const { return m_send; }
  QPushButton* CloseButton() const { return m_close; }

  // The "what" of a difference: its item and field ("chassis 3 IP ADDRESS").
  static QString What(const ConfigDifference& difference);

 private:
  void Fill(const std::vector<ConfigDifference>& differences);

  QLabel* m_summary = nullptr;
  QTableWidget* m_table = nullptr;
  QPushButton* m_send = nullptr;
  QPushButton* m_close = nullptr;
};
