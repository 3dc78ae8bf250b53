/*
 * Reads or writes a button's number through one Exchange call.
 */
#include "panel/button_def.h"

#include "platform/archive.h"

void CButtonDef::Serialize(CArchive& ar) { ar.Exchange(m_number); }
