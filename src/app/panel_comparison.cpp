// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_comparison.h"

#include <utility>

#include "app/configuration_loader.h"
#include "app/varnel_doc.h"
#include "functions/function_code_index.h"
#include "platform/prompts.h"

CPanelComparison::CPanelComparison(const CVarnelDoc& open) : m_panel(std::make_unique<CVarnelDoc>()) {
  // The new-document sequence, with the open document's table in place of
  // a fresh read of the function definition file.
  CVarnelDoc& doc = *m_panel;
  doc.m_currentPanel = 0;
  doc.m_flashVersion.SetDefaults();
  doc.m_functionGroups = open.m_functionGroups;
  doc.m_functions = open.m_functions;
  const CFunctionCodeIndex functions(doc.m_functions);
  for (CPanel& panel : doc.m_panels) panel.SetDefaults(functions);
}

CPanelComparison::~CPanelComparison() = default;

bool CPanelComparison::Fetch(CConfigTransfer& transfer, const CTransferTarget& target, CDeviceDirectory& directory,
                             CTargetSocket& socket, const TransferProgress& progress, const CCancelFlag* cancel) {
  std::string received;
  if (transfer.RetrieveFile(target, received, directory, socket, progress, cancel) != 1) return false;
  m_fetchedBytes = received.size();
  return Read(std::move(received));
}

bool CPanelComparison::Read(std::string text) {
  // The reader takes a text without any section as a configuration that
  // sets nothing; an answer that is no configuration at all must not
  // compare as a panel that holds every default.
  if (CConfigurationLoader::IsConfigurationText(text) && m_panel->ReadConfigText(std::move(text)) == 1) return true;
  Prompts().Message(kNotReadable);
  return false;
}

std::vector<ConfigDifference> CPanelComparison::Differences(const CVarnelDoc& open) const {
  return CompareConfigurations(open, *m_panel);
}
