// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_session.h"

#include "app/configuration_loader.h"
#include "app/varnel_doc.h"

// Carries out transfers with one target, using a transfer, directory, socket and message list of
// its own. UseRollCall, when used, comes before the transfers: it replaces the target's name by
// the address found, or marks the name as unknown, after which Send and Retrieve fail without
// trying. Each transfer directs the calling thread's prompts to the session's messages while it
// runs. RetrieveDocument builds on Retrieve and then reads the text into a document.
CPanelSession::CPanelSession(const CTransferTarget& target, const CTransferSettings& settings)
    : m_target(target),
      m_label(target.mode == CConfigTransfer::kAddressByName ? target.name
                                                             : target.host + ":" + std::to_string(target.port)) {
  m_transfer.SetSettings(settings);
}

std::string CPanelSession::LastMessage() const {
  return m_prompts.messages.empty() ? std::string() : m_prompts.messages.back();
}

bool CPanelSession::UseRollCall(const CDeviceDirectory& directory) {
  if (m_target.mode != CConfigTransfer::kAddressByName) return true;
  const int index = directory.FindDevice(m_target.name);
  if (index < 0) {
    m_unknownName = true;
    Tell(CConfigTransfer::DeviceNotFoundText(m_target.name));
    return false;
  }
  // From here on the target goes by address, so a second call returns at once. The label was set
  // in the constructor and keeps the name.
  m_target.mode = CConfigTransfer::kAddressByIp;
  m_target.host = directory.DeviceAddress(index);
  m_target.port = directory.DevicePort(index);
  return true;
}

// Empty for a target still known only by name, as before UseRollCall or after it failed.
std::string CPanelSession::Address() const {
  if (m_target.mode != CConfigTransfer::kAddressByIp) return {};
  return m_target.host + ":" + std::to_string(m_target.port);
}

bool CPanelSession::Send(const std::string& text, const TransferProgress& progress, const CCancelFlag* cancel) {
  ScopedThreadPrompts own(m_prompts);
  // UseRollCall has already told why, so only the closing message is added.
  if (m_unknownName) {
    Tell(kSendFailed);
    return false;
  }
  auto build = [&text](std::string& out) {
    out = text;
    return true;
  };
  if (m_transfer.SendFile(m_target, build, m_directory, m_socket, progress, cancel)) return true;
  Tell(kSendFailed);
  return false;
}

bool CPanelSession::Retrieve(std::string& text, const TransferProgress& progress, const CCancelFlag* cancel) {
  ScopedThreadPrompts own(m_prompts);
  if (m_unknownName) {
    Tell(kRetrieveFailed);
    return false;
  }
  if (m_transfer.RetrieveFile(m_target, text, m_directory, m_socket, progress, cancel)) return true;
  Tell(kRetrieveFailed);
  return false;
}

bool CPanelSession::RetrieveDocument(CFunctionDefFile& functionDefFile, CVarnelDoc& doc,
                                     const TransferProgress& progress, const CCancelFlag* cancel) {
  std::string text;
  if (!Retrieve(text, progress, cancel)) return false;
  // The redirection inside Retrieve ended when it returned, so reading the text needs one of its
  // own.
  ScopedThreadPrompts own(m_prompts);
  std::string error;
  if (CConfigurationLoader(functionDefFile).ReadIntoNewDocument(std::move(text), doc, error)) return true;
  Tell("The configuration fetched from the target: " + error);
  return false;
}
