// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers and the roll call against peers that misbehave, on loopback:
// no listener, silence, a connection cut inside the header, a wrong opcode,
// impossible and oversized lengths, a trickle, an endless stream, a flood of
// roll call answers and answers of every length. Every case must end with
// its own message within its time-out plus 10 %, keep memory bounded and
// leave the document as it was.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/roll_call_message.h"
#include "net/target_socket.h"
#include "new_document.h"
#include "platform/host_lookup.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "scripted_host_lookup.h"
#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int kTimeoutMs = 900;  // below the trickle's one second between bytes
constexpr long kMemoryAllowanceKb = 8 * 1024;

milliseconds WithTenPercent(int ms) { return milliseconds(ms + ms / 10); }

long StatusFieldKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return -1;
}

// How far this process's resident memory rises above where it stood when
// the watch began (its peak is reset then, where the kernel allows it).
class CMemoryWatch {
 public:
  CMemoryWatch() {
    std::ofstream("/proc/self/clear_refs") << "5";
    m_startKb = StatusFieldKb("VmRSS:");
    m_peakBeforeKb = StatusFieldKb("VmHWM:");
  }
  long RiseKb() const {
    const long peak = StatusFieldKb("VmHWM:");
    // Without a reset the peak may predate the watch; then only a new peak counts.
    return peak > m_peakBeforeKb ? peak - m_startKb : std::max(0L, StatusFieldKb("VmRSS:") - m_startKb);
  }

 private:
  long m_startKb;
  long m_peakBeforeKb;
};

// A TCP port on 127.0.0.1 with no listener: bound, then closed.
int PortWithoutListener() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

struct FaultyPeerTest : ::testing::Test {
  CRecordingPrompts prompts;
  std::unique_ptr<ScopedPrompts> scoped;
  std::string folder;
  std::string servedPath;
  std::string served;
  int udpPort = test_programs::FreeUdpPort();

  void SetUp() override {
    test_support::IsolateConfig();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const std::string runtime = test_support::MakeTempDir();
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    scoped = std::make_unique<ScopedPrompts>(prompts);
    folder = test_support::MakeTempDir();
    servedPath = folder + "/served.conf";
    auto doc = NewDoc();
    doc->m_flashVersion.SetSystemName("Served Panel");
    served = doc->BuildConfigText();
    test_support::WriteFile(servedPath, served);
  }

  std::unique_ptr<CVarnelDoc> NewDoc() {
    auto doc = test_support::NewDocument();
    doc->m_flashVersion.SetSystemName("Studio 4");
    prompts.messages.clear();
    return doc;
  }

  // Starts the simulator with the faults; the port to connect to (one with
  // no listener when `listen` is false).
  int StartPeer(test_programs::Sim& sim, bool listen, std::vector<std::string> options) {
    if (!listen) return PortWithoutListener();
    options.insert(options.end(), {"--serve", servedPath, "--udp-port", std::to_string(udpPort)});
    return sim.Start(options) ? sim.TcpPort() : -1;
  }
};

std::vector<std::string> Fault(std::initializer_list<const char*> faults) {
  std::vector<std::string> options;
  for (const char* f : faults) options.insert(options.end(), {"--fault", f});
  return options;
}

const std::string kHeaderNotUnderstood = "Error: Did not understand the receive data opcode from the target";
const std::string kAnswerTimedOut = "Timed out after 900 ms while waiting for the target to answer the request";
const std::string kStatusTimedOut =
    "Timed out after 900 ms while waiting for the operation status block from the target";
const std::string kNoStatusBlock = "Error receiving operation status block";

struct TransferCase {
  const char* what;
  bool listen;
  std::vector<std::string> options;
  int result;
  std::vector<std::string> messages;
  bool timesOut;  // ends by its time-out rather than at once
};

enum class Direction { kRetrieve, kSend };

