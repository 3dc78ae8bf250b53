// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private_transfer_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace {
// Makes a uniquely named file for one transfer, holds its descriptor for writing and reading back,
// and deletes it at the end. Create finds the private folder and hands over to CreateIn, which
// tries random names until an exclusive open succeeds or the attempts run out. From then on Write
// and ReadAll use the open descriptor, not the name, which serves for error texts and the final
// unlink.
constexpr int kNameAttempts = 100;
constexpr size_t kRandomLetters = 12;

std::string Reason(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Letters and digits from the kernel's random source, so that another
// transfer cannot guess the name and be there first.
std::string RandomLetters() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char raw[kRandomLetters] = {};
  size_t got = 0;
  while (got < sizeof raw) {
    const ssize_t n = ::getrandom(raw + got, sizeof raw - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  std::string letters;
  // sizeof counts the closing zero, so the divisor is 62: byte 200 gives index 14, the letter o.
  for (unsigned char c : raw) letters += kAlphabet[c % (sizeof kAlphabet - 1)];
  return letters;
}
}  // namespace

std::unique_ptr<CPrivateTransferFile> CPrivateTransferFile::Create(const std::string& stem, std::string& error) {
  const std::string folder = paths::PrivateDir();
  if (folder.empty()) {
    error = "(no private folder: it must be this user's own folder, mode 0700)";
    return nullptr;
  }
  return CreateIn(folder, stem, error);
}

std::unique_ptr<CPrivateTransferFile> CPrivateTransferFile::CreateIn(const std::string& folder, const std::string& stem,
                                                                     std::string& error) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = folder + "/" + stem + "." + RandomLetters();
    // O_EXCL: a new file or nothing, so a link or another transfer's file
    // at the name is never opened.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.IsValid()) return std::unique_ptr<CPrivateTransferFile>(new CPrivateTransferFile(path, std::move(fd)));
    // Only a taken name is worth another try; an error such as a missing folder would meet the
    // next name too.
    if (errno != EEXIST) {
      error = Reason(path, errno);
      return nullptr;
    }
  }
  error = Reason(folder + "/" + stem + ".*", EEXIST);
  return nullptr;
}

CPrivateTransferFile::~CPrivateTransferFile() { ::unlink(m_path.c_str()); }

bool CPrivateTransferFile::Write(const void* data, size_t size, std::string& error) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(m_fd.Get(), bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns zero sets no errno, so it is reported as a full disk instead of being
      // retried for ever.
      error = Reason(m_path, n < 0 ? errno : ENOSPC);
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool CPrivateTransferFile::ReadAll(std::string& bytes, size_t limit, std::string& error) const {
  struct stat st {};
  if (::fstat(m_fd.Get(), &st) != 0) {
    error = Reason(m_path, errno);
    return false;
  }
  // Checked before the resize, so an oversized file takes no memory; a file of exactly `limit`
  // bytes passes.
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit) {
    error = Reason(m_path, EFBIG);
    return false;
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    // pread leaves the file offset alone, so a later Write still appends: after 10 bytes written
    // and read back, the next byte lands at offset 10.
    const ssize_t n = ::pread(m_fd.Get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Reason(m_path, errno);
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}
