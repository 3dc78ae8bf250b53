// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>
#include <string_view>

// The history of every panel's configuration in one folder:
// ROOT/<panel name>/<UTC time>.xpy, one file per configuration that
// differed from the one before it.
class CBackupFolder {
 public:
  explicit CBackupFolder(std::string root) : m_root(std::move(root)) {}

  enum class Outcome { New, Unchanged, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    std::string path;   // the file written, or the latest one when unchanged
    std::string error;  // why it failed
  };

  // Keeps `bytes` as the panel's newest configuration, taken at `when`,
  // unless they equal the panel's latest file. The file is written through
  // a temporary file renamed over it, so no half file is ever left. Panels
  // of different names never share a folder.
  Result Store(const std::string& panelName, std::string_view bytes, std::chrono::system_clock::time_point when) const;

  // The panel's folder name: the name with "%", "/", control bytes and a
  // leading "." written as %XX, so no name leaves the folder, hides itself
  // or meets another's; an empty name is "%00".
  static std::string SafeName(std::string_view panelName);
  // "20261218T205001.123Z.xpy": the UTC time to the millisecond, so names
  // sort as the times do.
  static std::string FileNameAt(std::chrono::system_clock::time_point when);
  // The latest backup in a panel's folder (the greatest name of the form
  // FileNameAt gives); empty when there is none.
  static std::string LatestFile(const std::string& folder);

  const std::string& Root() const { return m_root; }

 private:
  std::string m_root;
};
