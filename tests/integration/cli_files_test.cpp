// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' file writes and reads on the kinds of file a user may name:
// links, FIFOs, devices, full disks, huge sparse files, long names and names
// that are not UTF-8.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>

#include "fifo_reader.h"
#include "net/device_directory.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_programs::ProgramResult;
using test_programs::RunProgram;
using test_support::ReadFile;
using test_support::WriteFile;

// Runs varnelctl and varnel as child processes against awkward files, then judges them by exit
// code, standard error and what is left on disk. The fixture makes a fresh folder with a new
// document for each test, and the tests pass that document to a command together with the file in
// question. Writers must put their bytes through links, FIFOs and devices without replacing them,
// and must keep the old file when the disk is full. Readers must refuse a huge file while their
// peak memory stays low. Cases that need a mount or a device node are skipped when it cannot be
// made.
constexpr off_t kTerabyte = off_t{1} << 40;

// lstat does not follow links, so a link reports its own type. A failed call gives 0, for which
// S_ISFIFO and S_ISCHR are both false, so a vanished file fails the checks.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ftruncate sets the length without writing data, so even kTerabyte takes almost no blocks.
// Returns the path so that a caller can make and name the file in one step.
std::string Sparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  EXPECT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
  return path;
}

// A tmpfs of its own for one test (root only).
class SmallDisk {
 public:
  // The folder is made either way, but only root tries the mount. A caller has to ask Mounted()
  // first, since otherwise path is a plain folder on the surrounding disk.
  SmallDisk(const std::string& path, const char* options) : m_path(path) {
    fs::create_directory(path);
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return m_mounted; }
  // Takes all the space that is left.
  void Fill() const {
    const int fd = ::open((m_path + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::write(fd, block.data(), 1);
    ::close(fd);
  }
  void MakeReadOnly() const { ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }

 private:
  std::string m_path;
  bool m_mounted = false;
};

class CliFilesTest : public testing::Test {
 protected:
  // IsolateConfig runs before any program does. The function file named here does not exist, which
  // leaves the new document on the built-in table rather than on a file of this machine.
  void SetUp() override {
    m_config = test_support::IsolateConfig();
    m_dir = test_support::MakeTempDir();
    m_doc = m_dir + "/doc.varn";
    ASSERT_EQ(Ctl({"new", m_doc, "--functions", "/nonexistent/VarnelFunctionDef.txt"}).exitCode, 0);
  }

  // The fixed SOURCE_DATE_EPOCH keeps the clock out of the output, so that exports made at
  // different moments can be compared byte for byte.
  static ProgramResult Ctl(std::vector<std::string> args, std::vector<std::string> env = {}) {
    args.insert(args.begin(), "varnelctl");
    env.push_back("SOURCE_DATE_EPOCH=1309780800");
    return RunProgram(args, env);
  }

  // With no output file named, export writes to standard output. Each call runs the program again
  // and drops the exit code, so a failure shows only as missing or different text.
  std::string Exported() { return Ctl({"export", m_doc}).out; }

  std::string m_config;
  std::string m_dir;
  std::string m_doc;
};

// One target for export. make prepares it in dir and returns its path; after the run, check looks
// at what became of it. An exitCode of 0 also demands an empty standard error, any other the
// opening line and the reason.
struct TargetCase {
  const char* kind;
  std::function<std::string(const std::string& dir)> make;  // empty: cannot be set up in this run
  int exitCode;
  const char* reason;  // part of the line after "File %s could not be opened"
  std::function<void(const std::string& dir, const std::string& expected)> check;
};

TEST_F(CliFilesTest, ExportWritesEachKindOfTargetAsItIs) {
  const std::string expected = Exported();
  ASSERT_FALSE(expected.empty());
  // Made in one lambda and read in another, so it has to live outside both. The cases hold a
  // reference to it.
  std::unique_ptr<FifoReader> reader;
  // Taken before any export to a target, so the check on /dev/full can prove by inode and device
  // number that the node was not replaced.
  struct stat devFull {};
  ASSERT_EQ(::stat("/dev/full", &devFull), 0);
  ASSERT_TRUE(S_ISCHR(devFull.st_mode)) << "this machine's /dev/full is not a device; not touching it";
  std::unique_ptr<SmallDisk> readOnly;
  const TargetCase cases[] = {
      {"a regular file",
       [](const std::string& d) {
         WriteFile(d + "/out.xpy", "old");
         return d + "/out.xpy";
       },
       0, "", [](const std::string& d, const std::string& e) { EXPECT_EQ(ReadFile(d + "/out.xpy"), e); }},
      {"a link to a regular file",
       [](const std::string& d) {
         WriteFile(d + "/real.xpy", "old");
         fs::create_symlink("real.xpy", d + "/link.xpy");
         return d + "/link.xpy";
       },
       0, "",
       [](const std::string& d, const std::string& e) {
         // The link must survive and the bytes land in the file behind it; a writer that renamed a
         // new file over the name would turn the link into a regular file.
         EXPECT_TRUE(fs::is_symlink(d + "/link.xpy"));
         EXPECT_EQ(ReadFile(d + "/real.xpy"), e);
       }},
      {"a dangling link",
       [](const std::string& d) {
         fs::create_symlink("missing.xpy", d + "/dangling.xpy");
         return d + "/dangling.xpy";
       },
       1, "which does not exist",
       [](const std::string& d, const std::string&) {
         EXPECT_TRUE(fs::is_symlink(d + "/dangling.xpy"));
         EXPECT_FALSE(fs::exists(d + "/missing.xpy"));
       }},
      {"a FIFO with a reader",
       [&reader](const std::string& d) {
         // Opening a FIFO for writing waits for a reader, so the reader has to exist before export
         // starts.
         reader = std::make_unique<FifoReader>(d + "/fifo");
         return d + "/fifo";
       },
       0, "",
       [&reader](const std::string& d, const std::string& e) {
         EXPECT_TRUE(S_ISFIFO(ModeOf(d + "/fifo")));
         EXPECT_EQ(reader->Bytes(), e);
       }},
      {"a test-made full device",
       [](const std::string& d) {
         // mknod of a device needs privilege; on failure the empty path makes the loop skip this
         // case.
         return ::mknod((d + "/full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? d + "/full" : std::string();
       },
       1, "No space left on device",
       [](const std::string& d, const std::string&) { EXPECT_TRUE(S_ISCHR(ModeOf(d + "/full"))); }},
      {"/dev/full", [](const std::string&) { return std::string("/dev/full"); }, 1, "No space left on device",
       [devFull](const std::string&, const std::string&) {
         struct stat after {};
         ASSERT_EQ(::stat("/dev/full", &after), 0);
         EXPECT_TRUE(S_ISCHR(after.st_mode));
         EXPECT_EQ(after.st_rdev, devFull.st_rdev);
         EXPECT_EQ(after.st_ino, devFull.st_ino);
       }},
      {"a folder that cannot be written",
       [&readOnly](const std::string& d) {
         // Root passes over permission bits, so mode 0555 stops only other users. For root a
         // read-only mount does the same job.
         if (::geteuid() != 0) {
           fs::create_directory(d + "/ro");
           ::chmod((d + "/ro").c_str(), 0555);
           return d + "/ro/out.xpy";
         }
         readOnly = std::make_unique<SmallDisk>(d + "/ro", "size=64k");
         if (!readOnly->Mounted()) return std::string();
         readOnly->MakeReadOnly();
         return d + "/ro/out.xpy";
       },
       1, "cannot create a file in the folder",
       [](const std::string& d, const std::string&) { EXPECT_FALSE(fs::exists(d + "/ro/out.xpy")); }},
      {"a folder", [](const std::string& d) { return d; }, 1, "is a folder",
       [](const std::string&, const std::string&) {}},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string dir;
    const std::string target = test_support::SetUpCase(c.kind, c.make, dir);
    if (target.empty()) continue;
    const ProgramResult run = Ctl({"export", m_doc, target});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 0) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.err.rfind("File " + target + " could not be opened\n", 0), 0u) << run.err;
      EXPECT_TRUE(Contains(run.err, c.reason)) << run.err;
    }
    c.check(dir, expected);
    // After check, which still looks into the mount, and before the next case. It does nothing for
    // cases that made no disk.
    readOnly.reset();
  }
}

TEST_F(CliFilesTest, ExportToAProcessSubstitution) {
  const std::string expected = Exported();
  // bash is called by name since sh need not know >( ). It hands export the name of a pipe to wc,
  // which counts the bytes that arrive.
  const std::string command = "bash -c \"'" + test_support::BinDir() + "/varnelctl' export '" + m_doc +
                              "' >(wc -c > '" + m_dir + "/count'); wait\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The count may be written a little after bash ends, so wait up to 200 times 10 ms, about 2 s,
  // for it.
  for (int i = 0; i < 200 && ReadFile(m_dir + "/count").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadFile(m_dir + "/count"), std::to_string(expected.size()) + "\n");
}

// A full disk: every writer fails with the reason and leaves the old file.
TEST_F(CliFilesTest, EveryWriterOnAFullDiskKeepsTheOldFile) {
  SmallDisk disk(m_dir + "/disk", "size=1m");
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root; the full-disk writes are not tested";
  const std::string d = m_dir + "/disk";
  struct Writer {
    const char* what;
    std::vector<std::string> command;  // {out} is the file written
    const char* file;
  } writers[] = {
      {"document save (new)", {"varnelctl", "new", "{out}", "--functions", "/nonexistent/f.txt"}, "doc.varn"},
      {"document save (import)",
       {"varnelctl", "import", "{conf}", "{out}", "--functions", "/nonexistent/f.txt"},
       "imported.varn"},
      {"export", {"varnelctl", "export", m_doc, "{out}"}, "out.xpy"},
      {"function table export", {"varnelctl", "functions", "export", "{out}", "--from", m_doc}, "functions.txt"},
      {"render", {"varnelctl", "render", m_doc, "{out}"}, "panel.png"},
      {"print to PDF", {"varnel", "--print-to", "{out}", m_doc}, "panel.pdf"},
  };
  const std::string conf = m_dir + "/in.xpy";
  WriteFile(conf, Exported());
  for (const Writer& w : writers) WriteFile(d + "/" + w.file, std::string("old ") + w.what);
  CDeviceDirectory directory;
  directory.SetNetworkingFileFolders(d, d);
  WriteFile(d + "/varnel.ini", "[NETWORKING]\r\n\r\nFILE_FORMAT:   @127.255.255.255");
  // Only now, for the old files and varnel.ini need room to be written.
  disk.Fill();

  for (Writer& w : writers) {
    SCOPED_TRACE(w.what);
    for (auto& arg : w.command) {
      if (arg == "{out}") arg = d + "/" + w.file;
      if (arg == "{conf}") arg = conf;
    }
    const ProgramResult run = RunProgram(w.command, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "No space left on device")) << run.err;
    EXPECT_EQ(ReadFile(d + "/" + w.file), std::string("old ") + w.what);
  }
  directory.SaveNetworkingFile("127.0.0.255");  // not reported, by design; the old file stays whole
  EXPECT_EQ(ReadFile(d + "/varnel.ini"), "[NETWORKING]\r\n\r\nFILE_FORMAT:   @127.255.255.255");
  // rfind gives 0 for a name that begins with .vn, so such a file left beside the old ones fails
  // the test.
  for (const auto& e : fs::directory_iterator(d)) EXPECT_NE(e.path().filename().string().rfind(".vn", 0), 0u);
}

