// SPDX-License-Identifier: GPL-3.0-or-later
// Sending and retrieving configurations against simulated panels on
// loopback, through the core as the GUI runs it and through varnelctl.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing::ElementsAre;

// Moves whole configuration files to and from a simulated panel and compares them byte for byte,
// first through SendConfiguration and RetrieveConfiguration, then through varnelctl. The fixture
// isolates configuration and runtime folders, records prompts instead of showing them, and sets
// short time-outs, so a test can check the exact messages and how soon a fault ends. A target is
// reached either by address and TCP port or by a name that a roll call resolves. The usual order
// is to start the simulator, make the document, choose the target, transfer, and then check
// result, messages and leftover files.
constexpr int kShortTimeoutMs = 700;

// The order of the members matters: they are destroyed in reverse, so scoped goes before the
// prompts object it was given.
struct TransferTest : ::testing::Test {
  std::string folder;
  std::string runtime;
  CRecordingPrompts prompts;
  std::unique_ptr<ScopedPrompts> scoped;
  CConfigTransfer transfer;
  CDeviceDirectory directory;
  CTargetSocket socket;
  int udpPort = test_programs::FreeUdpPort();

  // The fixed SOURCE_DATE_EPOCH lets a configuration built twice, at different moments, come out
  // with the same bytes, which the comparisons below depend on. The prompts are installed before a
  // test makes its first document, so messages from that are recorded too.
  void SetUp() override {
    test_support::IsolateConfig();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    folder = test_support::MakeTempDir();
    // The send and receive files of this test process, in a private folder.
    runtime = test_support::IsolateRuntime();
    scoped = std::make_unique<ScopedPrompts>(prompts);
    // The last two values are the 700 ms that appear in the expected "Timed out after 700 ms"
    // messages. Changing the constant means changing those texts.
    transfer.SetSettings({1000, kShortTimeoutMs, kShortTimeoutMs});
    directory.UseBroadcastAddress("127.255.255.255");
    directory.SetRollCallSettings({udpPort, 3000, 300});
  }

  // Forgets messages recorded so far, so a test that expects an empty list sees only what the
  // transfer reports. Call it before the transfer, or the transfer's messages are lost.
  std::unique_ptr<CVarnelDoc> NewDoc() {
    auto doc = test_support::NewDocument();
    prompts.messages.clear();
    return doc;
  }

  // A configuration file as a panel would hold it.
  std::string ServedFile() {
    auto doc = NewDoc();
    doc->m_flashVersion.SetSystemName("Served Panel");
    doc->m_flashVersion.SetCustomerName("Channel 9");
    return doc->BuildConfigText();
  }

  // Makes the transfer go straight to the simulator without a roll call. The callers start the
  // simulator first, because its TCP port is read here.
  void Address(CVarnelDoc& doc, const test_programs::Sim& sim) {
    doc.m_targetAddress = "127.0.0.1";
    doc.m_targetPort = sim.TcpPort();
    transfer.UseTargetAddress();
  }

  // Gives the simulator the port the directory calls, so that a lookup by name can find it.
  std::vector<std::string> SimOptions(std::vector<std::string> more) {
    more.insert(more.end(), {"--udp-port", std::to_string(udpPort)});
    return more;
  }

  // What the transfers left in this test's private folder.
  std::vector<std::string> PrivateFolderEntries() const { return test_support::FolderEntries(runtime + "/varnel"); }

  // Gives varnelctl the same private runtime folder and the same fixed time as this process, so
  // files from separate runs of the program can be compared byte for byte.
  std::vector<std::string> CliEnv() { return {"XDG_RUNTIME_DIR=" + runtime, "SOURCE_DATE_EPOCH=1700000000"}; }
};

