#pragma once
#include <optional>
#include <string>
#include <string_view>

// Reads a whole regular file into memory; std::nullopt when it cannot be
// opened or read, or is not a regular file (a folder, a device, a FIFO).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a file so that a crash, a kill or a full disk never leaves half a
// file where a good one was: the bytes go to a temporary file in the same
// folder, are flushed to disk and renamed over the target. A symbolic link at
// the target is replaced, never followed. On failure the previous file is
// untouched and `error` (when given) says why.
bool AtomicWriteFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
