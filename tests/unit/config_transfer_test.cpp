// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/config_transfer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/host_lookup.h"
#include "platform/prompts.h"
#include "platform/socket_listener.h"
#include "platform/udp_socket.h"
#include "scripted_host_lookup.h"
#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing::ElementsAre;

// A target on 127.0.0.1 that takes one connection and plays a script on it.
class LoopbackPeer {
 public:
  using Script = std::function<void(CTcpSocket&, LoopbackPeer&)>;
  explicit LoopbackPeer(Script script) : m_script(std::move(script)) {
    // Port 0 lets the system choose a free one, which Port() then reports. The listener is open
    // before the thread starts, so a test can connect as soon as the constructor returns.
    EXPECT_TRUE(m_listener.Open("127.0.0.1", 0));
    // The thread keeps a pointer to this object, so the peer must stay where it is until the
    // thread is joined.
    m_thread = std::thread([this] {
      CTcpSocket c;
      if (m_listener.Accept(c, steady_clock::now() + std::chrono::seconds(5), &m_stop).Ok()) m_script(c, *this);
    });
  }
  // Cancelling first ends a pending accept or receive, so the join does not sit out their 5
  // seconds. The join itself is needed because the thread uses the members, and destroying a
  // std::thread that is still joinable ends the program.
  ~LoopbackPeer() {
    m_stop.Cancel();
    Join();
  }
  // Waits until the script has ended.
  void Join() {
    // A test may have joined already; the destructor then finds nothing left to join.
    if (m_thread.joinable()) m_thread.join();
  }
  int Port() const { return m_listener.LocalPort(); }
  const CCancelFlag& Stop() const { return m_stop; }

  // Reads everything until the tool closes.
  std::string ReadAll(CTcpSocket& c) {
    std::string all;
    char buffer[4096];
    for (;;) {
      const auto r = c.Receive(buffer, sizeof buffer, 5000, &m_stop);
      // A closed connection, a 5 second silence and a cancel all end the reading; what came before
      // is still returned.
      if (!r.Ok()) break;
      all.append(buffer, r.bytes);
    }
    return all;
  }

  // Filled on the peer's thread. Tests that expect it to be empty call Join first, so that they
  // look only after the script is over.
  std::string received;

 private:
  CSocketListener m_listener;
  CCancelFlag m_stop;
  std::thread m_thread;
  // Set by the initializer list, and so ready before the constructor's body starts the thread that
  // calls it.
  Script m_script;
};

CTransferTarget ByAddress(int port) {
  CTransferTarget t;
  t.mode = CConfigTransfer::kAddressByIp;
  t.host = "127.0.0.1";
  t.port = port;
  return t;
}

// Takes ints so that values above 0x7F can be listed without a narrowing error, and builds the
// string byte by byte so that zeros are kept.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Each test gets its own runtime folder, recorded messages and transfer objects. The order of the
// members matters: the folder is isolated before the transfer is built, and the recorder exists
// before the scope that refers to it and outlives it.
struct ConfigTransferTest : ::testing::Test {
  std::string runtime = test_support::IsolateRuntime();  // the transfers' private folder goes here
  std::string received;
  CRecordingPrompts prompts;
  ScopedPrompts scoped{prompts};
  CConfigTransfer transfer;
  CDeviceDirectory directory;
  CTargetSocket socket;

  // Short waits in milliseconds, the first being the connect time-out, so a peer that fails to
  // answer costs a test about a second.
  void SetUp() override { transfer.SetSettings({1000, 1000, 1000}); }

  // Holds its own copy of the bytes, because the transfer calls the builder later. Returning true
  // reports success; a builder that returns false stops the transfer before anything is sent.
  static CConfigTransfer::TextBuilder Writes(const std::string& bytes) {
    return [bytes](std::string& text) {
      text = bytes;
      return true;
    };
  }

  // What the transfers left in the private folder.
  std::vector<std::string> PrivateFolderEntries() const { return test_support::FolderEntries(runtime + "/varnel"); }
};

