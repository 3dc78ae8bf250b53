// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/panel_sim.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/file_io.h"
#include "sim/sim_roll_call.h"

namespace {
using std::chrono::milliseconds;

// Plays one simulated panel. Open loads the file to serve and binds the sockets, then Run starts
// the threads and waits on the shared stop flag, so Open has to come first. One thread per UDP
// socket answers roll calls for this panel and its room members. The workers accept TCP
// connections and read four-byte headers: a file request is answered by FileAnswer, a sent file is
// kept by TakeFile. Both replies leave through SendAnswer, whose result decides whether the
// connection goes on.
constexpr int kIdleMs = 30000;  // a connection that says nothing for this long is closed
constexpr int kSendTimeoutMs = 10000;
constexpr int kWorkers = 4;  // connections served at once; more wait in the listen queue
// 65535 less 4: the 16-bit length on the wire counts the four header bytes too, so a longer file
// would make the sum in FileAnswer wrap.
constexpr size_t kMaxFile = 65531;
constexpr uint16_t kSendFile = 0x00A1;
constexpr uint16_t kRequestFile = 0x00A2;
constexpr uint16_t kFile = 0x00A3;

// Big-endian, as Put16 writes it: bytes 00 A2 give 0x00A2. The caller guarantees two readable
// bytes.
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// What a panel that garbles its store keeps: the customer name gains a
// prefix (a difference any comparison names), or, in a file without one,
// the last byte changes.
void Mangle(std::vector<uint8_t>& file) {
  // The field's own line, not a comment line that names it.
  static constexpr std::string_view kField = "\nCUSTOMER_NAME";
  static constexpr std::string_view kPrefix = "MANGLED ";
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  const size_t field = text.find(kField);
  // "\nCUSTOMER_NAME@Acme" becomes "\nCUSTOMER_NAME@MANGLED Acme". With the field but no '@' after
  // it, value is npos and the last byte changes instead.
  const size_t value = field == std::string_view::npos ? field : text.find('@', field);
  if (value != std::string_view::npos) {
    file.insert(file.begin() + static_cast<ptrdiff_t>(value + 1), kPrefix.begin(), kPrefix.end());
    // The prefix can push a nearly full file past the limit; cutting the tail keeps its length
    // sendable.
    if (file.size() > kMaxFile) file.resize(kMaxFile);
  } else if (!file.empty()) {
    // Flipping the lowest bit always gives a different byte, 0x41 to 0x40 for example, and keeps
    // the size. An empty file stays as it is.
    file.back() ^= 0x01;
  }
}

bool IsLoopback(const std::string& address) { return address.rfind("127.", 0) == 0; }

// Sleeps up to `ms`, waking early when the sim stops.
void Nap(int ms, const CCancelFlag& stop) {
  const auto end = std::chrono::steady_clock::now() + milliseconds(ms);
  while (!stop.IsCancelled() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(20));
  }
}
}  // namespace

CPanelSim::CPanelSim(CSimOptions options, CCancelFlag& stop) : m_options(std::move(options)), m_stop(stop) {}

// Sets the caller's flag, not a private one, so destroying this sim also stops whatever else
// shares that flag.
CPanelSim::~CPanelSim() { m_stop.Cancel(); }

void CPanelSim::Log(const std::string& text) {
  if (m_options.verbose) std::fprintf(stderr, "varnel-panel-sim: %s\n", text.c_str());
}

bool CPanelSim::OpenRollCallSockets(std::string& error) {
  CUdpSocket udp;
  if (!udp.Open(m_options.bindAddress, m_options.udpPort, true)) {
    error = "cannot bind UDP " + m_options.bindAddress + ":" + std::to_string(m_options.udpPort) + ": " +
            SocketErrorText(udp.LastError());
    return false;
  }
  // The broadcast socket below binds this port rather than the option, so both sockets listen on
  // the same one even when the option is 0.
  m_udpPort = udp.LocalPort();
  m_udpSockets.push_back(std::move(udp));

  // A socket bound to one address does not see broadcasts; take the roll
  // call on the broadcast address too (on loopback: 127.255.255.255).
  std::string broadcast = m_options.broadcastBind;
  if (broadcast.empty() && IsLoopback(m_options.bindAddress)) broadcast = "127.255.255.255";
  if (!broadcast.empty() && broadcast != "none" && m_options.bindAddress != "0.0.0.0") {
    CUdpSocket extra;
    if (!extra.Open(broadcast, m_udpPort, true)) {
      error =
          "cannot bind UDP " + broadcast + ":" + std::to_string(m_udpPort) + ": " + SocketErrorText(extra.LastError());
      return false;
    }
    m_udpSockets.push_back(std::move(extra));
  }

  return true;
}

