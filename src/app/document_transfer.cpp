// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document_transfer.h"

#include "app/varnel_doc.h"

// Connects a document to the file transfers by turning its name, address and port into a target
// and its configuration into the text to send. The target gets all three whatever the mode, and
// the transfer's own addressing mode goes with them. SendConfiguration only adds the document's
// target to SendConfigurationTo, and the transfer's result is returned unchanged.
CTransferTarget TargetOf(const CConfigTransfer& transfer, const CVarnelDoc& doc) {
  CTransferTarget target;
  target.mode = transfer.TargetAddressingMode();
  target.name = doc.TargetName();
  target.host = doc.m_targetAddress;
  target.port = doc.m_targetPort;
  return target;
}

int RetrieveConfiguration(CConfigTransfer& transfer, const CVarnelDoc& doc, std::string& received,
                          CDeviceDirectory& directory, CTargetSocket& socket, const TransferProgress& progress,
                          const CCancelFlag* cancel) {
  return transfer.RetrieveFile(TargetOf(transfer, doc), received, directory, socket, progress, cancel);
}

int SendConfiguration(CConfigTransfer& transfer, CVarnelDoc& doc, CDeviceDirectory& directory, CTargetSocket& socket,
                      const TransferProgress& progress, const CCancelFlag* cancel) {
  return SendConfigurationTo(transfer, TargetOf(transfer, doc), doc, directory, socket, progress, cancel);
}

int SendConfigurationTo(CConfigTransfer& transfer, const CTransferTarget& target, CVarnelDoc& doc,
                        CDeviceDirectory& directory, CTargetSocket& socket, const TransferProgress& progress,
                        const CCancelFlag* cancel) {
  // The text is built when the transfer calls this, not before. The document is held by reference
  // and must stay unchanged until SendFile returns.
  auto buildText = [&doc](std::string& text) {
    text = doc.BuildConfigText();
    return true;
  };
  return transfer.SendFile(target, buildText, directory, socket, progress, cancel);
}