TEST_F(ConfigTransferTest, SendStreamsHeaderAndFileAndReportsProgress) {
  std::string file(1000, 'a');
  // Line breaks at known places show that the file goes out unchanged, with no line end
  // conversion.
  file[10] = '\n';
  file[11] = '\r';
  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) {
    // 4 header bytes and the 1000 bytes of the file.
    char message[1004];
    if (c.ReceiveExact(message, sizeof message, 5000, &p.Stop()).Ok()) p.received.assign(message, sizeof message);
    // The transfer succeeds only after an answer; four zero bytes count as success here.
    c.Send("\x00\x00\x00\x00", 4, 5000, &p.Stop());
    // Keeps the connection open until the tool closes it, so the peer is not the one to hang up
    // first.
    p.ReadAll(c);
  });
  std::vector<std::pair<size_t, size_t>> progress;
  EXPECT_EQ(transfer.SendFile(ByAddress(peer.Port()), Writes(file), directory, socket,
                              [&](size_t done, size_t total) { progress.emplace_back(done, total); }),
            1);
  // The last two header bytes are the length, high byte first, and it includes the header: 1000 +
  // 4 = 1004 = 0x03EC.
  EXPECT_EQ(peer.received, Bytes({0x00, 0xA1, 0x03, 0xEC}) + file);
  ASSERT_FALSE(progress.empty());
  // Progress counts the bytes of the file without the header, hence 1000 and not 1004.
  EXPECT_EQ(progress.back(), std::make_pair(size_t{1000}, size_t{1000}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ConfigTransferTest, SendRefusesAFileTheLengthFieldCannotCarry) {
  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) { p.received = p.ReadAll(c); });
  // One byte too many: with the 4 header bytes the length would be 65536, and the 16-bit field
  // ends at 65535.
  EXPECT_EQ(transfer.SendFile(ByAddress(peer.Port()), Writes(std::string(65532, 'x')), directory, socket), 0);
  EXPECT_THAT(prompts.messages,
              ElementsAre("The configuration file has 65532 bytes; at most 65531 bytes can be sent to the target. "
                          "Nothing was sent."));
  // Returns when the script has seen the connection close, or when the 5 seconds for accepting one
  // are over, so the check below is not made too early.
  peer.Join();
  EXPECT_EQ(peer.received, "");  // not even a header
}

TEST_F(ConfigTransferTest, SendFailuresBeforeAnythingIsSent) {
  const std::string noPrivateFolder = "(no private folder: it must be this user's own folder, mode 0700)";
  struct Case {
    const char* what;
    CConfigTransfer::TextBuilder writer;
    // When false, the folder is created beforehand with ordinary permissions, which the transfer
    // must refuse to use.
    bool privateFolder;
    std::vector<std::string> messages;
  } cases[] = {
      {"writer fails", [](std::string&) { return false; }, true, {"Temporary configuration file could not be opened"}},
      {"private folder open to others",
       Writes("x"),
       false,
       {"The send file could not be written: " + noPrivateFolder, "Temporary configuration file could not be opened"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime folder for each case, so a folder left by one case cannot affect the next.
    const std::string folder = test_support::MakeTempDir();
    if (!c.privateFolder) std::filesystem::create_directory(folder + "/varnel");  // mode 0755
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    // The recorder belongs to the fixture and would still hold the messages of the previous case.
    prompts.messages.clear();
    LoopbackPeer peer([&](CTcpSocket& s, LoopbackPeer& p) { p.received = p.ReadAll(s); });
    EXPECT_EQ(transfer.SendFile(ByAddress(peer.Port()), c.writer, directory, socket), 0);
    EXPECT_EQ(prompts.messages, c.messages);
    peer.Join();
    EXPECT_EQ(peer.received, "");
  }
}

TEST_F(ConfigTransferTest, RetrieveStoresTheLargestFileByteForByte) {
  std::string file;
  // Mixes LF, CR and the low byte of the position, so zeros and bytes above 0x7F occur too; a text
  // conversion or a stop at a zero byte would show.
  for (size_t i = 0; i < 65531; ++i) file.push_back(static_cast<char>(i % 7 == 0 ? '\n' : i % 11 == 0 ? '\r' : i));
  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) {
    char request[4];
    if (c.ReceiveExact(request, 4, 5000, &p.Stop()).Ok()) p.received.assign(request, 4);
    // 0xFFFF is 65535, the 65531 bytes of the file and the 4 of the header. The bytes after that
    // must not end up in the result.
    const std::string answer = Bytes({0x00, 0xA3, 0xFF, 0xFF}) + file + "trailing bytes are not read";
    c.Send(answer.data(), answer.size(), 5000, &p.Stop());
    p.ReadAll(c);
  });
  size_t lastDone = 0;
  bool monotonic = true;
  EXPECT_EQ(transfer.RetrieveFile(ByAddress(peer.Port()), received, directory, socket,
                                  [&](size_t done, size_t total) {
                                    // The total has to be right from the first report, and the
                                    // count may never go back.
                                    monotonic = monotonic && done >= lastDone && total == 65531;
                                    lastDone = done;
                                  }),
            1);
  EXPECT_TRUE(prompts.messages.empty());
  // The request is a header alone, so its length is 4.
  EXPECT_EQ(peer.received, Bytes({0x00, 0xA2, 0x00, 0x04}));
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(lastDone, 65531u);
  // Compared as a plain condition, so a failure does not print both 65531-byte strings.
  EXPECT_TRUE(received == file);
  EXPECT_THAT(PrivateFolderEntries(), ::testing::IsEmpty());  // the receive file is gone
}

