// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/button_def.h"

#include "platform/archive.h"

// Passes the archive only the button number, so loading leaves m_rect untouched.
void CButtonDef::Serialize(CArchive& ar) { ar.Exchange(m_number); }