// A sparse file of a terabyte (no disk space) given to each reader: refused
// by name and size, in bounded memory.
TEST_F(CliFilesTest, EveryReaderRefusesAHugeFileInBoundedMemory) {
  const std::string big = Sparse(m_dir + "/big", kTerabyte);
  const std::string networkingHome = test_support::MakeTempDir();
  fs::create_directories(networkingHome + "/varnel");
  const std::string bigNetworking = Sparse(networkingHome + "/varnel/varnel.ini", kTerabyte);
  const std::string udpPort = std::to_string(test_programs::FreeUdpPort());
  struct Case {
    const char* reader;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string file;
  } cases[] = {
      {"document", {"export", big, "-"}, {}, big},
      {"configuration file", {"import", big, m_dir + "/out.varn", "--functions", "/nonexistent/f.txt"}, {}, big},
      {"function definition file", {"functions", "export", m_dir + "/f.txt", "--functions", big}, {}, big},
      // The broadcast address is given, so the roll call stays on loopback.
      {"networking file",
       {"discover", "--broadcast", "127.255.255.255", "--udp-port", udpPort, "--wait", "0"},
       {"XDG_CONFIG_HOME=" + networkingHome},
       bigNetworking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    const ProgramResult run = Ctl(c.args, c.env);
    // Either code will do, as a reader may fall back to defaults or give up; a usage error or a
    // crash will not.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << run.err;
    EXPECT_TRUE(Contains(run.err, c.file + " is 1099511627776 bytes long")) << run.err;
    // Shows that memory was measured at all; a 0 would pass the next line.
    EXPECT_GT(run.maxRssKb, 0);
    EXPECT_LT(run.maxRssKb, 512 * 1024) << "peak memory in KiB";
  }
}

TEST_F(CliFilesTest, RenderBoundsThePictureAndWritesLikeEveryFile) {
  struct Case {
    const char* size;
    int exitCode;
  } sizes[] = {{"32767x32767", 2}, {"8193x8192", 2}, {"32767x40", 0}, {"40x32767", 0}};
  // The limit is 8192 x 8192 = 67108864 pixels. 8193x8192 is 67117056, one column of 8192 too
  // many, while 32767x40 is only 1310680, so one long side alone is no reason to refuse.
  for (const Case& c : sizes) {
    SCOPED_TRACE(c.size);
    const ProgramResult run = Ctl({"render", m_doc, m_dir + "/p.png", "--size", c.size});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 2) {
      EXPECT_TRUE(Contains(run.err, "larger than the limit of 67108864 pixels")) << run.err;
    }
    EXPECT_LT(run.maxRssKb, 512 * 1024);
  }
  EXPECT_EQ(ReadFile(m_dir + "/p.png").substr(0, 4), "\x89PNG");

  const std::string fifo = m_dir + "/fifo";
  FifoReader reader(fifo);
  EXPECT_EQ(Ctl({"render", m_doc, fifo}).exitCode, 0);
  EXPECT_EQ(reader.Bytes().substr(0, 4), "\x89PNG");

  const ProgramResult full = Ctl({"render", m_doc, "/dev/full"});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_TRUE(Contains(full.err, "No space left on device")) << full.err;
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
  EXPECT_EQ(Ctl({"render", m_doc, "-"}).out.substr(0, 4), "\x89PNG");
}