// Runs one transfer against the case's peer and checks what every case
// shares: the result, the messages, the time taken, the memory and an
// unchanged document. Returns what a retrieval received, for checks of its own.
std::string RunTransferCase(FaultyPeerTest& f, const TransferCase& c, Direction direction) {
  test_programs::Sim sim;
  const int port = f.StartPeer(sim, c.listen, c.options);
  EXPECT_GT(port, 0);
  auto doc = f.NewDoc();
  doc->m_targetAddress = "127.0.0.1";
  doc->m_targetPort = port;
  // Writing the send file stamps the document with today's date, as every
  // export does: stamp it first, so only what the fault did shows.
  if (direction == Direction::kSend) doc->BuildConfigText();
  const std::string before = doc->SaveToBytes();
  CConfigTransfer transfer;
  transfer.UseTargetAddress();
  transfer.SetSettings({kTimeoutMs, kTimeoutMs, kTimeoutMs});
  CDeviceDirectory directory;
  CTargetSocket socket;

  const CMemoryWatch memory;
  const auto start = steady_clock::now();
  std::string received;
  const int result = direction == Direction::kSend ? SendConfiguration(transfer, *doc, directory, socket)
                                                   : RetrieveConfiguration(transfer, *doc, received, directory, socket);
  const auto elapsed = steady_clock::now() - start;

  EXPECT_EQ(result, c.result);
  EXPECT_EQ(f.prompts.messages, c.messages);
  EXPECT_LE(elapsed, WithTenPercent(kTimeoutMs));
  if (c.timesOut) {
    EXPECT_GE(elapsed, milliseconds(kTimeoutMs));
  }
  EXPECT_LE(memory.RiseKb(), kMemoryAllowanceKb);
  EXPECT_TRUE(doc->SaveToBytes() == before);
  f.prompts.messages.clear();
  return received;
}

TEST_F(FaultyPeerTest, RetrievalFromAFaultyPeerEndsWithItsMessageInTime) {
  const std::string n = std::to_string(served.size());
  const TransferCase cases[] = {
      {"no listener", false, {}, 0, {}, false},  // the caller's own message follows
      {"accept, then silence", true, Fault({"stall"}), 0, {kAnswerTimedOut}, true},
      {"close after 0 header bytes", true, Fault({"close-after=0"}), 0, {kHeaderNotUnderstood}, false},
      {"close after 1 header byte", true, Fault({"close-after=1"}), 0, {kHeaderNotUnderstood}, false},
      {"close after 2 header bytes", true, Fault({"close-after=2"}), 0, {kHeaderNotUnderstood}, false},
      {"close after 3 header bytes", true, Fault({"close-after=3"}), 0, {kHeaderNotUnderstood}, false},
      {"wrong opcode", true, Fault({"wrong-opcode"}), 0, {"Expected Data transfer Opcode a3.  Received a4"}, false},
      {"the tool's own opcode echoed",
       true,
       Fault({"wrong-opcode=161"}),
       0,
       {"Expected Data transfer Opcode a3.  Received a1"},
       false},
      {"length 0",
       true,
       Fault({"length-zero"}),
       0,
       {"The target announced a message length of 0 bytes, less than the 4 bytes of its header"},
       false},
      {"length 0xFFFF, short body, then silence",
       true,
       Fault({"oversize"}),
       0,
       {"Timed out after 900 ms while receiving the configuration file from the target (" + n + " of 65531 bytes)"},
       true},
      {"length 0xFFFF, short body, then closed",
       true,
       Fault({"oversize", "close-after=104"}),
       0,
       {"The target closed the connection after 100 of 65531 bytes of the configuration file"},
       false},
      {"one byte per second", true, Fault({"slow"}), 0, {kAnswerTimedOut}, true},
      {"an endless stream after the file", true, Fault({"endless"}), 1, {}, false},
      {"length 0xFFFF and an endless stream", true, Fault({"oversize", "endless"}), 1, {}, false},
      {"reset instead of the answer", true, Fault({"reset"}), 0, {kHeaderNotUnderstood}, false},
      {"reset inside the file",
       true,
       Fault({"reset", "close-after=104"}),
       0,
       {"Error receiving the configuration file from the target (100 of " + n + " bytes): Connection reset by peer"},
       false},
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string received = RunTransferCase(*this, c, Direction::kRetrieve);
    if (c.result == 1) {
      // Read no further than the announced message, whatever followed.
      const bool oversize = std::find(c.options.begin(), c.options.end(), "oversize") != c.options.end();
      EXPECT_EQ(received.size(), oversize ? 65531u : served.size());
      EXPECT_TRUE(received.compare(0, served.size(), served) == 0);
    }
    prompts.messages.clear();
  }
}

