// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

// Tells two running programs that they have the same document open. Each
// holds a lock file in the private per-user folder, named after the
// document's real path (links resolved), for as long as the document is
// open. A lock left by a program that ended without removing it (a crash)
// is stale and taken over.
class CDocumentLock {
 public:
  // Tries to take the document's lock at once.
  explicit CDocumentLock(const QString& documentPath);
  ~CDocumentLock();
  CDocumentLock(const CDocumentLock&) = delete;
  CDocumentLock& operator=(const CDocumentLock&) = delete;

  // True when this object holds the lock.
  bool IsHeld() const { return m_held; }
  // True when another running program holds it.
  bool IsHeldElsewhere() const { return m_heldElsewhere; }

  // True when this object holds the lock of that document.
  bool Holds(const QString& documentPath) const;

  // The lock file that stands for the document.
  static QString LockFilePath(const QString& documentPath);

 private:
  std::unique_ptr<QLockFile> m_lock;
  bool m_held = false;
  bool m_heldElsewhere = false;
};
