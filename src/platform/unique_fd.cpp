// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unique_fd.h"

#include <unistd.h>

#include <utility>

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) Reset(std::exchange(other.m_fd, -1));
  return *this;
}

void UniqueFd::Reset(int fd) {
  Close();
  m_fd = fd;
}

bool UniqueFd::Close() {
  if (m_fd < 0) return true;
  // The descriptor is gone even when close() fails: never close it twice.
  const bool ok = ::close(std::exchange(m_fd, -1)) == 0;
  return ok;
}
