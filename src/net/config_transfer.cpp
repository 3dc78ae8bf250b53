#include "net/config_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "net/device_directory.h"
#include "net/retrieve_answer.h"
#include "net/target_socket.h"
#include "net/transfer_message.h"
#include "platform/prompts.h"

namespace {
// The messages of the transfers.
constexpr const char* kDeviceNotFound = "Device %s not does not exist on network";
constexpr const char* kRetrieveNoConnection = "Error establishing connection to Target";
constexpr const char* kSendConnectionFailed = "Connection to Target over ethernet failed";
constexpr const char* kCannotOpenReceiveFile = "ERROR: Could not open file %s";
constexpr const char* kCannotWriteReceiveFile = "ERROR: Could not write file %s";
constexpr const char* kRequestNotSent = "Error Sending Data Request Opcode to Target";
constexpr const char* kHeaderNotUnderstood = "Error: Did not understand the receive data opcode from the target";
constexpr const char* kUnexpectedOpcode = "Expected Data transfer Opcode %x.  Received %x";
constexpr const char* kImpossibleLength =
    "The target announced a message length of %u bytes, less than the %u bytes of its header";
constexpr const char* kClosedEarly =
    "The target closed the connection after %zu of %zu bytes of the configuration file";
constexpr const char* kReceiveFailed = "Error receiving the configuration file from the target (%zu of %zu bytes): %s";
constexpr const char* kSendFileNotWritten = "Temporary configuration file could not be opened";
constexpr const char* kCannotOpenSendFile = "Could not open config file";
constexpr const char* kSendFileTooLarge =
    "The configuration file has %zu bytes; at most %zu bytes can be sent to the target. Nothing was sent.";
constexpr const char* kIncompleteSend =
    "Config file did not transfer properly: %d out of %d bytes transferred; Error = %x, Retry Count = %d";
constexpr const char* kNoStatusBlock = "Error receiving operation status block";
constexpr const char* kTimedOut = "Timed out after %s %s";
constexpr const char* kCancelled = "Cancelled %s";

// The steps a time-out or a cancel names.
constexpr const char* kStepRollCall = "while looking for the target on the network";
constexpr const char* kStepConnect = "while connecting to the target at %s port %d";
constexpr const char* kStepRequest = "while sending the request for the configuration file to the target";
constexpr const char* kStepAnswerHeader = "while waiting for the target to answer the request";
constexpr const char* kStepReceiveFile = "while receiving the configuration file from the target (%zu of %zu bytes)";
constexpr const char* kStepSendFile = "while sending the configuration file to the target (%zu of %zu bytes)";
constexpr const char* kStepStatusBlock = "while waiting for the operation status block from the target";

// The send attempts a byte has; no would-block retries are counted here,
// since the socket layer waits for room instead of retrying.
constexpr int kSendAttempts = 100;
constexpr size_t kChunkSize = 65536;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

void Tell(const std::string& text) { Prompts().Message(text); }

std::string DurationText(int ms) {
  if (ms % 1000 == 0) return Format("%d second%s", ms / 1000, ms == 1000 ? "" : "s");
  return Format("%d ms", ms);
}

bool IsTimeOutOrCancel(SocketStatus status) {
  return status == SocketStatus::TimedOut || status == SocketStatus::Cancelled;
}

// The message for a step that timed out or was cancelled.
void TellStopped(SocketStatus status, int timeoutMs, const std::string& step) {
  if (status == SocketStatus::Cancelled) {
    Tell(Format(kCancelled, step.c_str()));
  } else {
    Tell(Format(kTimedOut, DurationText(timeoutMs).c_str(), step.c_str()));
  }
}

// The receive file is opened before anything is asked of the target, is
// never reached through a symbolic link and is readable by its owner only.
// Each retrieval makes a new file: the previous one is removed (only a
// plain file; anything else in its place makes the open fail), which also
// spares the file system the flush that rewriting a truncated file costs.
class CReceiveFile {
 public:
  explicit CReceiveFile(const std::string& path) : m_fd(path.empty() ? -1 : Create(path)) {}
  ~CReceiveFile() { Close(); }
  CReceiveFile(const CReceiveFile&) = delete;
  CReceiveFile& operator=(const CReceiveFile&) = delete;

  static int Create(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  }

