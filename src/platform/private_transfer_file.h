// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/unique_fd.h"

// The send or receive file of one transfer: a file of its own, under a name
// no other transfer has, in the private folder (paths::PrivateDir). It is
// created new (never through a link, never an existing file), readable by
// its owner only, read back through its own descriptor and removed when the
// object goes. Two transfers at once, in one process or two, never share
// one.
class CPrivateTransferFile {
 public:
  // A new file named `<stem>.<random>` in the private folder; null with
  // `error` (the file or folder and the system's reason) when it cannot be
  // made.
  static std::unique_ptr<CPrivateTransferFile> Create(const std::string& stem, std::string& error);
  // The same in a given folder (tests).
  static std::unique_ptr<CPrivateTransferFile> CreateIn(const std::string& folder, const std::string& stem,
                                                        std::string& error);
  ~CPrivateTransferFile();
  CPrivateTransferFile(const CPrivateTransferFile&) = delete;
  CPrivateTransferFile& operator=(const CPrivateTransferFile&) = delete;

  const std::string& Path() const { return m_path; }
  // Appends `size` bytes; false with `error` set.
  bool Write(const void* data, size_t size, std::string& error);
  // Everything written so far, read from the start through the descriptor.
  // False when reading fails or the file holds more than `limit` bytes.
  bool ReadAll(std::string& bytes, size_t limit, std::string& error) const;

 private:
  CPrivateTransferFile(std::string path, UniqueFd fd) : m_path(std::move(path)), m_fd(std::move(fd)) {}

  std::string m_path;
  UniqueFd m_fd;
};