bool CPanelSim::Open(std::string& error) {
  if (!m_options.servePath.empty()) {
    const auto served = ReadWholeFile(m_options.servePath);
    if (!served) {
      error = "cannot read " + m_options.servePath;
      return false;
    }
    m_file.assign(served->begin(), served->begin() + static_cast<ptrdiff_t>(std::min(served->size(), kMaxFile)));
  }

  if (m_options.answersRollCall && !OpenRollCallSockets(error)) return false;

  // With refuse the port is still bound, so there is a number to announce, but Run starts no
  // workers to accept on it.
  if (!m_listener.Open(m_options.bindAddress, m_options.tcpPort, !m_options.refuse)) {
    error = "cannot bind TCP " + m_options.bindAddress + ":" + std::to_string(m_options.tcpPort) + ": " +
            SocketErrorText(m_listener.LastError());
    return false;
  }
  m_tcpPort = m_listener.LocalPort();
  return true;
}

void CPanelSim::Run() {
  std::vector<std::thread> threads;
  // Each thread keeps a reference to its element, so m_udpSockets must not grow or shrink until
  // the join below.
  for (CUdpSocket& socket : m_udpSockets) threads.emplace_back([this, &socket] { AnswerRollCalls(socket); });
  if (!m_options.refuse) {
    for (int i = 0; i < kWorkers; ++i) threads.emplace_back([this] { AcceptConnections(); });
  }

  const auto start = std::chrono::steady_clock::now();
  while (!m_stop.IsCancelled()) {
    std::this_thread::sleep_for(milliseconds(50));
    if (m_options.exitAfterSeconds > 0 &&
        std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(m_options.exitAfterSeconds)) {
      Log("exit-after reached");
      m_stop.Cancel();
    }
  }
  for (std::thread& t : threads) t.join();
}

void CPanelSim::AnswerRollCalls(CUdpSocket& socket) {
  uint8_t request[1500];
  while (!m_stop.IsCancelled()) {
    std::string sender;
    int senderPort = 0;
    const SocketResult r =
        socket.ReceiveFrom(request, sizeof request, SocketClock::time_point::max(), &m_stop, &sender, &senderPort);
    if (r.status == SocketStatus::Cancelled) return;
    if (!r.Ok() || !sim_roll_call::IsRequest(request, r.bytes)) continue;
    Log("roll call from " + sender + ":" + std::to_string(senderPort));

    for (const CPanelSim* device : Room()) {
      for (const std::vector<uint8_t>& answer : device->RollCallAnswers()) {
        // Checked before each send, so a stop is noticed in the middle of a large flood or room.
        if (m_stop.IsCancelled()) return;
        socket.SendTo(sender, senderPort, answer.data(), answer.size());
      }
    }
  }
}

std::vector<const CPanelSim*> CPanelSim::Room() const {
  std::vector<const CPanelSim*> room = {this};
  room.insert(room.end(), m_roomMembers.begin(), m_roomMembers.end());
  return room;
}

// Reads only the options and m_tcpPort, which lets another panel's roll call thread call it
// without a lock. This panel must have been opened first, or the port is still -1.
std::vector<std::vector<uint8_t>> CPanelSim::RollCallAnswers() const {
  std::vector<std::vector<uint8_t>> answers;
  if (m_options.silent) return answers;
  sim_roll_call::AnswerFields f;
  f.family = m_options.family;
  f.type = m_options.type;
  f.model = m_options.model;
  f.address = !m_options.announcedAddress.empty()  ? m_options.announcedAddress
              : m_options.bindAddress == "0.0.0.0" ? std::string("127.0.0.1")
                                                   : m_options.bindAddress;
  // The option is tested for presence, not value, so an announced port of 0 is sent as 0.
  f.port = m_options.announcedPort ? *m_options.announcedPort : static_cast<uint32_t>(m_tcpPort);
  const int count = m_options.flood > 0 ? m_options.flood : 1;
  for (int i = 0; i < count; ++i) {
    sim_roll_call::AnswerFields one = f;
    one.name = m_options.flood > 0 ? m_options.name + " " + std::to_string(i + 1) : m_options.name;
    std::vector<uint8_t> answer = sim_roll_call::BuildAnswer(one);
    // Cuts or pads with zeros: of a 146-byte answer, 100 keeps the first 100 bytes and 200 adds 54
    // zeros.
    if (m_options.answerLength) answer.resize(*m_options.answerLength, 0);
    answers.push_back(std::move(answer));
  }
  return answers;
}

void CPanelSim::AcceptConnections() {
  while (!m_stop.IsCancelled()) {
    CTcpSocket connection;
    const SocketResult r = m_listener.Accept(connection, SocketClock::time_point::max(), &m_stop);
    if (r.status == SocketStatus::Cancelled) return;
    if (r.Ok()) ServeConnection(std::move(connection));
  }
}

