/*
 * Works out the program's folders from the environment, with fallbacks, and creates them when
 * asked for. The private folder is held to stricter rules than the configuration folder: it is
 * checked for owner and mode before use. The transfer file paths build on it and come back empty
 * when it is refused.
 */
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace paths {
namespace {
std::string HomeDir() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/tmp";
}

std::string EnvOr(const char* name, const std::string& fallback) {
  // A relative value counts as unset.
  const char* v = std::getenv(name);
  return v && *v == '/' ? std::string(v) : fallback;
}

bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link to a folder fails S_ISDIR. Mode 0700 passes the mask,
  // 0750 does not.
  if (::lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}
}  // namespace

std::string ProgramDir() {
  std::vector<char> buf(4096);
  // readlink adds no terminator, so the string is built from the returned length.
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
  // The recursion stops at the first parent that exists. Its result can be ignored, since mkdir
  // below fails if the parent is still absent.
  if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash), 0755);
  return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

std::string ConfigDir() {
  const std::string dir = EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config") + "/varnel";
  MakeFolders(dir);
  return dir;
}

std::string PrivateDir() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string base = runtime && *runtime == '/' ? std::string(runtime)
                                                      : EnvOr("XDG_CACHE_HOME", HomeDir() + "/.cache");
  const std::string dir = base + "/varnel";
  // The mkdir result is not looked at; the second check decides, which also covers a folder that
  // already existed with the wrong owner or mode.
  if (!IsPrivateFolder(dir)) {
    MakeFolders(base, 0700);
    ::mkdir(dir.c_str(), 0700);
    if (!IsPrivateFolder(dir)) return {};
  }
  return dir;
}

std::string SendFilePath() {
  const std::string dir = PrivateDir();
  // Without this test an empty folder would yield a path in the root directory.
  return dir.empty() ? std::string() : dir + "/" + kSendFileName;
}

std::string ReceiveFilePath() {
  const std::string dir = PrivateDir();
  return dir.empty() ? std::string() : dir + "/" + kReceiveFileName;
}

}  // namespace paths