TEST_F(TransferTest, SendByNameStoresExactlyTheFileWritten) {
  const std::string stored = folder + "/stored.conf";
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(SimOptions({"--name", "Studio 4", "--store", stored})));
  auto doc = NewDoc();
  // The document's system name is what the lookup uses once the transfer is set to go by name, so
  // it has to equal the simulator's name.
  doc->m_flashVersion.SetSystemName("Studio 4");
  transfer.UseTargetName();
  std::vector<std::pair<size_t, size_t>> progress;
  EXPECT_EQ(SendConfiguration(transfer, *doc, directory, socket,
                              [&](size_t done, size_t total) { progress.emplace_back(done, total); }),
            1);
  // The message is only read when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0];
  const std::string sent = test_support::ReadFile(stored);
  // The document is built a second time here and must equal what the panel stored from the first.
  EXPECT_EQ(sent, doc->BuildConfigText());
  EXPECT_THAT(PrivateFolderEntries(), ::testing::IsEmpty());  // the send file is gone
  ASSERT_FALSE(progress.empty());
  // The last report has to say that all bytes are done, with the file's size as the total.
  EXPECT_EQ(progress.back(), std::make_pair(sent.size(), sent.size()));
}

TEST_F(TransferTest, RetrievalLoadsTheSimulatorsFileIntoTheDocument) {
  const std::string served = folder + "/served.conf";
  test_support::WriteFile(served, ServedFile());
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(SimOptions({"--serve", served})));
  auto doc = NewDoc();
  Address(*doc, sim);
  std::string received;
  // Success is 1. The text arrives in received, and the document takes it only when ReadConfigText
  // is called below.
  ASSERT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 1);
  EXPECT_EQ(received, test_support::ReadFile(served));        // byte for byte
  EXPECT_THAT(PrivateFolderEntries(), ::testing::IsEmpty());  // the receive file is gone
  EXPECT_EQ(doc->ReadConfigText(received), 1);                // as the main frame reads it
  EXPECT_EQ(doc->TargetName(), "Served Panel");
  EXPECT_EQ(doc->m_flashVersion.GetCustomerName(), "Channel 9");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TransferTest, RetrievalFaultsEndWithTheirMessageAndLeaveTheDocument) {
  const std::string served = folder + "/served.conf";
  const std::string file = ServedFile();
  test_support::WriteFile(served, file);
  const std::string n = std::to_string(file.size());
  // Pairs a simulator fault with the exact messages expected, in order. The sizes in the texts are
  // computed from the served file: when the target closes early, all but one byte have arrived, so
  // a file of 5000 bytes would give "4999 of 5000".
  struct Case {
    std::vector<std::string> fault;
    std::vector<std::string> messages;
  } cases[] = {
      {{"--fault", "refuse"}, {}},  // a refused retrieval has only the caller's message
      {{"--fault", "close-early"},
       {"The target closed the connection after " + std::to_string(file.size() - 1) + " of " + n +
        " bytes of the configuration file"}},
      {{"--fault", "wrong-opcode"}, {"Expected Data transfer Opcode a3.  Received a4"}},
      {{"--fault", "stall"}, {"Timed out after 700 ms while waiting for the target to answer the request"}},
      {{"--fault", "oversize"},
       {"Timed out after 700 ms while receiving the configuration file from the target (" + n + " of 65531 bytes)"}},
      {{"--fault", "length-zero"},
       {"The target announced a message length of 0 bytes, less than the 4 bytes of its header"}},
      {{"--fault", "close-after=2"}, {"Error: Did not understand the receive data opcode from the target"}},
  };
  for (const Case& c : cases) {
    // The last option names the fault, so a failing check says which case it belongs to.
    SCOPED_TRACE(c.fault.back());
    // Each case has its own simulator, since the fault is chosen at its start.
    test_programs::Sim sim;
    std::vector<std::string> options = c.fault;
    options.insert(options.end(), {"--serve", served});
    ASSERT_TRUE(sim.Start(SimOptions(options)));
    auto doc = NewDoc();
    Address(*doc, sim);
    // Taken after the address is set, so the comparison at the end finds only changes made by the
    // retrieval.
    const std::string before = doc->SaveToBytes();
    const auto start = steady_clock::now();
    std::string received;
    const int result = RetrieveConfiguration(transfer, *doc, received, directory, socket);
    // A fault must end within 1700 ms: one time-out of 700 ms and a second to spare. This would
    // catch a transfer that waits for several time-outs in a row.
    EXPECT_LT(steady_clock::now() - start, milliseconds(kShortTimeoutMs + 1000));
    EXPECT_EQ(result, 0);
    // Follows the caller's rule that the text is read only after a success. If a fault were
    // reported as success, the document would change and the comparison below would show it too.
    if (result) doc->ReadConfigText(received);
    EXPECT_EQ(received, "");
    EXPECT_EQ(prompts.messages, c.messages);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents.
    EXPECT_TRUE(doc->SaveToBytes() == before);
    prompts.messages.clear();
  }
}

