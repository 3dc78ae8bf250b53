// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "platform/cancel_flag.h"
#include "platform/socket_status.h"
#include "platform/tcp_socket.h"

// The stream socket of a configuration transfer: where it goes, and the
// connection while a transfer runs. The connection is never kept between
// transfers, so a copy takes the address and port but no connection.
class CTargetSocket {
 public:
  CTargetSocket() = default;
  CTargetSocket(const CTargetSocket& other) : m_hostAddress(other.m_hostAddress), m_hostPort(other.m_hostPort) {}
  CTargetSocket& operator=(const CTargetSocket& other);
  CTargetSocket(CTargetSocket&&) = default;
  CTargetSocket& operator=(CTargetSocket&&) = default;

  void SetHostAddress(const std::string& address) { m_hostAddress = address; }
  void SetHostPort(int32_t port) { m_hostPort = port; }
  const std::string& HostAddress() const { return m_hostAddress; }
  int32_t HostPort() const { return m_hostPort; }

  // Connects to the host address and port: 1 on success, 0 on failure
  // (LastConnectResult() tells why).
  int ConnectToTarget(int timeoutMs, const CCancelFlag* cancel,
                      SocketClock::time_point until = CTcpSocket::kNoDeadline);
  const SocketResult& LastConnectResult() const { return m_lastConnect; }
  // The system's reason ("Connection refused") when the last connection was
  // refused or failed with one; empty otherwise (never tried, made, timed
  // out or cancelled, which the transfer has said itself).
  std::string LastConnectFailure() const;

  CTcpSocket& Connection() { return m_connection; }
  void Close() { m_connection.Close(); }

 private:
  std::string m_hostAddress;
  int32_t m_hostPort = 0;
  CTcpSocket m_connection;
  SocketResult m_lastConnect;
};