  bool IsOpen() const { return m_fd >= 0; }
  bool Write(const uint8_t* data, size_t size) {
    while (size > 0) {
      const ssize_t n = ::write(m_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }
  bool Close() {
    if (m_fd < 0) return true;
    const bool ok = ::close(m_fd) == 0;
    m_fd = -1;
    return ok;
  }

 private:
  int m_fd;
};

enum class SendFileRead { Ok, CannotOpen, TooLarge };

// Reads the send file whole; it is never reached through a symbolic link.
SendFileRead ReadSendFile(const std::string& path, std::vector<uint8_t>& bytes, size_t& size) {
  bytes.clear();
  size = 0;
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return SendFileRead::CannotOpen;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return SendFileRead::CannotOpen;
  }
  if (st.st_size > static_cast<off_t>(transfer_message::kMaxFileSize)) {
    ::close(fd);
    size = static_cast<size_t>(st.st_size);
    return SendFileRead::TooLarge;
  }
  // One byte more than the limit shows a file that grew since fstat.
  bytes.resize(transfer_message::kMaxFileSize + 1);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return SendFileRead::CannotOpen;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  size = done;
  if (done > transfer_message::kMaxFileSize) return SendFileRead::TooLarge;
  bytes.resize(done);
  return SendFileRead::Ok;
}
}  // namespace

bool CConfigTransfer::ConnectTo(const CTransferTarget& target, Direction direction, CDeviceDirectory& directory,
                                CTargetSocket& socket, const CCancelFlag* cancel) {
  std::string host = target.host;
  int32_t port = target.port;
  if (target.mode != kAddressByIp) {
    directory.RollCall(cancel);
    if (IsCancelled(cancel)) {
      TellStopped(SocketStatus::Cancelled, 0, kStepRollCall);
      return false;
    }
    const int index = directory.FindDevice(target.name);
    if (index < 0) {
      Tell(Format(kDeviceNotFound, target.name.c_str()));
      if (direction == Direction::Retrieve) Tell(kRetrieveNoConnection);
      return false;
    }
    host = directory.DeviceAddress(index);
    port = directory.DevicePort(index);
  }

  socket.SetHostAddress(host);
  socket.SetHostPort(port);
  if (socket.ConnectToTarget(m_settings.connectTimeoutMs, cancel)) return true;
  socket.Close();
  const SocketStatus status = socket.LastConnectResult().status;
  if (IsTimeOutOrCancel(status)) {
    TellStopped(status, m_settings.connectTimeoutMs, Format(kStepConnect, host.c_str(), port));
  }
  // A refused retrieval has no message of its own: the caller's follows.
  if (direction == Direction::Send) Tell(kSendConnectionFailed);
  return false;
}

int CConfigTransfer::RetrieveFile(const CTransferTarget& target, const std::string& receiveFilePath,
                                  CDeviceDirectory& directory, CTargetSocket& socket, const TransferProgress& progress,
                                  const CCancelFlag* cancel) {
  if (!ConnectTo(target, Direction::Retrieve, directory, socket, cancel)) return 0;
  CTcpSocket& connection = socket.Connection();

  CReceiveFile file(receiveFilePath);
  if (!file.IsOpen()) {
    Tell(Format(kCannotOpenReceiveFile, receiveFilePath.c_str()));
    socket.Close();
    return 0;
  }

  const auto request = transfer_message::BuildHeader(transfer_message::kRequestFileOpcode,
                                                     static_cast<uint16_t>(transfer_message::kHeaderSize));
  const SocketResult sent = connection.Send(request.data(), request.size(), m_settings.sendTimeoutMs, cancel);
  if (!sent.Ok()) {
    if (IsTimeOutOrCancel(sent.status)) {
      TellStopped(sent.status, m_settings.sendTimeoutMs, kStepRequest);
    } else {
      Tell(kRequestNotSent);
    }
    socket.Close();
    return 0;
  }

  // The answer is read no further than it announces itself, and never more
  // than one buffer at a time, whatever the target sends.
  CRetrieveAnswer answer;
  std::vector<uint8_t> buffer(kChunkSize);
  bool ok = false;
  for (;;) {
    const size_t want = std::min(answer.BytesWanted(), buffer.size());
    const SocketResult got = connection.Receive(buffer.data(), want, m_settings.receiveTimeoutMs, cancel);
    if (!got.Ok()) {
      const bool inHeader = answer.GetState() == CRetrieveAnswer::State::ReadingHeader;
      const size_t done = answer.BodyReceived();
      const size_t total = answer.BodySize();
      if (IsTimeOutOrCancel(got.status)) {
        TellStopped(got.status, m_settings.receiveTimeoutMs,
                    inHeader ? std::string(kStepAnswerHeader) : Format(kStepReceiveFile, done, total));
      } else if (inHeader) {
        Tell(kHeaderNotUnderstood);
      } else if (got.status == SocketStatus::Closed) {
        Tell(Format(kClosedEarly, done, total));
      } else {
        Tell(Format(kReceiveFailed, done, total, SocketErrorText(got.error).c_str()));
      }
      break;
    }
    const CRetrieveAnswer::Piece piece = answer.Feed(buffer.data(), got.bytes);
    if (piece.bodySize > 0) {
      if (!file.Write(piece.body, piece.bodySize)) {
        Tell(Format(kCannotWriteReceiveFile, receiveFilePath.c_str()));
        break;
      }
      if (progress) progress(answer.BodyReceived(), answer.BodySize());
    }
    if (answer.GetState() == CRetrieveAnswer::State::WrongOpcode) {
      Tell(Format(kUnexpectedOpcode, static_cast<unsigned>(transfer_message::kFileOpcode),
                  static_cast<unsigned>(answer.Opcode())));
      break;
    }
    if (answer.GetState() == CRetrieveAnswer::State::BadLength) {
      Tell(Format(kImpossibleLength, static_cast<unsigned>(answer.Length()),
                  static_cast<unsigned>(transfer_message::kHeaderSize)));
      break;
    }
    if (answer.GetState() == CRetrieveAnswer::State::Complete) {
      if (progress && answer.BodySize() == 0) progress(0, 0);
      ok = true;
      break;
    }
  }

  if (!file.Close() && ok) {
    Tell(Format(kCannotWriteReceiveFile, receiveFilePath.c_str()));
    ok = false;
  }
  socket.Close();
  return ok ? 1 : 0;
}

int CConfigTransfer::SendFile(const CTransferTarget& target, const std::function<int()>& writeSendFile,
                              const std::string& sendFilePath, CDeviceDirectory& directory, CTargetSocket& socket,
                              const TransferProgress& progress, const CCancelFlag* cancel) {
  if (!ConnectTo(target, Direction::Send, directory, socket, cancel)) return 0;
  CTcpSocket& connection = socket.Connection();

  if (!writeSendFile || !writeSendFile()) {
    Tell(kSendFileNotWritten);
    socket.Close();
    return 0;
  }

  std::vector<uint8_t> bytes;
  size_t size = 0;
  switch (ReadSendFile(sendFilePath, bytes, size)) {
    case SendFileRead::CannotOpen:
      Tell(kCannotOpenSendFile);
      socket.Close();
      return 0;
    case SendFileRead::TooLarge:
      Tell(Format(kSendFileTooLarge, size, transfer_message::kMaxFileSize));
      socket.Close();
      return 0;
    case SendFileRead::Ok:
      break;
  }

  const auto header = transfer_message::BuildHeader(transfer_message::kSendFileOpcode,
                                                    static_cast<uint16_t>(size + transfer_message::kHeaderSize));
  SocketResult sent = connection.Send(header.data(), header.size(), m_settings.sendTimeoutMs, cancel);
  size_t done = 0;
  if (progress) progress(0, size);
  while (sent.Ok() && done < size) {
    const size_t piece = std::min(kChunkSize, size - done);
    sent = connection.Send(bytes.data() + done, piece, m_settings.sendTimeoutMs, cancel);
    done += sent.bytes;
    if (progress && sent.bytes > 0) progress(done, size);
  }
  if (!sent.Ok()) {
    if (IsTimeOutOrCancel(sent.status)) {
      TellStopped(sent.status, m_settings.sendTimeoutMs, Format(kStepSendFile, done, size));
    } else {
      Tell(Format(kIncompleteSend, static_cast<int>(done), static_cast<int>(size), static_cast<unsigned>(sent.error),
                  kSendAttempts));
    }
    socket.Close();
    return 0;
  }

  uint8_t status[transfer_message::kStatusBlockSize] = {};
  const SocketResult got = connection.ReceiveExact(status, sizeof status, m_settings.receiveTimeoutMs, cancel);
  socket.Close();
  if (!got.Ok()) {
    if (IsTimeOutOrCancel(got.status)) {
      TellStopped(got.status, m_settings.receiveTimeoutMs, kStepStatusBlock);
    } else if (got.status == SocketStatus::Closed) {
      Tell(kNoStatusBlock);
    }
    // Any other socket error has no message of its own; the caller's follows.
    return 0;
  }
  const std::string errors = transfer_message::StatusBlockErrors(status);
  if (!errors.empty()) {
    Tell(errors);
    return 0;
  }
  return 1;
}