TEST_F(FaultyPeerTest, SendToAFaultyPeerEndsWithItsMessageInTime) {
  const TransferCase cases[] = {
      {"no listener", false, {}, 0, {"Connection to Target over ethernet failed"}, false},
      {"accept, then silence", true, Fault({"stall"}), 0, {kStatusTimedOut}, true},
      {"close after 0 status bytes", true, Fault({"close-after=0"}), 0, {kNoStatusBlock}, false},
      {"close after 1 status byte", true, Fault({"close-after=1"}), 0, {kNoStatusBlock}, false},
      {"close after 2 status bytes", true, Fault({"close-after=2"}), 0, {kNoStatusBlock}, false},
      {"close after 3 status bytes", true, Fault({"close-after=3"}), 0, {kNoStatusBlock}, false},
      {"close without a status block", true, Fault({"close-early"}), 0, {kNoStatusBlock}, false},
      {"one byte per second", true, Fault({"slow"}), 0, {kStatusTimedOut}, true},
      {"an endless stream after the status block", true, Fault({"endless"}), 1, {}, false},
      // A reset is a socket error, not a closed connection: no message of its own.
      {"reset instead of the status block", true, Fault({"reset"}), 0, {}, false},
      {"reset after 2 status bytes", true, Fault({"reset", "close-after=2"}), 0, {}, false},
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunTransferCase(*this, c, Direction::kSend);
  }
}

// A peer that trickles one byte a second never lets a step time out; the
// transfer's deadline ends it all the same, and changes nothing.
TEST_F(FaultyPeerTest, ATricklingPeerEndsAtTheTransferDeadline) {
  constexpr int kDeadlineMs = 2500;
  constexpr int kStepTimeoutMs = 1500;  // above the trickle's second between bytes
  const std::string stopped = "The transfer did not finish within its limit of 2500 ms; stopped ";
  struct Case {
    Direction direction;
    std::string message;
  } cases[] = {
      {Direction::kRetrieve, stopped + "while waiting for the target to answer the request"},
      {Direction::kSend, stopped + "while waiting for the operation status block from the target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction == Direction::kSend ? "send" : "retrieve");
    test_programs::Sim sim;
    const int port = StartPeer(sim, true, Fault({"slow"}));
    ASSERT_GT(port, 0);
    auto doc = NewDoc();
    doc->m_targetAddress = "127.0.0.1";
    doc->m_targetPort = port;
    doc->BuildConfigText();  // the date a send stamps, so only the fault shows
    const std::string before = doc->SaveToBytes();
    CConfigTransfer transfer;
    transfer.UseTargetAddress();
    transfer.SetSettings({kTimeoutMs, kStepTimeoutMs, kStepTimeoutMs, kDeadlineMs});
    CDeviceDirectory directory;
    CTargetSocket socket;
    std::string received;
    const auto start = steady_clock::now();
    const int result = c.direction == Direction::kSend
                           ? SendConfiguration(transfer, *doc, directory, socket)
                           : RetrieveConfiguration(transfer, *doc, received, directory, socket);
    const auto elapsed = steady_clock::now() - start;
    EXPECT_EQ(result, 0);
    EXPECT_THAT(prompts.messages, ::testing::ElementsAre(c.message));
    EXPECT_GE(elapsed, milliseconds(kDeadlineMs));
    EXPECT_LE(elapsed, WithTenPercent(kDeadlineMs));
    EXPECT_EQ(received, "");
    EXPECT_TRUE(doc->SaveToBytes() == before);
    prompts.messages.clear();
  }

  // varnelctl with the deadline as its setting: the file it was to replace
  // stays as it was.
  test_programs::Sim sim;
  const int port = StartPeer(sim, true, Fault({"slow"}));
  ASSERT_GT(port, 0);
  const std::string conf = folder + "/kept.conf";
  test_support::WriteFile(conf, "the file from before\n");
  const auto start = steady_clock::now();
  const auto r = test_programs::RunProgram({"varnelctl", "retrieve", conf, "--host", "127.0.0.1", "--port",
                                            std::to_string(port), "--timeout", std::to_string(kStepTimeoutMs),
                                            "--deadline", std::to_string(kDeadlineMs)});
  const auto elapsed = steady_clock::now() - start;
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, cases[0].message + "\nError fetching configuration file from target\n");
  EXPECT_LE(elapsed, WithTenPercent(kDeadlineMs));
  EXPECT_EQ(test_support::ReadFile(conf), "the file from before\n");
}

