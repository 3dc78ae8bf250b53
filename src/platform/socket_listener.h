// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"
#include "platform/socket_wait.h"
#include "platform/tcp_socket.h"
#include "platform/unique_fd.h"

// A listening stream socket (the panel simulator, benchmarks, tests).
// Movable, not copyable.
class CSocketListener {
 public:
  CSocketListener() = default;

  // Binds the address and port (0: any port). With `listen` false the port is
  // only held, so that connecting to it is refused. False with LastError().
  bool Open(const std::string& bindAddress, int port, bool listen = true);
  // Waits for the next connection until the deadline or the cancel flag.
  // Several threads may wait on one listener; each connection goes to one.
  SocketResult Accept(CTcpSocket& connection, SocketClock::time_point deadline, const CCancelFlag* cancel);
  void Close() { m_fd.Close(); }

  int LocalPort() const;
  int LastError() const { return m_lastError; }

 private:
  UniqueFd m_fd;
  int m_lastError = 0;
};
