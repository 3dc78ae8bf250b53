// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/stat.h>

#include <string>

// What a file name that is about to be written names, once symbolic links are
// followed: the file to replace (or create), or a device, FIFO or open
// descriptor to write straight into, or something that cannot be written.
struct WriteTarget {
  enum class Kind {
    kNewFile,      // nothing there yet: create `path`
    kRegularFile,  // replace the regular file `path` (mode in `status`)
    kStreamInto,   // a device, FIFO or descriptor: write into `path` as it is
    kRefused,      // `reason` says why (a folder, a dangling link, ...)
  };

  // `followLinks` false replaces a link at `name` itself instead, and refuses
  // anything else but a regular file (private transfer files).
  static WriteTarget Resolve(const std::string& name, bool followLinks);

  Kind kind = Kind::kRefused;
  std::string path;         // where the bytes go
  struct stat status {};    // of `path`, for kRegularFile and kStreamInto
  bool descriptor = false;  // `path` is an open descriptor's name (/dev/stdout, /dev/fd/N)
  std::string reason;
};

// The folder part of a path ("." for a bare name) and the last part.
std::string FolderOfPath(const std::string& path);
std::string LastPartOfPath(const std::string& path);
