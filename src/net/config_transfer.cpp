// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/config_transfer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "net/device_directory.h"
#include "net/retrieve_answer.h"
#include "net/target_socket.h"
#include "net/transfer_message.h"
#include "platform/private_transfer_file.h"
#include "platform/prompts.h"

namespace {
// The messages of the transfers.
constexpr const char* kDeviceNotFound = "Device %s not does not exist on network";
constexpr const char* kRetrieveNoConnection = "Error establishing connection to Target";
constexpr const char* kSendConnectionFailed = "Connection to Target over ethernet failed";
constexpr const char* kCannotOpenReceiveFile = "ERROR: Could not open file %s";
constexpr const char* kCannotWriteReceiveFile = "ERROR: Could not write file %s";
constexpr const char* kCannotStoreSendFile = "The send file could not be written: %s";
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
constexpr const char* kDeadlinePassed = "The transfer did not finish within its limit of %s; stopped %s";
constexpr const char* kCancelled = "Cancelled %s";

// The steps a time-out or a cancel names.
constexpr const char* kStepRollCall = "while looking for the target on the network";
// Steps with placeholders must go through Format before TellStopped gets them, since TellStopped
// inserts the step as plain text and fills nothing in.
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
constexpr const char* kReceiveFileStem = "receive";
constexpr const char* kSendFileStem = "send";

// The attribute makes the compiler check the arguments against a literal format; the size_t counts
// need %zu here.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Runs vsnprintf twice: once without a buffer to learn the length, once to write. The first run
// uses up its argument list, so it gets a copy. Format("%d ms", 250) measures 6, makes a
// 6-character string and fills it; the extra byte in the second call is the string's own
// terminator. A formatting error gives an empty string.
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

// Whole seconds are shown as seconds, the rest as milliseconds: 1000 gives "1 second", 5000 gives
// "5 seconds", 1500 gives "1500 ms".
std::string DurationText(int ms) {
  if (ms % 1000 == 0) return Format("%d second%s", ms / 1000, ms == 1000 ? "" : "s");
  return Format("%d ms", ms);
}

// These two results share TellStopped; the callers handle the other failures themselves, because
// the wording depends on the step.
bool IsTimeOutOrCancel(SocketStatus status) {
  return status == SocketStatus::TimedOut || status == SocketStatus::Cancelled;
}

// The message for a step that timed out, was cancelled or ran into the
// transfer's deadline.
void TellStopped(SocketStatus status, int timeoutMs, const std::string& step, SocketClock::time_point until,
                 int deadlineMs) {
  if (status == SocketStatus::Cancelled) {
    Tell(Format(kCancelled, step.c_str()));
  } else if (SocketClock::now() >= until) {
    Tell(Format(kDeadlinePassed, DurationText(deadlineMs).c_str(), step.c_str()));
  } else {
    Tell(Format(kTimedOut, DurationText(timeoutMs).c_str(), step.c_str()));
  }
}
}  // namespace

bool CConfigTransfer::ConnectTo(const CTransferTarget& target, Direction direction, CDeviceDirectory& directory,
                                CTargetSocket& socket, const CCancelFlag* cancel, SocketClock::time_point until) {
  std::string host = target.host;
  int32_t port = target.port;
  if (target.mode != kAddressByIp) {
    directory.RollCall(cancel);
    if (IsCancelled(cancel)) {
      TellStopped(SocketStatus::Cancelled, 0, kStepRollCall, until, m_settings.transferDeadlineMs);
      return false;
    }
    const int index = directory.FindDevice(target.name);
    if (index < 0) {
      Tell(DeviceNotFoundText(target.name));
      if (direction == Direction::Retrieve) Tell(kRetrieveNoConnection);
      return false;
    }
    host = directory.DeviceAddress(index);
    port = directory.DevicePort(index);
  }

  socket.SetHostAddress(host);
  socket.SetHostPort(port);
  if (socket.ConnectToTarget(m_settings.connectTimeoutMs, cancel, until)) return true;
  socket.Close();
  const SocketStatus status = socket.LastConnectResult().status;
  if (IsTimeOutOrCancel(status)) {
    TellStopped(status, m_settings.connectTimeoutMs, Format(kStepConnect, host.c_str(), port), until,
                m_settings.transferDeadlineMs);
  }
  // A refused retrieval has no message of its own: the caller's follows.
  if (direction == Direction::Send) Tell(kSendConnectionFailed);
  return false;
}

