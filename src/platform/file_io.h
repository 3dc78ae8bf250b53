// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The largest file a reader takes: far above any real document,
// configuration file or function table, so that a huge or sparse file is
// refused instead of filling the memory.
inline constexpr std::uint64_t kFileReadLimit = 64ull << 20;
// The networking file holds one address.
inline constexpr std::uint64_t kNetworkingFileReadLimit = 1ull << 20;

// Reads a whole regular file into memory, in one read pass and one buffer.
// std::nullopt when it cannot be opened or read, is not a regular file (a
// folder, a device, a FIFO) or is larger than `limit` bytes; `error` (when
// given) then names the file and says why (for a large file, its size).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr,
                                         std::uint64_t limit = kFileReadLimit);

// Reads the standard input to its end (a pipe, a terminal or a file), in the
// same way and with the same limit; `error` names "the standard input".
std::optional<std::string> ReadStandardInput(std::string* error = nullptr, std::uint64_t limit = kFileReadLimit);

// True when something (a file, a folder, a link) has this name.
bool PathExists(const std::string& path);

enum class FileAccess {
  // A file the user names: kept readable as the umask allows (0666 & ~umask),
  // links followed, devices and FIFOs written straight into.
  kUserFile,
  // A file in the private transfer folder: mode 0600; a link at its name is
  // replaced, never followed, and a device or FIFO there is refused.
  kPrivateFile,
};

// Writes a file so that a crash, a kill or a full disk never leaves half a
// file where a good one was. What happens depends on what the name is:
//  - nothing yet, or a regular file: the bytes go to a short-named temporary
//    file in the same folder, are flushed to disk and renamed over the name
//    (the replaced file's mode is kept);
//  - a symbolic link to a regular file: the link stays and the file it
//    points to is replaced as above;
//  - a device, a FIFO or an open descriptor (/dev/stdout, /dev/fd/N): the
//    bytes are written straight into it (a FIFO must have a reader);
//  - a dangling link, a folder, or a folder that cannot be written: an error,
//    and nothing is changed.
// A failed or short write is an error. `error` (when given) names the file
// and the system's reason. The process umask is never changed.
bool AtomicWriteFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                     FileAccess access = FileAccess::kUserFile);