std::vector<uint8_t> CPanelSim::FileAnswer() {
  std::vector<uint8_t> file;
  {
    std::lock_guard<std::mutex> lock(m_fileMutex);
    // Copied under the lock, so a slow or stalled send does not block another connection from
    // storing a file.
    file = m_file;
  }
  const uint16_t opcode = m_options.wrongOpcode ? *m_options.wrongOpcode : kFile;
  // Taken before closeEarly drops a byte: a 10-byte file announces 14 but only 13 bytes go out,
  // header included.
  uint16_t length = static_cast<uint16_t>(file.size() + 4);
  if (m_options.closeEarly) {
    if (file.empty())
      length = 5;  // announces one byte, sends none
    else
      file.pop_back();
  }
  if (m_options.oversize) length = 0xFFFF;
  if (m_options.lengthZero) {
    length = 0;
    file.clear();
  }
  std::vector<uint8_t> out;
  out.reserve(file.size() + 4);
  Put16(out, opcode);
  Put16(out, length);
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

void CPanelSim::TakeFile(std::vector<uint8_t> file) {
  if (m_options.mangle) Mangle(file);
  {
    // The lock covers memory only; the disk write comes after it. A failed write is just logged,
    // and the file is still served from memory.
    std::lock_guard<std::mutex> lock(m_fileMutex);
    m_file = file;
  }
  Log("stored a file of " + std::to_string(file.size()) + " bytes");
  if (!m_options.storePath.empty()) {
    std::string why;
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    if (!AtomicWriteFile(m_options.storePath, bytes, &why)) Log("cannot store the file: " + why);
  }
}

void CPanelSim::HoldOpen(CTcpSocket& connection) {
  uint8_t scratch[4096];
  while (!m_stop.IsCancelled()) {
    const SocketResult r = connection.Receive(scratch, sizeof scratch, -1, &m_stop);
    if (!r.Ok()) return;
  }
}

// The order of the checks decides which fault wins when several are set: the delay comes first,
// then reset, then stall, and only then are bytes cut and sent. True means the connection can take
// another message.
bool CPanelSim::SendAnswer(CTcpSocket& connection, std::vector<uint8_t> bytes, bool holdAfter) {
  if (m_options.delayMs > 0) Nap(m_options.delayMs, m_stop);
  if (m_options.reset) {
    bytes.resize(std::min(bytes.size(), m_options.closeAfter.value_or(0)));
    if (!bytes.empty()) connection.Send(bytes.data(), bytes.size(), kSendTimeoutMs, &m_stop);
    Log("resetting after " + std::to_string(bytes.size()) + " bytes");
    connection.CloseWithReset();
    return false;
  }
  if (m_options.stall) {
    Log("stalling");
    HoldOpen(connection);
    return false;
  }
  bool closeAfter = false;
  // Strictly less: a limit of 4 or more leaves a four-byte status block whole and the connection
  // open.
  if (m_options.closeAfter && *m_options.closeAfter < bytes.size()) {
    bytes.resize(*m_options.closeAfter);
    closeAfter = true;
  }
  if (m_options.slow) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (!connection.Send(&bytes[i], 1, kSendTimeoutMs, &m_stop).Ok()) return false;
      // No wait follows the last byte, so a four-byte status block takes about three seconds.
      if (i + 1 < bytes.size()) Nap(1000, m_stop);
      if (m_stop.IsCancelled()) return false;
    }
  } else if (!connection.Send(bytes.data(), bytes.size(), kSendTimeoutMs, &m_stop).Ok()) {
    return false;
  }
  if (closeAfter) {
    Log("closing after " + std::to_string(bytes.size()) + " bytes");
    return false;
  }
  // The filler follows a complete answer and belongs to no message, so the connection cannot be
  // used again afterwards.
  if (m_options.endless) {
    const std::vector<uint8_t> filler(4096, '#');
    while (connection.Send(filler.data(), filler.size(), kSendTimeoutMs, &m_stop).Ok()) {
    }
    return false;
  }
  if (holdAfter) {
    HoldOpen(connection);
    return false;
  }
  return true;
}

void CPanelSim::ServeConnection(CTcpSocket connection) {
  Log("connection");
  for (;;) {
    uint8_t header[4];
    if (!connection.ReceiveExact(header, sizeof header, kIdleMs, &m_stop).Ok()) return;
    const uint16_t opcode = Read16(header);
    const uint16_t length = Read16(header + 2);
    if (opcode == kRequestFile) {
      Log("file requested");
      if (!SendAnswer(connection, FileAnswer(), m_options.oversize)) return;
      if (m_options.closeEarly) {
        Log("closing a byte short");
        return;
      }
    } else if (opcode == kSendFile && length >= 4) {
      // The check for at least 4 keeps this subtraction from going below zero. A length of exactly
      // 4 is an empty file, which replaces the stored one.
      std::vector<uint8_t> file(length - 4u);
      if (!connection.ReceiveExact(file.data(), file.size(), kIdleMs, &m_stop).Ok()) return;
      TakeFile(file);
      // The file is already stored here; only the peer's confirmation is left out.
      if (m_options.closeEarly) {
        Log("closing without a status block");
        return;
      }
      // Zero unless the status fault is set. 0x03000000 goes out as 03 00 00 00, highest byte
      // first.
      const uint32_t s = m_options.statusBlock.value_or(0);
      std::vector<uint8_t> status = {static_cast<uint8_t>(s >> 24), static_cast<uint8_t>(s >> 16),
                                     static_cast<uint8_t>(s >> 8), static_cast<uint8_t>(s)};
      if (!SendAnswer(connection, std::move(status), false)) return;
    } else {
      Log("unknown message " + std::to_string(opcode));
      return;
    }
  }
}
