// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl and "-": every file it writes may be the standard output, every
// configuration or function table it reads the standard input, and the
// bytes are those of the named file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

struct CliStandardStreamsTest : ::testing::Test {
  void SetUp() override {
    test_support::IsolateConfig();
    // Run in a folder of its own, where a file named "-" would show.
    m_previousFolder = fs::current_path();
    fs::current_path(folder);
    doc = folder + "/d.varn";
    ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
  }
  void TearDown() override {
    fs::current_path(m_previousFolder);
    EXPECT_FALSE(fs::exists(folder + "/-")) << "a file named - was written";
  }

  test_programs::ProgramResult Ctl(std::vector<std::string> args, int inFd = -1) {
    args.insert(args.begin(), "varnelctl");
    return test_programs::RunProgram(args, {"XDG_RUNTIME_DIR=" + folder, "SOURCE_DATE_EPOCH=1309780800"}, 20000, inFd);
  }

  // Runs with `input` on the standard input, from a file or through a pipe.
  test_programs::ProgramResult WithInput(std::vector<std::string> args, const std::string& input, bool pipe) {
    if (!pipe) {
      const std::string file = test_support::MakeTempDir() + "/input";
      test_support::WriteFile(file, input);
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      auto run = Ctl(args, fd);
      ::close(fd);
      return run;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    std::thread writer([&input, fd = ends[1]] {
      for (size_t done = 0; done < input.size();) {
        const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      ::close(fd);
    });
    auto run = Ctl(args, ends[0]);
    ::close(ends[0]);
    writer.join();
    return run;
  }

  std::string folder = test_support::MakeTempDir();
  std::string doc;

 private:
  fs::path m_previousFolder;
};

// Each command's output to "-" is the file it writes under a name.
TEST_F(CliStandardStreamsTest, EveryWrittenFileCanBeTheStandardOutput) {
  const std::string out = folder + "/out";
  ASSERT_EQ(Ctl({"export", doc, folder + "/d.xpy"}).exitCode, 0);
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start({}));
  const std::string port = std::to_string(sim.TcpPort());
  ASSERT_EQ(Ctl({"send", doc, "--host", "127.0.0.1", "--port", port}).exitCode, 0);

  struct Case {
    std::vector<std::string> before;  // the arguments before the output file
    std::vector<std::string> after;
  } cases[] = {
      {{"export", doc}, {}},
      {{"render", doc}, {"--size", "200x100"}},
      {{"functions", "export"}, {}},
      {{"functions", "export"}, {"--from", doc}},
      {{"retrieve"}, {"--host", "127.0.0.1", "--port", port}},
      {{"new"}, {}},
      {{"import", folder + "/d.xpy"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before[0] + " " + (c.after.empty() ? "" : c.after[0]));
    auto args = c.before;
    args.push_back(out);
    args.insert(args.end(), c.after.begin(), c.after.end());
    fs::remove(out);
    const auto named = Ctl(args);
    ASSERT_EQ(named.exitCode, 0) << named.err;
    args[c.before.size()] = "-";
    const auto streamed = Ctl(args);
    EXPECT_EQ(streamed.exitCode, 0) << streamed.err;
    EXPECT_EQ(streamed.err, named.err);
    EXPECT_EQ(named.out, "");
    EXPECT_FALSE(streamed.out.empty());
    EXPECT_EQ(streamed.out, test_support::ReadFile(out));
  }
}

// Each command's input from "-" gives what the named file gives, whether the
// standard input is a file or a pipe.
TEST_F(CliStandardStreamsTest, EveryReadConfigurationOrTableCanBeTheStandardInput) {
  const std::string conf = folder + "/d.xpy";
  ASSERT_EQ(Ctl({"export", doc, conf}).exitCode, 0);
  const std::string table = test_support::DataDir() + "/functions/hand_written.txt";
  const std::string a = folder + "/a", b = folder + "/b";

  struct Case {
    std::string what;
    std::vector<std::string> named;   // reads the file, writes a
    std::vector<std::string> stdin_;  // reads "-", writes b
    std::string input;
  } cases[] = {
      {"import", {"import", conf, a}, {"import", "-", b}, test_support::ReadFile(conf)},
      {"import with a table",
       {"import", conf, a, "--functions", table},
       {"import", conf, b, "--functions", "-"},
       test_support::ReadFile(table)},
      {"new", {"new", a, "--functions", table}, {"new", b, "--functions", "-"}, test_support::ReadFile(table)},
      {"functions export",
       {"functions", "export", a, "--functions", table},
       {"functions", "export", b, "--functions", "-"},
       test_support::ReadFile(table)},
  };
  for (const Case& c : cases) {
    for (const bool pipe : {false, true}) {
      SCOPED_TRACE(c.what + (pipe ? " through a pipe" : " from a file"));
      fs::remove(a);
      fs::remove(b);
      const auto named = Ctl(c.named);
      ASSERT_EQ(named.exitCode, 0) << named.err;
      const auto streamed = WithInput(c.stdin_, c.input, pipe);
      EXPECT_EQ(streamed.exitCode, 0) << streamed.err;
      EXPECT_EQ(streamed.err, named.err);
      EXPECT_EQ(test_support::ReadFile(b), test_support::ReadFile(a));
    }
  }
  // A table from the standard input is not the built-in one: the test
  // above would pass on a command that ignored its input otherwise.
  ASSERT_EQ(Ctl({"functions", "export", a, "--functions", "/nonexistent"}).exitCode, 0);
  ASSERT_EQ(WithInput({"functions", "export", b, "--functions", "-"}, test_support::ReadFile(table), true).exitCode, 0);
  EXPECT_NE(test_support::ReadFile(b), test_support::ReadFile(a));
}

// The standard input is read as every file is: with the size limit, and
// with the reason when it cannot be.
TEST_F(CliStandardStreamsTest, TheStandardInputHasTheLimitsOfAFile) {
  struct Case {
    const char* what;
    const char* source;  // opened as the standard input
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"an endless device",
       "/dev/zero",
       {"import", "-", folder + "/x.varn"},
       "varnelctl: the standard input is 67108865 bytes long, more than the 64 MiB this file may have\n"
       "varnelctl: import: the standard input was not read as a target configuration file; " +
           folder + "/x.varn not written\n"},
      {"a folder",
       "/",
       {"new", folder + "/y.varn", "--functions", "-"},
       "Can't open a function definition file.  Setting defaults function list.\n"
       "varnelctl: the standard input: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int fd = ::open(c.source, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto run = Ctl(c.args, fd);
    ::close(fd);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(fs::exists(folder + "/x.varn"));
  EXPECT_TRUE(fs::exists(folder + "/y.varn")) << "the built-in table serves instead";
}

// Both inputs of one import cannot come from one standard input.
TEST_F(CliStandardStreamsTest, OneStandardInputServesOneInput) {
  const auto run = Ctl({"import", "-", folder + "/z.varn", "--functions", "-"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(fs::exists(folder + "/z.varn"));
}

}  // namespace
