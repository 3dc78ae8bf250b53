// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_wait.h"

class CDeviceDirectory;
class CTargetSocket;

// How long a transfer waits. A receive or send times out when it has made
// no progress for its time-out, so a long file on a slow line still goes;
// the deadline bounds the whole transfer, however steadily a peer trickles.
struct CTransferSettings {
  int connectTimeoutMs = 5000;
  int receiveTimeoutMs = 10000;
  int sendTimeoutMs = 10000;
  int transferDeadlineMs = 60000;
};

// Told after every piece of the file: bytes done so far, bytes in all.
using TransferProgress = std::function<void(size_t done, size_t total)>;

// Where a transfer goes: by name (looked up by a roll call) or by address.
struct CTransferTarget {
  int32_t mode = 1;  // CConfigTransfer::kAddressByName or kAddressByIp
  std::string name;  // by name
  std::string host;  // by address
  int32_t port = 5580;
};

// Moves the target configuration file between the tool and a panel, one TCP
// connection per transfer. Both transfers are synchronous: run them on a
// worker thread to keep a window responsive. Messages go to Prompts(). The
// transfers of a whole document are in app/document_transfer.h.
class CConfigTransfer {
 public:
  static constexpr int32_t kAddressByName = 1;
  static constexpr int32_t kAddressByIp = 2;

  // The message for a target name that the roll call did not find.
  static std::string DeviceNotFoundText(const std::string& name);

  void UseTargetName() { m_addressingMode = kAddressByName; }
  void UseTargetAddress() { m_addressingMode = kAddressByIp; }
  int32_t TargetAddressingMode() const { return m_addressingMode; }

  void SetSettings(const CTransferSettings& settings) { m_settings = settings; }
  const CTransferSettings& Settings() const { return m_settings; }

  // The two transfers for a given target. Each keeps its file in a private
  // file of its own (CPrivateTransferFile), so transfers may run side by
  // side. `buildText` gives the file to send; false when it cannot.
  using TextBuilder = std::function<bool(std::string& text)>;
  int RetrieveFile(const CTransferTarget& target, std::string& received, CDeviceDirectory& directory,
                   CTargetSocket& socket, const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);
  int SendFile(const CTransferTarget& target, const TextBuilder& buildText, CDeviceDirectory& directory,
               CTargetSocket& socket, const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);

 private:
  enum class Direction { Retrieve, Send };
  // Finds the target (a roll call in mode 1) and connects; false after the
  // messages of the direction.
  bool ConnectTo(const CTransferTarget& target, Direction direction, CDeviceDirectory& directory, CTargetSocket& socket,
                 const CCancelFlag* cancel, SocketClock::time_point until);

  int32_t m_addressingMode = kAddressByName;
  CTransferSettings m_settings;
};
