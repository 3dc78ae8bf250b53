// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/write_target.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// Decides how a file name is to be written: as a new file, by replacing a file, by streaming into
// what is there, or not at all. Resolve examines the name with lstat and follows links itself, one
// hop at a time, until it meets something that is not a link. Nothing is opened or created, so the
// answer describes the file system at the time of the call.
constexpr int kMaxLinkHops = 40;

WriteTarget Refused(std::string reason) {
  WriteTarget target;
  target.reason = std::move(reason);
  return target;
}

std::string SystemReason(const std::string& name, int error) { return name + ": " + std::strerror(error); }

// True when `folder` is a process's descriptor folder (/dev/fd, /proc/self/fd):
// its entries are open descriptors, not files with a folder to rename in.
bool IsDescriptorFolder(const std::string& folder) {
  char real[PATH_MAX];
  if (::realpath(folder.c_str(), real) == nullptr) return false;
  // The prefix is tested after resolving, since /dev/fd on Linux leads to a folder such as
  // /proc/1234/fd.
  return std::strncmp(real, "/proc/", 6) == 0;
}

std::string ReadLink(const std::string& link) {
  std::vector<char> buffer(PATH_MAX + 1);
  const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
  // readlink writes no terminating zero, so its count sets the length; an empty text means
  // failure.
  return n < 0 ? std::string() : std::string(buffer.data(), static_cast<size_t>(n));
}

WriteTarget Existing(const std::string& path, const struct stat& st, bool descriptor) {
  WriteTarget target;
  target.path = path;
  target.status = st;
  target.descriptor = descriptor;
  if (S_ISDIR(st.st_mode)) return Refused(path + " is a folder");
  // A regular file reached through a descriptor is streamed into as well, since its entry cannot
  // be replaced by a rename.
  target.kind = S_ISREG(st.st_mode) && !descriptor ? WriteTarget::Kind::kRegularFile : WriteTarget::Kind::kStreamInto;
  return target;
}
}  // namespace

std::string FolderOfPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the part before the slash would be empty, so the root is named outright.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastPartOfPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

WriteTarget WriteTarget::Resolve(const std::string& name, bool followLinks) {
  if (name.empty()) return Refused("no file name was given");
  std::string current = name;
  // Hop 40 examines what the 40th link names; if another link has to be followed there, the loop
  // ends in ELOOP, as it does for links in a circle.
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      const int error = errno;
      if (error != ENOENT) return Refused(SystemReason(current, error));
      if (hop > 0) return Refused(name + " is a symbolic link to " + current + ", which does not exist");
      // A missing "out/" has an empty last part, so there is no file name to create.
      if (LastPartOfPath(current).empty()) return Refused(SystemReason(current, ENOENT));
      WriteTarget target;
      target.kind = Kind::kNewFile;
      target.path = current;
      return target;
    }
    if (!S_ISLNK(st.st_mode)) {
      if (!followLinks && !S_ISREG(st.st_mode)) return Refused(current + " is not a regular file");
      return Existing(current, st, false);
    }
    if (!followLinks) {
      // Replaced by the new file; whatever it points to is never touched.
      WriteTarget target;
      target.kind = Kind::kNewFile;
      target.path = current;
      return target;
    }
    // A descriptor's entry points at what it has open (a pipe, a terminal,
    // a file): stat follows it where readlink only gives a description.
    if (IsDescriptorFolder(FolderOfPath(current))) {
      if (::stat(current.c_str(), &st) != 0) return Refused(SystemReason(current, errno));
      return Existing(current, st, true);
    }
    const std::string text = ReadLink(current);
    if (text.empty()) return Refused(SystemReason(current, errno));
    // A relative target counts from the link's own folder: "../c" read from /a/b becomes /a/../c.
    current = text.front() == '/' ? text : FolderOfPath(current) + "/" + text;
  }
  return Refused(SystemReason(name, ELOOP));
}
