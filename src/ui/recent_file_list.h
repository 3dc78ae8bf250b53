// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSettings>
#include <QStringList>

// The File menu's list of the last documents opened or saved, newest first,
// kept in the settings store between runs.
class CRecentFileList {
 public:
  static constexpr int kSize = 8;

  explicit CRecentFileList(QSettings& settings);

  void Add(const QString& path);
  void Remove(const QString& path);
  const QStringList& Files() const { return m_files; }

 private:
  void Store();

  QSettings& m_settings;
  QStringList m_files;
};
