// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one owner of a file descriptor: closes it when it goes, hands it on
// when moved. -1 holds nothing.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : m_fd(fd) {}
  ~UniqueFd() { Close(); }
  UniqueFd(UniqueFd&& other) noexcept;
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int Get() const { return m_fd; }
  bool IsValid() const { return m_fd >= 0; }
  // Closes what it holds and takes `fd`.
  void Reset(int fd = -1);
  // Closes the descriptor now; false when close() reported an error (a
  // write that the file system could not complete shows here).
  bool Close();

 private:
  int m_fd = -1;
};
