// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/chassis_connection.h"

#include "platform/archive.h"

void CChassisConnection::Serialize(CArchive& ar) {
  ar.Exchange(m_autoConnect);
  ar.Exchange(m_autoFill);
  ar.Exchange(m_connectMode);
  ar.Exchange(m_active);
  ar.Exchange(m_ipAddress);
  ar.Exchange(m_port);
  ar.Exchange(m_networkName);
}