// ---------------------------------------------------------------------------
// varnelctl against the same peers: its messages, its exit code, and its
// peak memory against that of a plain retrieval. Each case runs at once
// beside the others, with its own private folder.

TEST_F(FaultyPeerTest, VarnelctlRetrieveEndsWithItsMessagesAndBoundedMemory) {
  const std::string n = std::to_string(served.size());
  const std::string failed = "Error fetching configuration file from target\n";
  struct CliCase {
    const char* what;
    bool listen;
    std::vector<std::string> options;
    int exitCode;
    std::string err;
  } cases[] = {
      // A refused connection gives its reason after the message ({port}: the peer's).
      {"no listener", false, {}, 1, failed + "varnelctl: 127.0.0.1 port {port}: Connection refused\n"},
      {"accept, then silence", true, Fault({"stall"}), 1, kAnswerTimedOut + "\n" + failed},
      {"close after 2 header bytes", true, Fault({"close-after=2"}), 1, kHeaderNotUnderstood + "\n" + failed},
      {"wrong opcode", true, Fault({"wrong-opcode"}), 1, "Expected Data transfer Opcode a3.  Received a4\n" + failed},
      {"length 0", true, Fault({"length-zero"}), 1,
       "The target announced a message length of 0 bytes, less than the 4 bytes of its header\n" + failed},
      {"length 0xFFFF, short body", true, Fault({"oversize"}), 1,
       "Timed out after 900 ms while receiving the configuration file from the target (" + n + " of 65531 bytes)\n" +
           failed},
      {"one byte per second", true, Fault({"slow"}), 1, kAnswerTimedOut + "\n" + failed},
      {"an endless stream", true, Fault({"endless"}), 0, ""},
      {"length 0xFFFF and an endless stream", true, Fault({"oversize", "endless"}), 0, ""},
  };
  constexpr size_t kCases = sizeof cases / sizeof cases[0];

  struct Slot {
    test_programs::Sim sim;
    int port = -1;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string out;
    test_programs::ProgramResult run;
  };
  auto Prepare = [&](Slot& slot, bool listen, const std::vector<std::string>& options) {
    slot.port = StartPeer(slot.sim, listen, options);
    const std::string runtime = test_support::MakeTempDir();
    slot.out = runtime + "/fetched.conf";
    slot.args = {"varnelctl",
                 "retrieve",
                 slot.out,
                 "--host",
                 "127.0.0.1",
                 "--port",
                 std::to_string(slot.port),
                 "--connect-timeout",
                 std::to_string(kTimeoutMs),
                 "--timeout",
                 std::to_string(kTimeoutMs)};
    slot.env = {"XDG_RUNTIME_DIR=" + runtime};
  };

  // A plain retrieval first: the memory the others are held to.
  Slot plain;
  Prepare(plain, true, {});
  ASSERT_GT(plain.port, 0);
  plain.run = test_programs::RunProgram(plain.args, plain.env, 20000);
  ASSERT_EQ(plain.run.exitCode, 0) << plain.run.err;
  ASSERT_GT(plain.run.maxRssKb, 0);

  std::vector<std::unique_ptr<Slot>> slots;
  for (const auto& c : cases) {
    slots.push_back(std::make_unique<Slot>());
    Prepare(*slots.back(), c.listen, c.options);
    ASSERT_GT(slots.back()->port, 0) << c.what;
  }
  std::vector<std::thread> runners;
  for (auto& slot : slots) {
    Slot* s = slot.get();
    runners.emplace_back([s] { s->run = test_programs::RunProgram(s->args, s->env, 20000); });
  }
  for (auto& t : runners) t.join();

  for (size_t i = 0; i < kCases; ++i) {
    SCOPED_TRACE(cases[i].what);
    const test_programs::ProgramResult& run = slots[i]->run;
    EXPECT_EQ(run.exitCode, cases[i].exitCode);
    std::string err = cases[i].err;
    if (const size_t at = err.find("{port}"); at != std::string::npos) {
      err.replace(at, 6, std::to_string(slots[i]->port));
    }
    EXPECT_EQ(run.err, err);
    EXPECT_LE(run.maxRssKb, plain.run.maxRssKb + kMemoryAllowanceKb);
    EXPECT_EQ(std::filesystem::exists(slots[i]->out), cases[i].exitCode == 0);
  }
}