TEST_F(ConfigTransferTest, RetrieveWithoutAPrivateFolderAsksNothing) {
  std::filesystem::create_directory(runtime + "/varnel");  // mode 0755: open to others
  // Records whatever arrives, to show that the folder is checked before a request goes out.
  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) { p.received = p.ReadAll(c); });
  EXPECT_EQ(transfer.RetrieveFile(ByAddress(peer.Port()), received, directory, socket), 0);
  EXPECT_THAT(prompts.messages, ElementsAre("ERROR: Could not open file (no private folder: it must be this "
                                            "user's own folder, mode 0700)"));
  EXPECT_THAT(PrivateFolderEntries(), ::testing::IsEmpty());
  peer.Join();
  EXPECT_EQ(peer.received, "");  // nothing was asked of the target
}

TEST_F(ConfigTransferTest, ConnectTimesOutWithAMessageNamingTheTarget) {
  // A listener with a full queue lets the next connection attempt hang.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 here, so the system picks one, which is read back below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(fd, 0), 0);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  const int port = ntohs(address.sin_port);
  CTcpSocket filler;
  // Takes up the queue, as nothing ever accepts it. It has to stay open until the transfer has
  // timed out, or the next attempt could get through.
  ASSERT_TRUE(filler.Connect("127.0.0.1", port, 1000, nullptr).Ok());

  // Only the connect time-out is shortened; the message must name these 300 ms.
  transfer.SetSettings({300, 1000, 1000});
  const auto start = steady_clock::now();
  EXPECT_EQ(transfer.SendFile(ByAddress(port), Writes("x"), directory, socket), 0);
  const auto took = steady_clock::now() - start;
  // The lower bound allows 10 ms for timer rounding; the upper one shows that the wait neither
  // repeats nor runs into the 1000 ms of the other settings.
  EXPECT_GE(took, milliseconds(290));
  EXPECT_LT(took, milliseconds(800));
  EXPECT_THAT(prompts.messages, ElementsAre("Timed out after 300 ms while connecting to the target at 127.0.0.1 port " +
                                                std::to_string(port),
                                            "Connection to Target over ethernet failed"));
  ::close(fd);
}

TEST_F(ConfigTransferTest, CancelStopsAWaitWithinAFewTenthsOfASecond) {
  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) { p.ReadAll(c); });  // never answers
  // The later waits are set to 10 seconds, so an early end can come only from the cancel.
  transfer.SetSettings({1000, 10000, 10000});
  CCancelFlag cancel;
  std::thread canceller([&] {
    std::this_thread::sleep_for(milliseconds(200));
    cancel.Cancel();
  });
  const auto start = steady_clock::now();
  EXPECT_EQ(transfer.RetrieveFile(ByAddress(peer.Port()), received, directory, socket, {}, &cancel), 0);
  // The cancel comes after about 200 ms, which leaves some 250 ms for the waiting call to notice
  // it.
  EXPECT_LT(steady_clock::now() - start, milliseconds(450));
  EXPECT_THAT(prompts.messages, ElementsAre("Cancelled while waiting for the target to answer the request"));
  // Has to happen before the flag goes out of scope, since the thread uses it. The checks above
  // are EXPECTs, which do not leave the test, so this line is reached even if they fail.
  canceller.join();
}

TEST_F(ConfigTransferTest, ByNameATargetNobodyAnnouncesIsNotFound) {
  CUdpSocket quiet;  // holds a loopback port nobody answers on
  ASSERT_TRUE(quiet.Open("127.0.0.1", 0));
  // Sends the search for devices to the loopback address, so the test does not depend on what is
  // on the real network.
  directory.UseBroadcastAddress("127.0.0.1");
  // Aims the search at the quiet port, where no announcement can come back, and keeps the wait
  // short.
  directory.SetRollCallSettings({quiet.LocalPort(), 200, 100});
  CTransferTarget target;
  target.name = "<none selected>";
  EXPECT_EQ(transfer.RetrieveFile(target, received, directory, socket), 0);
  // Retrieving adds a second, general message to the one about the device; sending, below, reports
  // the device alone.
  EXPECT_THAT(prompts.messages, ElementsAre("Device <none selected> not does not exist on network",
                                            "Error establishing connection to Target"));
  prompts.messages.clear();
  EXPECT_EQ(transfer.SendFile(target, Writes("x"), directory, socket), 0);
  EXPECT_THAT(prompts.messages, ElementsAre("Device <none selected> not does not exist on network"));
}

