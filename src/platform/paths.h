// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace paths {

// The folder of the running program, with a trailing '/'.
std::string ProgramDir();
// The user's home: $HOME, or without it the account's home from the password
// database; kNoHome when there is neither (never a folder others share).
std::string HomeDir();
inline constexpr const char* kNoHome = "/nonexistent";
// The user's configuration folder for this program ($XDG_CONFIG_HOME/varnel
// or ~/.config/varnel), created on demand.
std::string ConfigDir();
// The same folder's name, not created.
std::string ConfigDirName();
// The site's configuration folders for this program, most important first:
// each absolute folder of $XDG_CONFIG_DIRS (by default /etc/xdg) with
// "/varnel" after it.
std::vector<std::string> SiteConfigDirs();
// True when the program runs from the folder it was built in, which the
// build marks with the file kBuildFolderMarker.
bool RunsFromBuildFolder();
inline constexpr const char* kBuildFolderMarker = "varnel-build-folder";
// Where a settings file of this name is read from, in this order: the
// user's configuration folder, the site folders, and the program's folder
// when it runs from its build folder (an installed program's folder is
// /usr/bin, no place for settings).
std::vector<std::string> ConfigFileCandidates(const std::string& fileName);
// The same with the user's folder and the program's folder given (empty
// programDir: none).
std::vector<std::string> ConfigFileCandidates(const std::string& fileName, const std::string& userDir,
                                              const std::string& programDir);
// A folder only this user can enter (mode 0700): $XDG_RUNTIME_DIR/varnel or
// the cache folder. Created on demand; a folder that is a symbolic link,
// belongs to someone else or is open to others is refused. Empty on failure,
// and `why` (when given) names the folder and the reason.
std::string PrivateDir(std::string* why = nullptr);
// The fixed transfer files, inside the private folder.
std::string SendFilePath();
std::string ReceiveFilePath();

inline constexpr const char* kSendFileName = "plimoconfigsendfile.tmp";
inline constexpr const char* kReceiveFileName = "plimoconfigreceivefile.tmp";

// Creates a folder and its parents (mode for the last one). True when it exists.
bool MakeFolders(const std::string& path, unsigned mode = 0755);

}  // namespace paths
