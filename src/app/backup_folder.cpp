// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backup_folder.h"

#include <dirent.h>

#include <cstdio>
#include <ctime>
#include <regex>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace {
// Keeps backups in one folder per panel name and adds a file only when the bytes differ from the
// newest one there. Store turns the name into a folder name, makes the folder, finds the latest
// backup and compares it before writing. File names are UTC times, so the greatest name is the
// newest backup.
bool NeedsEscape(unsigned char c, bool first) {
  return c < 0x20 || c == 0x7F || c == '/' || c == '%' || (first && c == '.');
}
}  // namespace

std::string CBackupFolder::SafeName(std::string_view panelName) {
  // An empty name would otherwise put the backups directly in m_root.
  if (panelName.empty()) return "%00";
  std::string name;
  for (size_t i = 0; i < panelName.size(); ++i) {
    const auto c = static_cast<unsigned char>(panelName[i]);
    // Escaping '%' itself keeps names apart: "A/B" gives "A%2FB", but a literal "A%2FB" gives
    // "A%252FB".
    if (NeedsEscape(c, i == 0)) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      name += escaped;
    } else {
      name += static_cast<char>(c);
    }
  }
  return name;
}

std::string CBackupFolder::FileNameAt(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(when.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[96];
  // Zero padding makes text order match time order: 5 ms is written "005", which sorts before
  // "040".
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ.xpy", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

std::string CBackupFolder::LatestFile(const std::string& folder) {
  static const std::regex kBackupName(R"(\d{8}T\d{6}\.\d{3}Z\.xpy)");
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  std::string latest;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // The cheap comparison goes first, so the pattern runs only on names that could win.
    if (name > latest && std::regex_match(name, kBackupName)) latest = name;
  }
  ::closedir(dir);
  return latest.empty() ? latest : folder + "/" + latest;
}

CBackupFolder::Result CBackupFolder::Store(const std::string& panelName, std::string_view bytes,
                                           std::chrono::system_clock::time_point when) const {
  Result result;
  const std::string folder = m_root + "/" + SafeName(panelName);
  if (!paths::MakeFolders(folder)) {
    result.error = "cannot make the folder " + folder;
    return result;
  }
  const std::string latest = LatestFile(folder);
  if (!latest.empty()) {
    const auto previous = ReadWholeFile(latest);
    // A latest file that cannot be read counts as different, so a new backup is written.
    if (previous && *previous == bytes) {
      result.outcome = Outcome::Unchanged;
      result.path = latest;
      return result;
    }
  }
  result.path = folder + "/" + FileNameAt(when);
  std::string why;
  if (!AtomicWriteFile(result.path, bytes, &why)) {
    result.error = why;
    return result;
  }
  result.outcome = Outcome::New;
  return result;
}
