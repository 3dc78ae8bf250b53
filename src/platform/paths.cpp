// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace paths {
namespace {
// The home named by the password database for this account.
std::string AccountHome() {
  // sysconf gives -1 when the system states no size, and 16384 is then the start. Each ERANGE
  // doubles the buffer, from that start up to a last try at 1048576 bytes (six doublings); a
  // lookup that still fails leaves `found` null and the result empty.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  // pw_dir points into `buffer`, so the path is copied out before the buffer goes.
  return found && found->pw_dir && found->pw_dir[0] == '/' ? std::string(found->pw_dir) : std::string();
}

bool HasHome() {
  const char* home = std::getenv("HOME");
  return (home && *home == '/') || !AccountHome().empty();
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v == '/' ? std::string(v) : fallback;
}

// Why `path` cannot serve as the private folder; empty when it can.
std::string PrivateFolderProblem(const std::string& path) {
  struct stat st {};
  const std::string refused = "the private folder " + path + " is refused: ";
  // lstat looks at the name itself; stat would follow a link and the next check could never see
  // it.
  if (::lstat(path.c_str(), &st) != 0) return refused + std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return refused + "it is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return refused + "it is not a folder";
  if (st.st_uid != ::geteuid()) return refused + "it belongs to another user";
  // 077 covers the group and other bits: 0700 passes, while 0750 leaves 050 and is refused.
  if ((st.st_mode & 077) != 0) return refused + "other users can enter it";
  return {};
}

bool IsPrivateFolder(const std::string& path) { return PrivateFolderProblem(path).empty(); }
}  // namespace

std::string ProgramDir() {
  std::vector<char> buf(4096);
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  std::string exe(buf.data(), static_cast<size_t>(n));
  const auto slash = exe.find_last_of('/');
  return slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}

bool MakeFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const auto slash = path.find_last_of('/');
  // The parent's result is ignored because a missing parent makes the mkdir below fail anyway. For
  // "/a/b/c" with nothing there yet, the calls go down to "/a", where the slash at position 0
  // stops them, and the folders are then made from the top.
  if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash), 0755);
  // EEXIST counts as success, so losing a race with another process that makes the same folder is
  // no failure.
  return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return home;
  const std::string account = AccountHome();
  return account.empty() ? std::string(kNoHome) : account;
}

std::string ConfigDirName() { return EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config") + "/varnel"; }

std::string ConfigDir() {
  const std::string dir = ConfigDirName();
  // Without any home the folder is left uncreated: it stays a name that
  // leads nowhere rather than one made in a folder others share.
  if (std::getenv("XDG_CONFIG_HOME") || HasHome()) MakeFolders(dir);
  return dir;
}

std::vector<std::string> SiteConfigDirs() {
  const char* list = std::getenv("XDG_CONFIG_DIRS");
  const std::string dirs = list && *list ? list : "/etc/xdg";
  std::vector<std::string> found;
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Relative entries are ignored, as the XDG rules say.
    if (!dir.empty() && dir[0] == '/') {
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      // The root becomes an empty prefix, giving "/varnel" and not "//varnel"; a list of
      // "/a/:rel:/b" yields "/a/varnel" and "/b/varnel".
      found.push_back((dir == "/" ? std::string() : dir) + "/varnel");
    }
    start = end + 1;
  }
  return found;
}

bool RunsFromBuildFolder() {
  struct stat st {};
  return ::stat((ProgramDir() + kBuildFolderMarker).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> ConfigFileCandidates(const std::string& fileName, const std::string& userDir,
                                              const std::string& programDir) {
  const auto inFolder = [&fileName](const std::string& folder) {
    // The folder must not be empty, since back() needs a character. ProgramDir ends with a slash
    // and the configuration folders do not, so both forms are joined here.
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
  };
  std::vector<std::string> candidates = {inFolder(userDir)};
  for (const std::string& dir : SiteConfigDirs()) candidates.push_back(inFolder(dir));
  if (!programDir.empty()) candidates.push_back(inFolder(programDir));
  return candidates;
}

std::vector<std::string> ConfigFileCandidates(const std::string& fileName) {
  // Uses ConfigDirName rather than ConfigDir, so listing the candidates creates no folder.
  return ConfigFileCandidates(fileName, ConfigDirName(), RunsFromBuildFolder() ? ProgramDir() : std::string());
}

std::string PrivateDir(std::string* why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const bool hasBase = (runtime && *runtime == '/') || std::getenv("XDG_CACHE_HOME") || HasHome();
  const std::string base =
      runtime && *runtime == '/' ? std::string(runtime) : EnvOr("XDG_CACHE_HOME", HomeDir() + "/.cache");
  const std::string dir = base + "/varnel";
  if (!IsPrivateFolder(dir) && hasBase) {
    MakeFolders(base, 0700);
    ::mkdir(dir.c_str(), 0700);
  }
  // The folder is judged again after the attempt, so the results of the creation calls need no
  // check: a folder that exists but is unsuitable makes mkdir fail and is still refused here.
  std::string problem = PrivateFolderProblem(dir);
  if (problem.empty()) return dir;
  if (why) *why = std::move(problem);
  return {};
}

std::string SendFilePath() {
  // Asking for the path may create the private folder, but not the file; an empty result means
  // that folder was refused.
  const std::string dir = PrivateDir();
  return dir.empty() ? std::string() : dir + "/" + kSendFileName;
}

std::string ReceiveFilePath() {
  const std::string dir = PrivateDir();
  return dir.empty() ? std::string() : dir + "/" + kReceiveFileName;
}

}  // namespace paths
