// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "fifo_reader.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

// Tests AtomicWriteFile and ReadWholeFile on real file system objects: regular files, links,
// folders, FIFOs, device nodes and sparse files. The largest test is a table in which each entry
// makes a target, gives the expected outcome and checks what is left, so a further kind of target
// is one more entry. The umask belongs to the whole process, so tests that check the mode of a new
// file first set it through ScopedUmask. Entries that need rights this run lacks are skipped.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  // A link is reported as a link and not as its target. The 0 for a missing path matches none of
  // the file type checks.
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Sets a umask for one test and puts the previous one back.
class ScopedUmask {
 public:
  // umask returns the old mask while setting the new one, so one call does both.
  explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
  ~ScopedUmask() { ::umask(m_previous); }

 private:
  mode_t m_previous;
};

mode_t CurrentUmask() {
  // The mask can be read here only by setting it, which leaves it at 0 for a moment. Call this
  // when no other thread is creating files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A read-only folder even for root: a tmpfs mounted read-only. Empty when
// this run cannot mount.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& path) : m_path(path) {
    fs::create_directory(path);
    // Permission bits do not stop root, so root needs the read-only mount, while for other users a
    // folder without write permission is enough.
    if (::geteuid() != 0) {
      m_ok = ::chmod(path.c_str(), 0555) == 0;
    } else {
      m_mounted = ::mount("tmpfs", path.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
      m_ok = m_mounted;
    }
  }
  ~ReadOnlyFolder() {
    // The mount has to go first, or the chmod after it would reach the mounted read-only folder
    // and not the one beneath.
    if (m_mounted) ::umount(m_path.c_str());
    ::chmod(m_path.c_str(), 0755);
  }
  bool Ok() const { return m_ok; }

 private:
  std::string m_path;
  bool m_mounted = false;
  bool m_ok = false;
};

struct WriteCase {
  const char* kind;
  // Makes the target in `dir`; returns the name to write to, empty when this
  // run cannot make it (the case is then skipped and said so).
  std::function<std::string(const std::string& dir)> make;
  bool written;
  const char* errorPart;  // for a failure: part of the reason
  // Checks what is there afterwards.
  std::function<void(const std::string& dir)> check;
};