TEST_F(ConfigTransferTest, AHostNameIsLookedUpWithinTheConnectTimeOut) {
  constexpr int kConnectMs = 500;
  struct Case {
    const char* what;
    // Delay of the scripted lookup; 300 ms still fits into the 500 ms allowed for connecting.
    int answerAfterMs;
    bool known;
    int result;
    bool timesOut;
  } cases[] = {
      {"answers at once", 0, true, 1, false},
      {"answers after 300 ms", 300, true, 1, false},
      {"does not know the name", 0, false, 0, false},
      {"never answers", CScriptedHostLookup::kNever, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    auto lookup = std::make_shared<CScriptedHostLookup>(c.answerAfterMs, c.known);
    ScopedHostLookup scopedLookup(lookup);
    LoopbackPeer peer([&](CTcpSocket& s, LoopbackPeer& p) {
      // The 4 header bytes and the single x of the file.
      char message[5];
      if (s.ReceiveExact(message, sizeof message, 5000, &p.Stop()).Ok()) s.Send("\0\0\0\0", 4, 5000, &p.Stop());
      p.ReadAll(s);
    });
    CTransferTarget target = ByAddress(peer.Port());
    // A name in place of the address, so the transfer has to ask the scripted lookup before it can
    // connect.
    target.host = "panel.test";
    transfer.SetSettings({kConnectMs, 1000, 1000});
    const auto start = steady_clock::now();
    EXPECT_EQ(transfer.SendFile(target, Writes("x"), directory, socket), c.result);
    const auto took = steady_clock::now() - start;
    lookup->Release();
    EXPECT_EQ(lookup->Asked(), "panel.test");
    // The lookup uses up the connect time and is not added to it: even when no answer comes,
    // everything ends within 550 ms.
    EXPECT_LE(took, milliseconds(kConnectMs + kConnectMs / 10));
    if (c.timesOut) {
      EXPECT_GE(took, milliseconds(kConnectMs));
      EXPECT_THAT(prompts.messages,
                  ElementsAre("Timed out after 500 ms while connecting to the target at panel.test port " +
                                  std::to_string(peer.Port()),
                              "Connection to Target over ethernet failed"));
    } else if (c.result == 0) {
      // An unknown name fails at once and gives only the general message; the time-out message is
      // for a lookup that never answers.
      EXPECT_THAT(prompts.messages, ElementsAre("Connection to Target over ethernet failed"));
    } else {
      EXPECT_THAT(prompts.messages, ::testing::IsEmpty());
    }
  }
}

TEST_F(ConfigTransferTest, AddressingModeAndTargetSocketCopies) {
  // 1 is addressing by name, which is also the starting mode, and 2 is addressing by address.
  EXPECT_EQ(transfer.TargetAddressingMode(), 1);
  transfer.UseTargetAddress();
  EXPECT_EQ(transfer.TargetAddressingMode(), 2);
  transfer.UseTargetName();
  EXPECT_EQ(transfer.TargetAddressingMode(), 1);

  LoopbackPeer peer([&](CTcpSocket& c, LoopbackPeer& p) { p.ReadAll(c); });
  socket.SetHostAddress("127.0.0.1");
  socket.SetHostPort(peer.Port());
  ASSERT_EQ(socket.ConnectToTarget(1000, nullptr), 1);
  CTargetSocket copy = socket;  // the address, not the connection
  EXPECT_EQ(copy.HostAddress(), "127.0.0.1");
  EXPECT_EQ(copy.HostPort(), peer.Port());
  EXPECT_FALSE(copy.Connection().IsOpen());
  // Making the copy must not close or take over the connection of the original.
  EXPECT_TRUE(socket.Connection().IsOpen());
  socket.Close();
  // Beyond 65535, the highest port, so connecting must fail rather than use a cut-off number.
  socket.SetHostPort(70000);
  EXPECT_EQ(socket.ConnectToTarget(1000, nullptr), 0);
}

}  // namespace
