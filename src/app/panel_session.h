// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/cancel_flag.h"
#include "platform/prompts.h"

// One panel's transfers in a run that serves several panels side by side.
// Each session has its own transfer, socket and device directory (and each
// transfer its own private file), and keeps the messages its transfers
// raise instead of showing them, so that sessions on different threads
// never share anything and their messages come out whole, in the order the
// caller chooses.
//
// Threads: a session is used by one thread at a time; the caller reads
// Messages() once that thread is done with it.
class CFunctionDefFile;
class CVarnelDoc;

class CPanelSession {
 public:
  static constexpr const char* kSendFailed = "Error Sending configuration file to target";
  static constexpr const char* kRetrieveFailed = "Error fetching configuration file from target";

  CPanelSession(const CTransferTarget& target, const CTransferSettings& settings);

  // Looks a target given by name up in `directory`, the devices of a roll
  // call already made, so that one roll call serves every session. False
  // (with the message a transfer gives) when the name is not there; every
  // transfer of the session then fails.
  bool UseRollCall(const CDeviceDirectory& directory);
  // The address the session connects to ("" until known).
  std::string Address() const;

  // Sends `text` as the panel's configuration file. False after the
  // transfer's messages and kSendFailed.
  bool Send(const std::string& text, const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);
  // Fetches the panel's configuration file into `text`. False after the
  // transfer's messages and kRetrieveFailed.
  bool Retrieve(std::string& text, const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);

  // Fetches the panel's configuration and reads it into a new document in
  // `doc`, as Retrieve Configuration does (its function table from
  // `functionDefFile`). False after the messages of what failed.
  bool RetrieveDocument(CFunctionDefFile& functionDefFile, CVarnelDoc& doc, const TransferProgress& progress = {},
                        const CCancelFlag* cancel = nullptr);

  // Adds a message of the caller's own, kept in order with the transfers'.
  void Tell(const std::string& text) { m_prompts.messages.push_back(text); }
  const std::vector<std::string>& Messages() const { return m_prompts.messages; }
  // The last message, the reason of a failure ("" when none).
  std::string LastMessage() const;
  const CTransferTarget& Target() const { return m_target; }
  // The target as it was given: its name, or ADDR:PORT.
  const std::string& Label() const { return m_label; }
  // The socket of the last transfer (LastConnectFailure() says why it could
  // not connect).
  const CTargetSocket& Socket() const { return m_socket; }

 private:
  CTransferTarget m_target;
  std::string m_label;
  CConfigTransfer m_transfer;
  CDeviceDirectory m_directory;  // only for a target by name
  CTargetSocket m_socket;
  CRecordingPrompts m_prompts;
  bool m_unknownName = false;
};
