// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/target_socket.h"

CTargetSocket& CTargetSocket::operator=(const CTargetSocket& other) {
  if (this != &other) {
    Close();
    m_hostAddress = other.m_hostAddress;
    m_hostPort = other.m_hostPort;
    m_lastConnect = SocketResult();
  }
  return *this;
}

std::string CTargetSocket::LastConnectFailure() const {
  const bool refusedOrFailed =
      m_lastConnect.status == SocketStatus::Closed || m_lastConnect.status == SocketStatus::Failed;
  if (!refusedOrFailed || m_lastConnect.error == 0) return {};
  return SocketErrorText(m_lastConnect.error);
}

int CTargetSocket::ConnectToTarget(int timeoutMs, const CCancelFlag* cancel, SocketClock::time_point until) {
  m_lastConnect = m_connection.Connect(m_hostAddress, m_hostPort, timeoutMs, cancel, until);
  return m_lastConnect.Ok() ? 1 : 0;
}
