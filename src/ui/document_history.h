// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>

class CVarnelDoc;
class CConfigTransfer;

// Undo and redo of every change to the document. A change is recorded as the
// document's state before and after it (the document file's bytes, the
// transfer's addressing mode), so any command, dialog
// or import can be made undoable by running it inside Record().
class CDocumentHistory : public QObject {
  Q_OBJECT
 public:
  CDocumentHistory(CVarnelDoc& doc, CConfigTransfer& transfer, QObject* parent = nullptr);

  // Runs `change`; when it changed anything, adds one step named by `name`
  // (asked after the change, so it can describe what was done) and returns
  // true.
  bool Record(const std::function<void()>& change, const std::function<QString()>& name);
  bool Record(const std::function<void()>& change, const QString& name);

  QUndoStack& Stack() { return m_stack; }
  // The document as it is now was saved (or is new): undoing back to here
  // clears the modified flag.
  void MarkSaved();
  // A new or opened document starts an empty history.
  void Reset();

 signals:
  // The document changed through undo or redo: repaint, retitle.
  void DocumentRestored();

 private:
  struct Snapshot {
    std::string bytes;
    int32_t addressingMode = 1;
    bool operator==(const Snapshot& other) const {
      return bytes == other.bytes && addressingMode == other.addressingMode;
    }
  };
  class CStep;

  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);

  CVarnelDoc& m_doc;
  CConfigTransfer& m_transfer;
  QUndoStack m_stack;
  bool m_restored = false;  // the coming index change is an undo or redo
};
