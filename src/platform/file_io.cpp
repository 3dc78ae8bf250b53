// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/unique_fd.h"
#include "platform/write_target.h"

namespace {

std::string SystemReason(const std::string& what, int error) { return what + ": " + std::strerror(error); }

bool SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string SizeText(std::uint64_t bytes) {
  const std::uint64_t mib = 1ull << 20;
  if (bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

namespace {

// Reads `fd` to its end into one buffer (first sized for `expected` bytes);
// more than `limit` bytes is an error naming `name`.
std::optional<std::string> ReadToEnd(int fd, const std::string& name, std::uint64_t expected, std::string* error,
                                     std::uint64_t limit) {
  const auto tooLarge = [&](std::uint64_t size) {
    SetError(error, name + " is " + std::to_string(size) + " bytes long, more than the " + SizeText(limit) +
                        " this file may have");
    return std::nullopt;
  };
  if (expected > limit) return tooLarge(expected);

  // One buffer of the expected size, filled in place; one byte more shows
  // whether there is more (a file that grew, a pipe).
  std::string data(static_cast<size_t>(expected) + 1, '\0');
  size_t done = 0;
  for (;;) {
    if (done == data.size()) {
      if (data.size() > limit) return tooLarge(data.size());
      data.resize(std::min<std::uint64_t>(std::max<std::uint64_t>(data.size() * 2, 65536), limit + 1));
    }
    const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, SystemReason(name, errno));
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  return data;
}

}  // namespace

std::optional<std::string> ReadStandardInput(std::string* error, std::uint64_t limit) {
  const std::string name = "the standard input";
  struct stat st {};
  if (::fstat(STDIN_FILENO, &st) != 0) {
    SetError(error, SystemReason(name, errno));
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    SetError(error, SystemReason(name, EISDIR));
    return std::nullopt;
  }
  // A file given with < may have been read partly before: what is left.
  std::uint64_t expected = 0;
  if (S_ISREG(st.st_mode)) {
    const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    expected = static_cast<std::uint64_t>(st.st_size - (at > 0 && at <= st.st_size ? at : 0));
  }
  return ReadToEnd(STDIN_FILENO, name, expected, error, limit);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error, std::uint64_t limit) {
  // Non-blocking open, so a FIFO named by mistake cannot hang the program;
  // only regular files are read (a device such as /dev/zero never ends).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetError(error, SystemReason(path, errno));
    return std::nullopt;
  }
  const UniqueFd file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    SetError(error, SystemReason(path, errno));
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    SetError(error, path + " is not a regular file");
    return std::nullopt;
  }
  return ReadToEnd(fd, path, static_cast<std::uint64_t>(st.st_size), error, limit);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A short name for the temporary file, whatever the length of the target's
// name: ".vn" and eight random letters or digits.
std::string TemporaryName() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[8] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    static thread_local unsigned counter = 0;
    const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++counter;
    for (size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(seed >> (i * 3));
  }
  std::string name = ".vn";
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// Writes into a device, FIFO or descriptor as it is: no temporary file, no
// rename, which would put a regular file where the device was.
bool WriteStraightInto(const WriteTarget& target, std::string_view bytes, std::string* error) {
  // Non-blocking open: a FIFO that nobody reads fails at once instead of
  // hanging; the descriptor then blocks again for the writes.
  int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  if (S_ISREG(target.status.st_mode)) flags |= O_APPEND;  // a file behind /dev/stdout: after what is there
  const int fd = ::open(target.path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENXIO && S_ISFIFO(target.status.st_mode)) {
      return SetError(error, target.path + " is a FIFO that no program is reading from");
    }
    return SetError(error, SystemReason("cannot open " + target.path, errno));
  }
  UniqueFd file(fd);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!WriteAll(fd, bytes) || !file.Close()) return SetError(error, SystemReason("cannot write " + target.path, errno));
  return true;
}

// Writes a temporary file next to the target and renames it over the target.
bool ReplaceAtomically(const WriteTarget& target, std::string_view bytes, FileAccess access, std::string* error) {
  const std::string folder = FolderOfPath(target.path);
  const std::string name = LastPartOfPath(target.path);
  // Everything below is relative to the folder's descriptor, so a path near
  // the length limit needs no longer one for its temporary file.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return SetError(error, SystemReason("cannot open the folder " + folder, errno));
  const UniqueFd folderFd(dir);

  const mode_t createMode = access == FileAccess::kPrivateFile ? 0600 : 0666;  // the kernel applies the umask
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName();
    fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return SetError(error, SystemReason("cannot create a file in the folder " + folder, errno));
  UniqueFd file(fd);

  const auto failWith = [&](const std::string& what) {
    const int saved = errno;
    ::unlinkat(dir, temp.c_str(), 0);
    return SetError(error, SystemReason(what, saved));
  };
  if (target.kind == WriteTarget::Kind::kRegularFile && access == FileAccess::kUserFile) {
    // The replaced file's owner (where allowed) and mode stay.
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
      // Not ours to give away: the file becomes this user's, as a new one would.
    }
    if (::fchmod(fd, target.status.st_mode & 07777) != 0) return failWith("cannot set the mode of " + target.path);
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return failWith("cannot write " + target.path);
  if (!file.Close()) return failWith("cannot write " + target.path);
  if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) return failWith("cannot replace " + target.path);
  ::fsync(dir);
  return true;
}

}  // namespace

bool AtomicWriteFile(const std::string& path, std::string_view bytes, std::string* error, FileAccess access) {
  const WriteTarget target = WriteTarget::Resolve(path, access == FileAccess::kUserFile);
  switch (target.kind) {
    case WriteTarget::Kind::kNewFile:
    case WriteTarget::Kind::kRegularFile:
      return ReplaceAtomically(target, bytes, access, error);
    case WriteTarget::Kind::kStreamInto:
      return WriteStraightInto(target, bytes, error);
    case WriteTarget::Kind::kRefused:
      break;
  }
  return SetError(error, target.reason);
}
