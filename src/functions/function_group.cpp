// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_group.h"

#include "platform/archive.h"

// One call serves loading and storing, so both keep the same field order.
void CFunctionGroup::Serialize(CArchive& ar) { ar.ExchangeFields(m_name, m_number); }