TEST_F(TransferTest, SendFaultsEndWithTheirMessage) {
  // Unlike a retrieval, a refused send has a message of its own. Several status flags are joined
  // in one message, each text followed by a space, so the space at the end belongs to the expected
  // string.
  struct Case {
    std::vector<std::string> fault;
    int result;
    std::vector<std::string> messages;
  } cases[] = {
      {{"--fault", "refuse"}, 0, {"Connection to Target over ethernet failed"}},
      {{"--fault", "close-early"}, 0, {"Error receiving operation status block"}},
      {{"--fault", "close-after=2"}, 0, {"Error receiving operation status block"}},
      {{"--fault", "stall"},
       0,
       {"Timed out after 700 ms while waiting for the operation status block from the target"}},
      {{"--fault", "status"}, 0, {"Errors occurred on Target side: Socket Open error File Open Error "}},
      {{"--fault", "status=00FF0000"}, 1, {}},  // no flag among the low bits
      {{"--fault", "endless"}, 1, {}},          // whatever follows the status block is not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault.back());
    test_programs::Sim sim;
    ASSERT_TRUE(sim.Start(SimOptions(c.fault)));
    auto doc = NewDoc();
    Address(*doc, sim);
    const auto start = steady_clock::now();
    // No progress function is passed, so these cases also run the send without one.
    EXPECT_EQ(SendConfiguration(transfer, *doc, directory, socket), c.result);
    EXPECT_LT(steady_clock::now() - start, milliseconds(kShortTimeoutMs + 1000));
    EXPECT_EQ(prompts.messages, c.messages);
    prompts.messages.clear();
  }
}

TEST_F(TransferTest, AnEndlessStreamIsReadNoFurtherThanTheFile) {
  const std::string served = folder + "/served.conf";
  test_support::WriteFile(served, ServedFile());
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(SimOptions({"--serve", served, "--fault", "endless"})));
  auto doc = NewDoc();
  Address(*doc, sim);
  std::string received;
  // The stream goes on after the file, so success and equal bytes show that the announced length
  // ends the reading.
  EXPECT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 1);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(received == test_support::ReadFile(served));
}

TEST_F(TransferTest, ASlowButSteadyTargetIsNotCutOff) {
  // One byte a second for four bytes: longer than the time-out in all, but
  // never that long without progress.
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(SimOptions({"--fault", "slow"})));
  auto doc = NewDoc();
  Address(*doc, sim);
  // The gaps between bytes are about 1000 ms, so the fixture's 700 ms would end the transfer. 1500
  // ms lets each gap pass and is still less than the four seconds it takes in all.
  transfer.SetSettings({1000, 1500, 1500});
  std::string received = "left from before";
  EXPECT_EQ(RetrieveConfiguration(transfer, *doc, received, directory, socket), 1);
  EXPECT_TRUE(prompts.messages.empty());
  // The simulator was given no file to serve, so a successful retrieval is empty, and it must
  // replace the old text instead of adding to it.
  EXPECT_EQ(received, "");
}

TEST_F(TransferTest, CliSendStoresTheExportedFileByteForByte) {
  const std::string docPath = folder + "/panel.vnl";
  const std::string exported = folder + "/exported.conf";
  const std::string stored = folder + "/stored.conf";
  // The document is made and exported by the program itself, so the panel's copy is compared with
  // what a user would get from an export.
  ASSERT_EQ(test_programs::RunProgram({"varnelctl", "new", docPath}, CliEnv()).exitCode, 0);
  ASSERT_EQ(test_programs::RunProgram({"varnelctl", "export", docPath, exported}, CliEnv()).exitCode, 0);
  test_programs::Sim sim;
  ASSERT_TRUE(sim.Start(SimOptions({"--name", "Studio 4", "--store", stored})));

  auto r = test_programs::RunProgram(
      {"varnelctl", "send", docPath, "--host", "127.0.0.1", "--port", std::to_string(sim.TcpPort())}, CliEnv());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(test_support::ReadFile(stored) == test_support::ReadFile(exported));

  // Without this the second comparison could pass on the file left by the first send.
  std::filesystem::remove(stored);
  // The same document goes out again, now found by name. The TCP port is not given and has to come
  // from the panel's answer to the roll call.
  r = test_programs::RunProgram({"varnelctl", "send", docPath, "--name", "Studio 4", "--broadcast", "127.255.255.255",
                                 "--udp-port", std::to_string(udpPort)},
                                CliEnv());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(test_support::ReadFile(stored) == test_support::ReadFile(exported));
}

