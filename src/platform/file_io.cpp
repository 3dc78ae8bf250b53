/*
 * Reads whole files and replaces them atomically. A write goes to a uniquely named file beside the
 * target, which is given its permissions, flushed, closed and only then renamed. That order
 * matters, because the rename must expose nothing but complete data. A failure after the temporary
 * file exists and before the rename succeeds removes it again.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Non-blocking open, so a FIFO named by mistake cannot hang the program;
  // only regular files are read (a device such as /dev/zero never ends).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  // The size is only a hint for the allocation; the loop reads until read() returns 0, so a file
  // that grows meanwhile is still read to its end.
  if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

namespace {
// "a/b.dat" gives "a", "b.dat" gives "." and "/b.dat" gives "/".
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write() may accept only part of the bytes, so each round continues from what is already
    // done.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool AtomicWriteFile(const std::string& path, std::string_view bytes, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
    return false;
  };
  std::string temp = path + ".XXXXXX";
  // mkstemp replaces the X's in place and needs a writable, terminated buffer.
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return fail("cannot create a temporary file");
  temp.assign(name.data());

  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  struct stat st {};
  // lstat looks at a link itself, so a symbolic link at the target gets the permissions of a new
  // file.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    // umask() reports the mask only by replacing it, hence the second call to put it back. A mask
    // of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }

  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // close and unlink may overwrite errno, which fail() still needs for its message.
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot write the file");
  }
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot write the file");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot replace the file");
  }
  // Flushing the folder makes the rename itself durable. Its result is ignored because the new
  // file is already in place.
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
