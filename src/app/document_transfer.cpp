#include "app/document_transfer.h"

#include "app/varnel_doc.h"

CTransferTarget TargetOf(const CConfigTransfer& transfer, const CVarnelDoc& doc) {
  CTransferTarget target;
  target.mode = transfer.TargetAddressingMode();
  target.name = doc.TargetName();
  target.host = doc.m_targetAddress;
  target.port = doc.m_targetPort;
  return target;
}

int RetrieveConfiguration(CConfigTransfer& transfer, CVarnelDoc& doc, CDeviceDirectory& directory,
                          CTargetSocket& socket, const TransferProgress& progress, const CCancelFlag* cancel) {
  return transfer.RetrieveFile(TargetOf(transfer, doc), doc.m_receiveFilePath, directory, socket, progress, cancel);
}

int SendConfiguration(CConfigTransfer& transfer, CVarnelDoc& doc, CDeviceDirectory& directory,
                      CTargetSocket& socket, const TransferProgress& progress, const CCancelFlag* cancel) {
  auto writeSendFile = [&doc] { return doc.WriteConfigFile(""); };
  return transfer.SendFile(TargetOf(transfer, doc), writeSendFile, doc.m_sendFilePath, directory, socket, progress,
                           cancel);
}
