// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_lock.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "platform/paths.h"

QString CDocumentLock::LockFilePath(const QString& documentPath) {
  const QFileInfo info(documentPath);
  const QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  const QByteArray key = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
  return QString::fromStdString(paths::PrivateDir()) + "/document-" + QString::fromLatin1(key) + ".lock";
}

CDocumentLock::CDocumentLock(const QString& documentPath) {
  if (paths::PrivateDir().empty()) return;  // no private folder: nothing to share a lock in
  m_lock = std::make_unique<QLockFile>(LockFilePath(documentPath));
  // A lock is stale only when its program is gone, however long it has
  // been held.
  m_lock->setStaleLockTime(0);
  m_held = m_lock->tryLock(0);
  m_heldElsewhere = !m_held && m_lock->error() == QLockFile::LockFailedError;
}

bool CDocumentLock::Holds(const QString& documentPath) const {
  return m_held && m_lock->fileName() == LockFilePath(documentPath);
}

CDocumentLock::~CDocumentLock() {
  if (m_held) m_lock->unlock();
}
