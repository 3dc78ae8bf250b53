// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/differences_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/dialog_fields.h"

// Builds a modal window from a list of differences: a summary line that ends in the count, a
// read-only table that Fill loads once, and two buttons that end the dialog through accept and
// reject. The list is read only during construction, so changing it afterwards does not alter the
// window. An empty list hides the table and gives a smaller window.
CDifferencesDlg::CDifferencesDlg(const QString& title, const QString& summary,
                                 const std::vector<ConfigDifference>& differences, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  const QString count = differences.empty()       ? tr("No differences")
                        : differences.size() == 1 ? tr("1 difference")
                                                  : tr("%1 differences").arg(differences.size());
  // One arg() call puts both texts in, so a "%2" inside the summary is not taken for a place
  // marker. The summary "Compared with A" and two differences give "Compared with A: 2
  // differences".
  m_summary = new QLabel(summary.isEmpty() ? count : tr("%1: %2").arg(summary, count), this);
  m_summary->setWordWrap(true);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

  m_table = new QTableWidget(0, kColumnCount, this);
  m_table->setHorizontalHeaderLabels({tr("What"), tr("This document"), tr("The panel")});
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->verticalHeader()->setVisible(false);
  m_table->horizontalHeader()->setStretchLastSection(true);
  Fill(differences);
  m_table->setVisible(!differences.empty());

  auto* buttons = new QDialogButtonBox(this);
  m_send = buttons->addButton(tr("&Send Configuration To Target"), QDialogButtonBox::AcceptRole);
  m_close = buttons->addButton(QDialogButtonBox::Close);
  connect(m_send, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
  // Enter closes the window without sending, unless the focus is on another button.
  m_close->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_summary);
  layout->addWidget(m_table, 1);
  layout->addWidget(buttons);
  resize(differences.empty() ? QSize(420, 120) : QSize(760, 420));
}

// An empty field leaves the item alone, with no trailing space.
QString CDifferencesDlg::What(const ConfigDifference& difference) {
  const QString item = dialog_fields::ToQt(difference.item);
  return difference.field.empty() ? item : item + ' ' + dialog_fields::ToQt(difference.field);
}

void CDifferencesDlg::Fill(const std::vector<ConfigDifference>& differences) {
  // The rows must exist before the loop, because setItem does not add any. The table takes
  // ownership of the items.
  m_table->setRowCount(static_cast<int>(differences.size()));
  int row = 0;
  for (const ConfigDifference& d : differences) {
    // A password is never shown, not even to the one who set it.
    const QString mine = d.secret ? tr("changed") : dialog_fields::ToQt(d.from);
    const QString theirs = d.secret ? tr("changed") : dialog_fields::ToQt(d.to);
    m_table->setItem(row, kWhat, new QTableWidgetItem(What(d)));
    m_table->setItem(row, kThisDocument, new QTableWidgetItem(mine));
    m_table->setItem(row, kThePanel, new QTableWidgetItem(theirs));
    ++row;
  }
  // The last column takes the room that is left.
  for (int column = 0; column < kThePanel; ++column) m_table->resizeColumnToContents(column);
}
