// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl's failures: the system's message exactly as it is, and on the
// next line "varnelctl: WHAT: CAUSE" naming the file or address and the
// system's reason.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/unique_fd.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

// A loopback TCP port that refuses connections for as long as this object
// lives: bound, never listening.
class RefusingPort {
 public:
  RefusingPort() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (::bind(m_fd.Get(), reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(m_fd.Get(), reinterpret_cast<sockaddr*>(&a), &size) == 0) {
      m_port = ntohs(a.sin_port);
    }
  }
  int Port() const { return m_port; }

 private:
  UniqueFd m_fd;
  int m_port = -1;
};

struct CliFailureCauseTest : ::testing::Test {
  void SetUp() override { test_support::IsolateConfig(); }
  std::string folder = test_support::MakeTempDir();

  test_programs::ProgramResult Ctl(std::vector<std::string> args) {
    args.insert(args.begin(), "varnelctl");
    return test_programs::RunProgram(args, {"XDG_RUNTIME_DIR=" + folder});
  }
};

TEST_F(CliFailureCauseTest, TheMessageIsFollowedByWhatFailedAndWhy) {
  const std::string doc = folder + "/d.varn", conf = folder + "/d.xpy";
  ASSERT_EQ(Ctl({"new", doc}).exitCode, 0);
  ASSERT_EQ(Ctl({"export", doc, conf}).exitCode, 0);
  const RefusingPort closed;
  ASSERT_GT(closed.Port(), 0);
  const std::string port = std::to_string(closed.Port());
  const std::string missing = folder + "/missing";
  const std::string noFolder = folder + "/no-folder/out";
  const std::string notFound = ": No such file or directory";

  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // the line before the cause
    std::string cause;    // after "varnelctl: "
  } cases[] = {
      {{"export", missing, "-"}, 1, "Cannot open the document " + missing + ".", missing + notFound},
      {{"export", doc, noFolder},
       1,
       "File " + noFolder + " could not be opened",
       "cannot open the folder " + folder + "/no-folder" + notFound},
      {{"import", missing, folder + "/i.varn"},
       1,
       "File " + missing + " cannot be opened for parsing from target",
       missing + notFound},
      {{"import", conf, folder + "/i.varn", "--into", missing},
       1,
       "Cannot open the document " + missing + ".",
       missing + notFound},
      {{"new", folder + "/n.varn", "--functions", missing},
       0,
       "Can't open a function definition file.  Setting defaults function list.",
       missing + notFound},
      {{"new", noFolder},
       1,
       "Cannot save the document " + noFolder + ".",
       "cannot open the folder " + folder + "/no-folder" + notFound},
      {{"functions", "export", folder + "/f.txt", "--functions", missing},
       0,
       "Can't open a function definition file.  Setting defaults function list.",
       missing + notFound},
      {{"functions", "export", noFolder, "--from", doc},
       1,
       "New function file " + noFolder + " could not be opened",
       "cannot open the folder " + folder + "/no-folder" + notFound},
      {{"layout", missing}, 1, "Cannot open the document " + missing + ".", missing + notFound},
      {{"render", missing, "-"}, 1, "Cannot open the document " + missing + ".", missing + notFound},
      {{"send", doc, "--host", "127.0.0.1", "--port", port},
       1,
       "Error Sending configuration file to target",
       "127.0.0.1 port " + port + ": Connection refused"},
      {{"retrieve", "-", "--host", "127.0.0.1", "--port", port},
       1,
       "Error fetching configuration file from target",
       "127.0.0.1 port " + port + ": Connection refused"},
      {{"diff", doc, "--host", "127.0.0.1", "--port", port},
       2,
       "Error fetching configuration file from target",
       "127.0.0.1 port " + port + ": Connection refused"},
      {{"send", doc, "--host", "127.0.0.1", "--port", port, "--host", "127.0.0.1", "--port", port},
       1,
       "127.0.0.1:" + port + ": Error Sending configuration file to target",
       "127.0.0.1 port " + port + ": Connection refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const auto run = Ctl(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    const std::string lines = c.message + "\nvarnelctl: " + c.cause + "\n";
    const size_t at = run.err.find(lines);
    EXPECT_NE(at, std::string::npos) << run.err;
    // The message starts a line of its own.
    EXPECT_TRUE(at == 0 || (at != std::string::npos && run.err[at - 1] == '\n')) << run.err;
  }
}

// A connection that is made has no cause to add, even when the transfer
// fails later on.
TEST_F(CliFailureCauseTest, AFailureAfterTheConnectionAddsNoConnectionCause) {
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start({"--fault", "wrong-opcode"}));
  const auto run = Ctl({"retrieve", "-", "--host", "127.0.0.1", "--port", std::to_string(sim.TcpPort())});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Expected Data transfer Opcode a3.  Received a4\nError fetching configuration file from target\n");
}

}  // namespace
