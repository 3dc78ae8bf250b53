// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "net/config_transfer.h"

class CDeviceDirectory;
class CTargetSocket;
class CVarnelDoc;

// The transfers of a whole document, on CConfigTransfer's transfers of a
// file. Synchronous like those: run them on a worker thread to keep a window
// responsive; the document is the worker's alone until they return.

// The document's target under the transfer's addressing mode: its target
// name (SYSTEM_NAME) in mode 1, its target address and port in mode 2.
CTransferTarget TargetOf(const CConfigTransfer& transfer, const CVarnelDoc& doc);

// Fetches the document's target's file into `received`. 1 on success; the
// caller then reads it into the document.
int RetrieveConfiguration(CConfigTransfer& transfer, const CVarnelDoc& doc, std::string& received,
                          CDeviceDirectory& directory, CTargetSocket& socket, const TransferProgress& progress = {},
                          const CCancelFlag* cancel = nullptr);
// Writes the document's configuration to a send file of this transfer's own
// and sends that to the target. 1 when the target took it without errors.
int SendConfiguration(CConfigTransfer& transfer, CVarnelDoc& doc, CDeviceDirectory& directory, CTargetSocket& socket,
                      const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);
// The same to a target given apart from the document (varnelctl).
int SendConfigurationTo(CConfigTransfer& transfer, const CTransferTarget& target, CVarnelDoc& doc,
                        CDeviceDirectory& directory, CTargetSocket& socket, const TransferProgress& progress = {},
                        const CCancelFlag* cancel = nullptr);
