// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/chassis_connection.h"

#include "platform/archive.h"

void CChassisConnection::Serialize(CArchive& ar) {
  ar.ExchangeFields(m_autoConnect, m_autoFill, m_connectMode, m_active, m_ipAddress, m_port, m_networkName);
}
