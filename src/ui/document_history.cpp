// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_history.h"

#include "app/varnel_doc.h"
#include "net/config_transfer.h"

// One recorded change: undo puts the state before it back, redo the state after.
class CDocumentHistory::CStep : public QUndoCommand {
 public:
  CStep(CDocumentHistory& history, Snapshot before, Snapshot after, const QString& name)
      : QUndoCommand(name), m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

  void undo() override { m_history.Restore(m_before); }
  void redo() override {
    // The change itself already happened when the step was pushed.
    if (m_firstRedo) {
      m_firstRedo = false;
      return;
    }
    m_history.Restore(m_after);
  }

 private:
  CDocumentHistory& m_history;
  Snapshot m_before;
  Snapshot m_after;
  bool m_firstRedo = true;
};

CDocumentHistory::CDocumentHistory(CVarnelDoc& doc, CConfigTransfer& transfer, QObject* parent)
    : QObject(parent), m_doc(doc), m_transfer(transfer) {
  m_stack.setUndoLimit(200);
  // QUndoStack moves its index after undo()/redo() return, so the saved
  // state is recognised here rather than in Restore.
  connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
    // After undo or redo the flag follows the history: unmodified exactly at
    // the saved state. A new step keeps what its command set.
    if (m_restored) m_doc.SetModifiedFlag(!m_stack.isClean());
    m_restored = false;
    emit DocumentRestored();
  });
}

CDocumentHistory::Snapshot CDocumentHistory::Take() const {
  return Snapshot{m_doc.SaveToBytes(), m_transfer.TargetAddressingMode()};
}

void CDocumentHistory::Restore(const Snapshot& snapshot) {
  std::string error;
  m_doc.LoadFromBytes(snapshot.bytes, error);
  if (snapshot.addressingMode == CConfigTransfer::kAddressByIp) {
    m_transfer.UseTargetAddress();
  } else {
    m_transfer.UseTargetName();
  }
  m_restored = true;
}

bool CDocumentHistory::Record(const std::function<void()>& change, const std::function<QString()>& name) {
  Snapshot before = Take();
  change();
  Snapshot after = Take();
  if (after == before) return false;
  // The step is pushed after it happened; Qt calls redo() once, which skips.
  m_stack.push(new CStep(*this, std::move(before), std::move(after), name()));
  return true;
}

bool CDocumentHistory::Record(const std::function<void()>& change, const QString& name) {
  return Record(change, [name] { return name; });
}

void CDocumentHistory::MarkSaved() { m_stack.setClean(); }

void CDocumentHistory::Reset() { m_stack.clear(); }
