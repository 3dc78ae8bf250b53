// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a FIFO and reads everything one writer puts into it, on a thread of
// its own. The FIFO is open for reading before the constructor returns, so a
// writer that opens it without blocking finds its reader.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

class FifoReader {
 public:
  explicit FifoReader(const std::string& path) : m_fd(-1) {
    if (::mkfifo(path.c_str(), 0600) != 0) return;
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_bytes = std::async(std::launch::async, [fd = m_fd] { return ReadUntilTheWriterCloses(fd); });
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  ~FifoReader() {
    if (m_bytes.valid()) m_bytes.wait_for(std::chrono::seconds(10));
    if (m_fd >= 0) ::close(m_fd);
  }

  // What was written, once the writer has closed it (empty after 10 s).
  std::string Bytes() {
    if (!m_bytes.valid() || m_bytes.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {};
    return m_bytes.get();
  }

 private:
  // Until a writer has come, an empty read only means that none has yet.
  static std::string ReadUntilTheWriterCloses(int fd) {
    std::string bytes;
    bool writerSeen = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      char buffer[65536];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        bytes.append(buffer, static_cast<size_t>(n));
        writerSeen = true;
      } else if (n == 0 && writerSeen) {
        break;
      } else {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 10);
        if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return bytes;
  }

  int m_fd;
  std::future<std::string> m_bytes;
};