int CConfigTransfer::RetrieveFile(const CTransferTarget& target, std::string& received, CDeviceDirectory& directory,
                                  CTargetSocket& socket, const TransferProgress& progress, const CCancelFlag* cancel) {
  received.clear();
  const auto until = DeadlineAfter(m_settings.transferDeadlineMs);
  if (!ConnectTo(target, Direction::Retrieve, directory, socket, cancel, until)) return 0;
  CTcpSocket& connection = socket.Connection();
  auto stopped = [&](SocketStatus status, int timeoutMs, const std::string& step) {
    TellStopped(status, timeoutMs, step, until, m_settings.transferDeadlineMs);
  };

  std::string fileError;
  const auto file = CPrivateTransferFile::Create(kReceiveFileStem, fileError);
  if (!file) {
    Tell(Format(kCannotOpenReceiveFile, fileError.c_str()));
    socket.Close();
    return 0;
  }

  const auto request = transfer_message::BuildHeader(transfer_message::kRequestFileOpcode,
                                                     static_cast<uint16_t>(transfer_message::kHeaderSize));
  const SocketResult sent = connection.Send(request.data(), request.size(), m_settings.sendTimeoutMs, cancel, until);
  if (!sent.Ok()) {
    if (IsTimeOutOrCancel(sent.status)) {
      stopped(sent.status, m_settings.sendTimeoutMs, kStepRequest);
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
    const SocketResult got = connection.Receive(buffer.data(), want, m_settings.receiveTimeoutMs, cancel, until);
    if (!got.Ok()) {
      const bool inHeader = answer.GetState() == CRetrieveAnswer::State::ReadingHeader;
      const size_t done = answer.BodyReceived();
      const size_t total = answer.BodySize();
      if (IsTimeOutOrCancel(got.status)) {
        stopped(got.status, m_settings.receiveTimeoutMs,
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
      if (!file->Write(piece.body, piece.bodySize, fileError)) {
        Tell(Format(kCannotWriteReceiveFile, fileError.c_str()));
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
  socket.Close();

  // What this transfer wrote, read back through its own descriptor.
  if (ok && !file->ReadAll(received, transfer_message::kMaxFileSize, fileError)) {
    Tell(Format(kCannotWriteReceiveFile, fileError.c_str()));
    ok = false;
  }
  if (!ok) received.clear();
  return ok ? 1 : 0;
}

int CConfigTransfer::SendFile(const CTransferTarget& target, const TextBuilder& buildText, CDeviceDirectory& directory,
                              CTargetSocket& socket, const TransferProgress& progress, const CCancelFlag* cancel) {
  const auto until = DeadlineAfter(m_settings.transferDeadlineMs);
  if (!ConnectTo(target, Direction::Send, directory, socket, cancel, until)) return 0;
  CTcpSocket& connection = socket.Connection();
  auto stopped = [&](SocketStatus status, int timeoutMs, const std::string& step) {
    TellStopped(status, timeoutMs, step, until, m_settings.transferDeadlineMs);
  };

  // The send file: written, then read back through this transfer's own
  // descriptor, so what goes out is exactly what was written here.
  std::string text;
  if (!buildText || !buildText(text)) {
    Tell(kSendFileNotWritten);
    socket.Close();
    return 0;
  }
  std::string fileError;
  const auto file = CPrivateTransferFile::Create(kSendFileStem, fileError);
  if (!file || !file->Write(text.data(), text.size(), fileError)) {
    Tell(Format(kCannotStoreSendFile, fileError.c_str()));
    Tell(kSendFileNotWritten);
    socket.Close();
    return 0;
  }
  std::string bytes;
  if (!file->ReadAll(bytes, transfer_message::kMaxFileSize, fileError)) {
    if (text.size() > transfer_message::kMaxFileSize) {
      Tell(Format(kSendFileTooLarge, text.size(), transfer_message::kMaxFileSize));
    } else {
      Tell(kCannotOpenSendFile);
    }
    socket.Close();
    return 0;
  }
  const size_t size = bytes.size();

  const auto header = transfer_message::BuildHeader(transfer_message::kSendFileOpcode,
                                                    static_cast<uint16_t>(size + transfer_message::kHeaderSize));
  SocketResult sent = connection.Send(header.data(), header.size(), m_settings.sendTimeoutMs, cancel, until);
  size_t done = 0;
  if (progress) progress(0, size);
  while (sent.Ok() && done < size) {
    const size_t piece = std::min(kChunkSize, size - done);
    sent = connection.Send(bytes.data() + done, piece, m_settings.sendTimeoutMs, cancel, until);
    done += sent.bytes;
    if (progress && sent.bytes > 0) progress(done, size);
  }
  if (!sent.Ok()) {
    if (IsTimeOutOrCancel(sent.status)) {
      stopped(sent.status, m_settings.sendTimeoutMs, Format(kStepSendFile, done, size));
    } else {
      Tell(Format(kIncompleteSend, static_cast<int>(done), static_cast<int>(size), static_cast<unsigned>(sent.error),
                  kSendAttempts));
    }
    socket.Close();
    return 0;
  }

  uint8_t status[transfer_message::kStatusBlockSize] = {};
  const SocketResult got = connection.ReceiveExact(status, sizeof status, m_settings.receiveTimeoutMs, cancel, until);
  socket.Close();
  if (!got.Ok()) {
    if (IsTimeOutOrCancel(got.status)) {
      stopped(got.status, m_settings.receiveTimeoutMs, kStepStatusBlock);
    } else if (got.status == SocketStatus::Closed) {
      Tell(kNoStatusBlock);
    }
    // A socket error (a reset among them) has no message of its own; the
    // caller's follows.
    return 0;
  }
  const std::string errors = transfer_message::StatusBlockErrors(status);
  if (!errors.empty()) {
    Tell(errors);
    return 0;
  }
  return 1;
}

std::string CConfigTransfer::DeviceNotFoundText(const std::string& name) {
  return Format(kDeviceNotFound, name.c_str());
}
