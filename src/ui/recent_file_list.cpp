// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_file_list.h"

#include <QFileInfo>

namespace {
const char* const kKey = "Recent File List/files";
}

CRecentFileList::CRecentFileList(QSettings& settings) : m_settings(settings) {
  m_files = m_settings.value(kKey).toStringList();
  while (m_files.size() > kSize) m_files.removeLast();
}

void CRecentFileList::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // Removed before it is prepended, so a path added again moves to the front instead of appearing
  // twice.
  m_files.removeAll(absolute);
  m_files.prepend(absolute);
  while (m_files.size() > kSize) m_files.removeLast();
  Store();
}

void CRecentFileList::Remove(const QString& path) {
  m_files.removeAll(QFileInfo(path).absoluteFilePath());
  Store();
}

void CRecentFileList::Store() {
  m_settings.setValue(kKey, m_files);
  m_settings.sync();
}
