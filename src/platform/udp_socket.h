// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"
#include "platform/socket_wait.h"
#include "platform/unique_fd.h"

// A datagram socket. Owns its descriptor: movable, not copyable.
class CUdpSocket {
 public:
  CUdpSocket() = default;

  // Creates the socket and binds it ("0.0.0.0" and port 0: any address, any
  // port). `shareAddress` lets several sockets bind the same address and port
  // (each of them receives broadcasts). False with LastError() set.
  bool Open(const std::string& bindAddress = "0.0.0.0", int port = 0, bool shareAddress = false);
  // Allows sending to broadcast addresses.
  bool EnableBroadcast();
  // Sends one datagram to a dotted-decimal address.
  bool SendTo(const std::string& address, int port, const void* data, size_t size);
  // Receives one datagram into `buffer`; a longer datagram is cut to
  // `capacity`. Waits until the deadline or the cancel flag. On Ok, `bytes`
  // is the size kept and `senderAddress`/`senderPort` (when given) say who sent it.
  SocketResult ReceiveFrom(void* buffer, size_t capacity, SocketClock::time_point deadline, const CCancelFlag* cancel,
                           std::string* senderAddress = nullptr, int* senderPort = nullptr);
  void Close() { m_fd.Close(); }

  bool IsOpen() const { return m_fd.IsValid(); }
  // The bound port, or -1.
  int LocalPort() const;
  int LastError() const { return m_lastError; }

 private:
  UniqueFd m_fd;
  int m_lastError = 0;
};