// ---------------------------------------------------------------------------
// The roll call. The peers here are this test's own UDP sockets on
// 127.0.0.1: one takes the request on the roll call port, many answer it.

// A roll call answer as a device sends it; text fields are cut to 20 bytes.
std::vector<uint8_t> Answer(const std::string& name, const std::string& model, uint32_t port) {
  std::vector<uint8_t> a(roll_call::kMessageSize, 0);
  a[1] = 2;
  a[79] = 2;  // family: master control
  a[81] = 2;  // type: panel
  std::memcpy(&a[82], model.data(), std::min<size_t>(model.size(), 20));
  const std::string address = "127.0.0.1";
  std::memcpy(&a[102], address.data(), address.size());
  for (int i = 0; i < 4; ++i) a[122 + i] = static_cast<uint8_t>(port >> (24 - 8 * i));
  std::memcpy(&a[126], name.data(), std::min<size_t>(name.size(), 20));
  return a;
}

int LoopbackUdpSocket(int port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

// Answers the first roll call request that reaches `udpPort` by calling
// `answer` with the requester's address; gives up after five seconds.
class CRollCallPeer {
 public:
  using AnswerAll = std::function<void(const sockaddr_in& requester)>;

  CRollCallPeer(int udpPort, AnswerAll answer) : m_fd(LoopbackUdpSocket(udpPort)) {
    m_thread = std::thread([this, answer = std::move(answer)] {
      pollfd p{m_fd, POLLIN, 0};
      uint8_t request[1500];
      sockaddr_in from{};
      socklen_t size = sizeof from;
      if (m_fd < 0 || ::poll(&p, 1, 5000) != 1) return;
      const ssize_t n = ::recvfrom(m_fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (n != static_cast<ssize_t>(roll_call::kMessageSize)) return;
      m_requested = true;
      answer(from);
    });
  }
  ~CRollCallPeer() {
    m_thread.join();
    if (m_fd >= 0) ::close(m_fd);
  }
  CRollCallPeer(const CRollCallPeer&) = delete;
  CRollCallPeer& operator=(const CRollCallPeer&) = delete;

  bool Bound() const { return m_fd >= 0; }
  bool Requested() const { return m_requested; }

 private:
  int m_fd;
  std::atomic<bool> m_requested{false};
  std::thread m_thread;
};

void SendDatagram(int fd, const sockaddr_in& to, const std::vector<uint8_t>& bytes) {
  ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

constexpr int kWindowMs = 1000;
constexpr int kQuietMs = 300;

CDeviceDirectory LoopbackDirectory(int udpPort) {
  CDeviceDirectory directory;
  directory.UseBroadcastAddress("127.0.0.1");  // straight to this test's peer
  directory.SetRollCallSettings({udpPort, kWindowMs, kQuietMs});
  return directory;
}

TEST_F(FaultyPeerTest, AFloodOfTenThousandAnswersFromManyPortsStaysWithinSlotsWindowAndMemory) {
  constexpr int kAnswers = 10000;
  constexpr int kPorts = 100;
  // "Flooding answer 0042": 20 bytes, no zero byte in the field.
  auto name = [](int i) {
    char text[32];
    std::snprintf(text, sizeof text, "Flooding answer %04d", i);
    return std::string(text);
  };
  CRollCallPeer peer(udpPort, [&](const sockaddr_in& requester) {
    std::vector<int> senders;
    for (int i = 0; i < kPorts; ++i) senders.push_back(LoopbackUdpSocket(0));
    // Spread over more than the roll call's window, a little at a time.
    for (int i = 0; i < kAnswers; ++i) {
      SendDatagram(senders[static_cast<size_t>(i % kPorts)], requester, Answer(name(i), "Flood", 5580));
      if (i % 10 == 9) std::this_thread::sleep_for(milliseconds(1));
    }
    for (int fd : senders)
      if (fd >= 0) ::close(fd);
  });
  ASSERT_TRUE(peer.Bound());

  // A retrieval from a panel that is not among them, by name.
  auto doc = NewDoc();
  doc->m_flashVersion.SetSystemName("Missing");
  const std::string before = doc->SaveToBytes();
  CConfigTransfer transfer;
  transfer.UseTargetName();
  transfer.SetSettings({kTimeoutMs, kTimeoutMs, kTimeoutMs});
  CDeviceDirectory directory = LoopbackDirectory(udpPort);
  CTargetSocket socket;
  const CMemoryWatch memory;
  const auto start = steady_clock::now();
  std::string received;
  EXPECT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 0);
  const auto elapsed = steady_clock::now() - start;

  EXPECT_TRUE(peer.Requested());
  EXPECT_THAT(prompts.messages, ::testing::ElementsAre("Device Missing not does not exist on network",
                                                       "Error establishing connection to Target"));
  EXPECT_LE(elapsed, WithTenPercent(kWindowMs));
  EXPECT_LE(memory.RiseKb(), kMemoryAllowanceKb);
  EXPECT_TRUE(doc->SaveToBytes() == before);
  ASSERT_EQ(directory.GetDeviceCount(), CDeviceDirectory::kUsableSlots);
  // The first answers to arrive, in their order; later ones are dropped.
  int previous = -1;
  for (int i = 0; i < CDeviceDirectory::kUsableSlots; ++i) {
    const std::string device = directory.DeviceName(i);
    ASSERT_EQ(device.size(), 20u) << device;
    ASSERT_EQ(device.rfind("Flooding answer ", 0), 0u) << device;
    const int number = std::stoi(device.substr(16));
    EXPECT_GT(number, previous);
    previous = number;
  }
  EXPECT_EQ(directory.DeviceName(CDeviceDirectory::kUsableSlots), "");
}

TEST_F(FaultyPeerTest, AnswersOfEveryLengthFromZeroTo300Bytes) {
  // Each answer names its length in a name field without a zero byte, and
  // the bytes past the answer's 146 are not zero either. Two roll calls, as
  // the answers long enough to count are more than the list's 99 slots.
  const std::string model = "Model without a zero";  // 20 bytes
  auto answerOfLength = [&](size_t length) {
    char name[32];
    std::snprintf(name, sizeof name, "Answer of length %03zu", length);
    std::vector<uint8_t> a = Answer(name, model, 6000 + static_cast<uint32_t>(length));
    a.resize(length, '~');
    return a;
  };
  struct Batch {
    size_t from, to;  // lengths sent, inclusive
  } batches[] = {{0, 230}, {231, 300}};
  for (const Batch& batch : batches) {
    SCOPED_TRACE("lengths " + std::to_string(batch.from) + " to " + std::to_string(batch.to));
    CRollCallPeer peer(udpPort, [&](const sockaddr_in& requester) {
      const int fd = LoopbackUdpSocket(0);
      for (size_t length = batch.from; length <= batch.to; ++length) {
        SendDatagram(fd, requester, answerOfLength(length));
        if (length % 20 == 19) std::this_thread::sleep_for(milliseconds(2));  // no overrun of the queue
      }
      ::close(fd);
    });
    ASSERT_TRUE(peer.Bound());
    CDeviceDirectory directory = LoopbackDirectory(udpPort);
    const auto start = steady_clock::now();
    const int found = directory.RollCall();
    EXPECT_LE(steady_clock::now() - start, WithTenPercent(kWindowMs));

    const size_t first = std::max(batch.from, roll_call::kMessageSize);
    ASSERT_EQ(found, static_cast<int>(batch.to - first + 1));
    for (int i = 0; i < found; ++i) {
      const size_t length = first + static_cast<size_t>(i);
      char name[32];
      std::snprintf(name, sizeof name, "Answer of length %03zu", length);
      EXPECT_EQ(directory.DeviceName(i), name);
      EXPECT_EQ(directory.DeviceModel(i), model);
      EXPECT_EQ(directory.DeviceAddress(i), "127.0.0.1");
      EXPECT_EQ(directory.DevicePort(i), static_cast<int32_t>(6000 + length));
    }
  }
}

TEST_F(FaultyPeerTest, NobodyAnsweringTheRollCallEndsWithTheWindow) {
  auto doc = NewDoc();
  const std::string before = doc->SaveToBytes();
  CConfigTransfer transfer;
  transfer.UseTargetName();
  CDeviceDirectory directory = LoopbackDirectory(udpPort);
  CTargetSocket socket;
  const auto start = steady_clock::now();
  EXPECT_EQ(SendConfiguration(transfer, *doc, directory, socket), 0);
  const auto elapsed = steady_clock::now() - start;
  EXPECT_THAT(prompts.messages, ::testing::ElementsAre("Device Studio 4 not does not exist on network"));
  EXPECT_GE(elapsed, milliseconds(kWindowMs));
  EXPECT_LE(elapsed, WithTenPercent(kWindowMs));
  EXPECT_EQ(directory.GetDeviceCount(), 0);
  EXPECT_TRUE(doc->SaveToBytes() == before);
}

TEST_F(FaultyPeerTest, AFloodThatNeverPausesEndsWithTheThreeSecondWindow) {
  constexpr int kRollCallWindowMs = 3000;
  std::vector<std::vector<uint8_t>> answers;
  for (int i = 0; i < 500; ++i) answers.push_back(Answer("Flooder " + std::to_string(i), "Flood", 5580));
  std::atomic<bool> rollCallOver{false};
  CRollCallPeer peer(udpPort, [&](const sockaddr_in& requester) {
    // Several senders without a pause until the roll call is over (at most
    // ten seconds), so answers are always waiting.
    const auto giveUp = steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
      senders.emplace_back([&] {
        const int fd = LoopbackUdpSocket(0);
        for (size_t i = 0; !rollCallOver && steady_clock::now() < giveUp; ++i) {
          SendDatagram(fd, requester, answers[i % answers.size()]);
        }
        ::close(fd);
      });
    }
    for (std::thread& t : senders) t.join();
  });
  ASSERT_TRUE(peer.Bound());
  CDeviceDirectory directory;
  directory.UseBroadcastAddress("127.0.0.1");
  directory.SetRollCallSettings({udpPort, kRollCallWindowMs, 300});
  const auto start = steady_clock::now();
  const int found = directory.RollCall();
  const auto elapsed = steady_clock::now() - start;
  rollCallOver = true;
  EXPECT_TRUE(peer.Requested());
  EXPECT_LE(elapsed, WithTenPercent(kRollCallWindowMs));
  EXPECT_EQ(found, CDeviceDirectory::kUsableSlots);
}

TEST_F(FaultyPeerTest, AHostNameFromARollCallAnswerIsLookedUpWithinTheConnectTimeOut) {
  constexpr int kConnectMs = 500;
  auto lookup = std::make_shared<CScriptedHostLookup>(CScriptedHostLookup::kNever, true);
  ScopedHostLookup scopedLookup(lookup);
  test_programs::Sim sim;
  const int port = StartPeer(sim, true, {"--name", "Studio 4", "--ip", "panel.test"});
  ASSERT_GT(port, 0);
  auto doc = NewDoc();  // SYSTEM_NAME "Studio 4"
  CConfigTransfer transfer;
  transfer.UseTargetName();
  transfer.SetSettings({kConnectMs, kTimeoutMs, kTimeoutMs});
  CDeviceDirectory directory = LoopbackDirectory(udpPort);
  CTargetSocket socket;
  std::string received;
  EXPECT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 0);
  const auto end = steady_clock::now();
  lookup->Release();
  ASSERT_TRUE(lookup->WasAsked());
  EXPECT_EQ(lookup->Asked(), "panel.test");
  EXPECT_LE(end - lookup->AskedAt(), WithTenPercent(kConnectMs));
  EXPECT_GE(end - lookup->AskedAt(), milliseconds(kConnectMs - 10));
  EXPECT_THAT(prompts.messages,
              ::testing::ElementsAre("Timed out after 500 ms while connecting to the target at panel.test port " +
                                     std::to_string(port)));
}

}  // namespace