TEST_F(CliFilesTest, PrintToPdfWritesLikeEveryFile) {
  const std::string fifo = m_dir + "/fifo";
  FifoReader reader(fifo);
  EXPECT_EQ(RunProgram({"varnel", "--print-to", fifo, m_doc}).exitCode, 0);
  EXPECT_EQ(reader.Bytes().substr(0, 5), "%PDF-");

  const ProgramResult full = RunProgram({"varnel", "--print-to", "/dev/full", m_doc});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_TRUE(Contains(full.err, "Cannot write /dev/full: cannot write /dev/full: No space left on device"))
      << full.err;
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
}

// Names are bytes, and a name or path as long as the system allows is saved.
TEST_F(CliFilesTest, NamesAreKeptByteForByte) {
  const std::string doc = m_dir + "/d\xff.varn";
  // 250 + 1 + 4 = 255 bytes, the longest single name that common Linux file systems take.
  const std::string longName = m_dir + "/" + std::string(250, 'l') + "\xfe.xpy";
  ASSERT_EQ(Ctl({"new", doc, "--functions", "/nonexistent/f.txt"}).exitCode, 0);
  EXPECT_EQ(Ctl({"export", doc, m_dir + "/e\xfe.xpy"}).exitCode, 0);
  EXPECT_EQ(Ctl({"export", doc, longName}).exitCode, 0);
  EXPECT_EQ(Ctl({"render", doc, m_dir + "/p\xfd.png"}).exitCode, 0);
  EXPECT_EQ(RunProgram({"varnel", "--print-to", m_dir + "/o\xfc.pdf", doc}).exitCode, 0);
  const std::vector<std::string> names = test_support::FolderEntries(m_dir);
  const std::vector<std::string> expected = {"d\xff.varn",       "doc.varn",  "e\xfe.xpy",
                                             LastPart(longName), "o\xfc.pdf", "p\xfd.png"};
  auto sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  // Comparing the whole folder also catches a stray file left by any of the writers.
  EXPECT_EQ(names, sorted);
  // Both documents are new ones on the built-in table, so their exports are equal.
  EXPECT_EQ(ReadFile(m_dir + "/e\xfe.xpy"), Exported());
  EXPECT_EQ(ReadFile(m_dir + "/o\xfc.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