TEST(FileIoTest, EachKindOfTargetIsWrittenAsItIs) {
  // Fixes the mode of a new file at 0666 less 022, which is 0644, whatever mask the run started
  // with.
  ScopedUmask mask(022);
  const std::string bytes = "new contents\r\n";
  // Lives outside the table because two lambdas share it: one opens the reader before the write,
  // the other collects the bytes after it.
  std::unique_ptr<FifoReader> reader;
  // The last entry has a name of 255 bytes, the usual maximum on Linux, so a temporary name cannot
  // be made by adding to the target's name.
  const WriteCase cases[] = {
      {"nothing there yet", [](const std::string& d) { return d + "/new.xpy"; }, true, "",
       [&](const std::string& d) {
         EXPECT_EQ(ReadFile(d + "/new.xpy"), bytes);
         EXPECT_EQ(ModeOf(d + "/new.xpy") & 07777, 0644u) << "0666 less the umask";
       }},
      {"a regular file keeps its mode",
       [](const std::string& d) {
         // The mode given next, 0604, is not the 0644 a new file would get here, so finding it
         // afterwards proves it was carried over.
         WriteFile(d + "/old.xpy", "old");
         ::chmod((d + "/old.xpy").c_str(), 0604);
         return d + "/old.xpy";
       },
       true, "",
       [&](const std::string& d) {
         EXPECT_EQ(ReadFile(d + "/old.xpy"), bytes);
         EXPECT_EQ(ModeOf(d + "/old.xpy") & 07777, 0604u);
       }},
      {"a link to a regular file, through a second link",
       [](const std::string& d) {
         fs::create_directory(d + "/real");
         WriteFile(d + "/real/doc.varn", "old");
         ::chmod((d + "/real/doc.varn").c_str(), 0600);
         // The chain is link.varn to first to real/doc.varn. The first link is relative and the
         // second absolute, so both forms have to be resolved.
         fs::create_symlink("real/doc.varn", d + "/first");
         fs::create_symlink(d + "/first", d + "/link.varn");
         return d + "/link.varn";
       },
       true, "",
       [&](const std::string& d) {
         EXPECT_TRUE(fs::is_symlink(d + "/link.varn"));
         EXPECT_TRUE(fs::is_symlink(d + "/first"));
         EXPECT_EQ(ReadFile(d + "/real/doc.varn"), bytes);
         EXPECT_EQ(ModeOf(d + "/real/doc.varn") & 07777, 0600u);
         // A temporary file could also be left beside the real file, so that folder is checked
         // too.
         EXPECT_EQ(test_support::FolderEntries(d + "/real"), std::vector<std::string>{"doc.varn"});
       }},
      {"a dangling link",
       [](const std::string& d) {
         fs::create_symlink(d + "/missing", d + "/dangling");
         return d + "/dangling";
       },
       false, "which does not exist",
       [](const std::string& d) {
         // The write must neither replace the link nor create the file it points to.
         EXPECT_TRUE(fs::is_symlink(d + "/dangling"));
         EXPECT_FALSE(fs::exists(d + "/missing"));
       }},
      {"a folder", [](const std::string& d) { return d; }, false, "is a folder", [](const std::string&) {}},
      {"a folder that cannot be written",
       [](const std::string& d) {
         // Static, because the folder has to stay read-only after this lambda returns, through the
         // write and the check.
         static std::unique_ptr<ReadOnlyFolder> folder;
         folder = std::make_unique<ReadOnlyFolder>(d + "/ro");
         return folder->Ok() ? d + "/ro/out.xpy" : std::string();
       },
       false, "cannot create a file in the folder",
       [](const std::string& d) { EXPECT_FALSE(fs::exists(d + "/ro/out.xpy")); }},
      {"a FIFO with a reader",
       [&reader](const std::string& d) {
         // The reader has to be there before the write: without one the write is refused, as the
         // next entry shows.
         reader = std::make_unique<FifoReader>(d + "/fifo");
         return d + "/fifo";
       },
       true, "",
       [&](const std::string& d) {
         EXPECT_TRUE(S_ISFIFO(ModeOf(d + "/fifo")));
         EXPECT_EQ(reader->Bytes(), bytes);
       }},
      {"a FIFO that nobody reads",
       [](const std::string& d) {
         ::mkfifo((d + "/fifo").c_str(), 0600);
         return d + "/fifo";
       },
       false, "no program is reading", [](const std::string& d) { EXPECT_TRUE(S_ISFIFO(ModeOf(d + "/fifo"))); }},
      {"a full device (a test-made node like /dev/full)",
       [](const std::string& d) {
         // Writes to this device number fail for lack of space. Making a node needs privileges,
         // and without them the empty name skips the entry. A writer that replaced its target
         // would hit this node and not the system's own.
         return ::mknod((d + "/full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? d + "/full" : std::string();
       },
       false, "No space left on device", [](const std::string& d) { EXPECT_TRUE(S_ISCHR(ModeOf(d + "/full"))); }},
      {"a null device (a test-made node like /dev/null)",
       [](const std::string& d) {
         return ::mknod((d + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? d + "/null" : std::string();
       },
       true, "", [](const std::string& d) { EXPECT_TRUE(S_ISCHR(ModeOf(d + "/null"))); }},
      {"a file behind an open descriptor (/dev/fd/N) is added to",
       [](const std::string& d) {
         WriteFile(d + "/log", "old\n");
         // Static, since /dev/fd/N names the file only while the descriptor is open, which must
         // last beyond this lambda. A repeated run closes the earlier one.
         static int fd = -1;
         if (fd >= 0) ::close(fd);
         fd = ::open((d + "/log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
         return "/dev/fd/" + std::to_string(fd);
       },
       true, "", [&](const std::string& d) { EXPECT_EQ(ReadFile(d + "/log"), "old\n" + bytes); }},
      {"a name of 255 bytes", [](const std::string& d) { return d + "/" + std::string(255, 'n'); }, true, "",
       [&](const std::string& d) { EXPECT_EQ(ReadFile(d + "/" + std::string(255, 'n')), bytes); }},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string dir;
    const std::string target = test_support::SetUpCase(c.kind, c.make, dir);
    if (target.empty()) continue;
    std::string error;
    EXPECT_EQ(AtomicWriteFile(target, bytes, &error), c.written) << error;
    if (c.written) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    // Runs after a failed write as well, to see that the target is still what it was.
    c.check(dir);
    // No temporary file is left behind, written or not.
    for (const std::string& name : test_support::FolderEntries(dir)) EXPECT_NE(name.rfind(".vn", 0), 0u) << name;
  }
}

TEST(FileIoTest, ThePathOfTheLongestLengthCanBeWritten) {
  // Folders of 200-byte names until the path is 4095 bytes long with its file name.
  std::string dir = test_support::MakeTempDir();
  // Each turn adds 201 bytes and runs only if a slash and 20 more bytes still fit afterwards. From
  // a short starting path the folder ends up 3873 to 4073 bytes long, which leaves 21 to 221 bytes
  // for the file name, within the limit of 255.
  while (dir.size() + 1 + 200 + 1 + 20 < PATH_MAX - 1) {
    dir += "/" + std::string(200, 'f');
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0) << dir.size();
  }
  // PATH_MAX counts the terminating zero, so the longest path has 4095 characters; one more goes
  // to the slash.
  const std::string path = dir + "/" + std::string(PATH_MAX - 1 - dir.size() - 1, 'x');
  ASSERT_EQ(path.size(), size_t(PATH_MAX - 1));
  std::string error;
  EXPECT_TRUE(AtomicWriteFile(path, "long", &error)) << error;
  // The first write finds nothing at the path and the second replaces a file, so both ways have to
  // cope with the full length.
  EXPECT_TRUE(AtomicWriteFile(path, "longer", &error)) << error;
  EXPECT_EQ(ReadWholeFile(path).value_or(""), "longer");
}

// The umask is shared by all threads, so a writer that set it to 0 for a moment to learn it could
// give another thread's file too open a mode. With 2400 files from 8 threads such an overlap is
// likely to show, as a wrong mode or as a changed mask at the end.
TEST(FileIoTest, WritersOnManyThreadsNeverChangeTheUmask) {
  ScopedUmask mask(027);
  const std::string dir = test_support::MakeTempDir();
  constexpr int kThreads = 8, kFiles = 300;
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < kFiles; ++i) {
        // The thread number is part of the name, as in 3-17, so no two writers share a target.
        if (!AtomicWriteFile(dir + "/" + std::to_string(t) + "-" + std::to_string(i), "x")) ++failures;
      }
    });
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(CurrentUmask(), 027u);
  int wrongModes = 0;
  // 0666 less the mask 027 gives 0640.
  for (const auto& e : fs::directory_iterator(dir)) wrongModes += (ModeOf(e.path().string()) & 07777) != 0640u;
  EXPECT_EQ(wrongModes, 0) << "files more open than the umask allows";
  // One entry for each write, so a temporary file left behind would show here too.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), kThreads * kFiles);
}

TEST(FileIoTest, APrivateFileReplacesALinkAtItsNameAndIsForItsOwnerOnly) {
  // A mask of 0 takes no bits away, so the 0600 below must come from the private access itself.
  ScopedUmask mask(0);
  const std::string dir = test_support::MakeTempDir();
  const std::string victim = dir + "/victim";
  WriteFile(victim, "untouched");
  const std::string link = dir + "/send.tmp";
  fs::create_symlink(victim, link);
  // An ordinary write goes through a link to its target; the private one puts a new regular file
  // in the link's place.
  ASSERT_TRUE(AtomicWriteFile(link, "new", nullptr, FileAccess::kPrivateFile));
  EXPECT_EQ(ReadFile(victim), "untouched");
  EXPECT_TRUE(S_ISREG(ModeOf(link)));
  EXPECT_EQ(ModeOf(link) & 07777, 0600u);
  EXPECT_EQ(ReadFile(link), "new");

  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(AtomicWriteFile(fifo, "new", &error, FileAccess::kPrivateFile));
  EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
}

TEST(FileIoTest, ReadersRefuseWhatIsNotAFileOrTooLarge) {
  const std::string dir = test_support::MakeTempDir();
  // ftruncate sets the length without writing any data, so even the file of 1 TiB takes hardly any
  // disk space.
  auto sparse = [&](const std::string& name, off_t size) {
    const std::string path = dir + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
  };
  ::mkfifo((dir + "/fifo").c_str(), 0600);
  // The limit itself is still allowed: 67108864 bytes are read, and one byte more is refused.
  struct Case {
    std::string path;
    std::uint64_t limit;
    bool read;
    std::string errorPart;
  } cases[] = {
      {sparse("small", 5), kFileReadLimit, true, ""},
      {sparse("at-limit", kFileReadLimit), kFileReadLimit, true, ""},
      {sparse("over-limit", kFileReadLimit + 1), kFileReadLimit, false,
       " is 67108865 bytes long, more than the 64 MiB"},
      {sparse("terabyte", off_t{1} << 40), kFileReadLimit, false, " is 1099511627776 bytes long"},
      {sparse("networking", kNetworkingFileReadLimit + 1), kNetworkingFileReadLimit, false,
       " is 1048577 bytes long, more than the 1 MiB"},
      {dir + "/fifo", kFileReadLimit, false, " is not a regular file"},
      {"/dev/zero", kFileReadLimit, false, " is not a regular file"},
      {dir, kFileReadLimit, false, " is not a regular file"},
      {dir + "/missing", kFileReadLimit, false, ": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    // A FIFO without a writer could block a reader and /dev/zero never ends, so both have to be
    // refused for what they are and not by their length.
    const auto text = ReadWholeFile(c.path, &error, c.limit);
    EXPECT_EQ(text.has_value(), c.read);
    if (!c.read) {
      // Position 0 means that the message starts with the path, directly followed by the reason.
      EXPECT_EQ(error.find(c.path + c.errorPart), 0u) << error;
    }
  }
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak of the whole process in KiB, so the bound is 512 MiB. That leaves room
  // for reading 64 MiB, but not for taking in the huge file or an endless device.
  EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "peak memory in KiB";
}

}  // namespace