TEST_F(TransferTest, CliRetrieveWritesTheFileOnlyWhenItCameWhole) {
  const std::string served = folder + "/served.conf";
  const std::string conf = folder + "/fetched.conf";
  test_support::WriteFile(served, ServedFile());
  // Both simulators answer on the same UDP port, so the retrieval by name has to pick the right
  // one of two.
  test_programs::Sim good, bad;
  ASSERT_TRUE(good.Start(SimOptions({"--name", "Good", "--serve", served})));
  ASSERT_TRUE(bad.Start(SimOptions({"--name", "Bad", "--serve", served, "--fault", "wrong-opcode"})));

  auto r = test_programs::RunProgram(
      {"varnelctl", "retrieve", conf, "--name", "Good", "--udp-port", std::to_string(udpPort)}, CliEnv());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(test_support::ReadFile(conf), test_support::ReadFile(served));

  const std::string other = folder + "/other.conf";
  // This one goes straight to the faulty panel by address and port.
  r = test_programs::RunProgram(
      {"varnelctl", "retrieve", other, "--host", "127.0.0.1", "--port", std::to_string(bad.TcpPort())}, CliEnv());
  EXPECT_EQ(r.exitCode, 1);
  // The cause comes first and the command's own message last, and the whole error output is
  // compared.
  EXPECT_EQ(r.err, "Expected Data transfer Opcode a3.  Received a4\nError fetching configuration file from target\n");
  // The output file must not even be created when the transfer fails.
  EXPECT_FALSE(std::filesystem::exists(other));

  r = test_programs::RunProgram(
      {"varnelctl", "retrieve", other, "--name", "Nobody", "--udp-port", std::to_string(udpPort)}, CliEnv());
  EXPECT_EQ(r.exitCode, 1);
  // An unknown name gives three lines, one from each level: the lookup, the connection and the
  // command.
  EXPECT_EQ(r.err,
            "Device Nobody not does not exist on network\nError establishing connection to Target\n"
            "Error fetching configuration file from target\n");
}

TEST_F(TransferTest, CliSendFailureAndUsage) {
  const std::string docPath = folder + "/panel.vnl";
  ASSERT_EQ(test_programs::RunProgram({"varnelctl", "new", docPath}, CliEnv()).exitCode, 0);
  test_programs::Sim sim;
  // The stderr check below expects this status value to be reported as a flash read error.
  ASSERT_TRUE(sim.Start(SimOptions({"--fault", "status=80000000"})));
  const std::string port = std::to_string(sim.TcpPort());
  auto r = test_programs::RunProgram({"varnelctl", "send", docPath, "--host", "127.0.0.1", "--port", port}, CliEnv());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Errors occurred on Target side: Flash Read Error \nError Sending configuration file to target\n");

  // A panel that resets the connection instead of answering: only the
  // caller's message.
  test_programs::Sim resetting;
  ASSERT_TRUE(resetting.Start(SimOptions({"--fault", "reset"})));
  r = test_programs::RunProgram(
      {"varnelctl", "send", docPath, "--host", "127.0.0.1", "--port", std::to_string(resetting.TcpPort())}, CliEnv());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Error Sending configuration file to target\n");

  // Usage errors give 2, where a failed transfer gives 1. The first simulator still runs and its
  // port is valid, so the case with both a name and a port is refused for its arguments. 70000 is
  // above 65535, the highest TCP port, and the last case names no output file.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"varnelctl", "send", docPath, "--host", "127.0.0.1", "--jobs", "0"},
           {"varnelctl", "send", docPath},
           {"varnelctl", "send", docPath, "--name", "A", "--port", port},
           {"varnelctl", "retrieve", "out.conf", "--host", "127.0.0.1", "--port", "70000"},
           {"varnelctl", "retrieve", "--host", "127.0.0.1"},
       }) {
    EXPECT_EQ(test_programs::RunProgram(args, CliEnv()).exitCode, 2) << args[1] << " " << args.back();
  }
}

}  // namespace
