// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace test_support {
namespace {
// Gives the tests fixture paths, small file helpers and private folders. Each folder from
// MakeTempDir is recorded in one global list, whose destructor removes the trees when static
// objects are destroyed, so an abnormal end such as abort leaves them on disk. Removal takes an
// error_code so that a failed delete does not throw out of that destructor. IsolateConfig and
// IsolateRuntime build on the same folders and redirect XDG variables for the whole process, so
// they belong before the code that reads them.
struct TempDirs {
  std::vector<std::string> dirs;
  ~TempDirs() {
    std::error_code ec;
    for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
  }
};
TempDirs g_tempDirs;

std::string EnvOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset and gives the fallback.
  return v && *v ? v : fallback;
}
}  // namespace

std::string DataDir() { return EnvOr("VARNEL_TEST_DATA", VARNEL_SOURCE_DIR "/tests/data"); }

std::string BinDir() { return EnvOr("VARNEL_BIN_DIR", VARNEL_BINARY_DIR "/bin"); }

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varnel-test-XXXXXX").string();
  // mkdtemp replaces the X's in place and needs a writable, null-terminated buffer, hence the
  // copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  g_tempDirs.dirs.emplace_back(buf.data());
  return buf.data();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << bytes;
}

std::string IsolateConfig() {
  const std::string home = MakeTempDir();
  std::filesystem::create_directories(home + "/varnel");
  WriteFile(home + "/varnel/varnel.ini", "[NETWORKING]\r\n\r\nFILE_FORMAT:   @127.255.255.255");
  ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  return home;
}

std::string SetUpCase(const std::string& what, const std::function<std::string(const std::string& dir)>& make,
                      std::string& dir) {
  dir = MakeTempDir();
  std::string name = make(dir);
  // An empty name is only reported here; the caller must check for it and leave the case out.
  if (name.empty()) std::printf("[  SKIPPED ] %s: cannot be set up in this run\n", what.c_str());
  return name;
}

std::string IsolateRuntime() {
  const std::string runtime = MakeTempDir();
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  return runtime;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // directory_iterator promises no order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test_support
