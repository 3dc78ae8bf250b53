// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/varnel_doc.h"

#include <memory>
#include <utility>

#include "functions/function_code_index.h"
#include "functions/function_def_file.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/paths.h"

CVarnelDoc::CVarnelDoc() : m_sendFilePath(paths::SendFilePath()), m_receiveFilePath(paths::ReceiveFilePath()) {}

static_assert(CVarnelDoc::kChassisRecordCount == CChassisConnectionSection::kLastSlot + 1);

std::string CVarnelDoc::TargetName() const { return m_flashVersion.GetSystemName(); }

ConfigFileRecords CVarnelDoc::ConfigRecords() {
  return {m_monitorSwitcher, m_misc, m_dspPwm, m_flashVersion, m_chassis, CurrentPanel(), m_functions};
}

int CVarnelDoc::ReadConfigFile(std::string& path) {
  if (path.empty()) path = m_receiveFilePath;
  return m_confFileParser.ReadConfigFile(ConfigRecords(), path);
}

int CVarnelDoc::ReadConfigText(std::string text) {
  return m_confFileParser.ReadConfigText(ConfigRecords(), std::move(text));
}

int CVarnelDoc::WriteConfigFile(const std::string& path) {
  if (path.empty()) return m_fileMaker.WriteConfigFile(ConfigRecords(), m_sendFilePath, FileAccess::kPrivateFile);
  return m_fileMaker.WriteConfigFile(ConfigRecords(), path);
}

std::string CVarnelDoc::BuildConfigText() { return m_fileMaker.BuildConfigText(ConfigRecords()); }

void CVarnelDoc::AssignButtonFunction(int32_t buttonNumber, int32_t groupNumber, int32_t opcode,
                                      const std::string& /*comment*/) {
  CurrentPanel().AssignFunction(buttonNumber, groupNumber, opcode, m_functions);
}

bool CVarnelDoc::OnNewDocument(CFunctionDefFile& functionDefFile, const std::function<void()>& rollCall) {
  m_currentPanel = 0;
  m_flashVersion.SetDefaults();
  if (rollCall) rollCall();
  functionDefFile.LoadFunctionTable(m_functionGroups, m_functions);
  const CFunctionCodeIndex functions(m_functions);  // one for all the panels
  for (CPanel& panel : m_panels) panel.SetDefaults(functions);
  SetModifiedFlag(false);
  return true;
}

void CVarnelDoc::SetModifiedFlag(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  if (m_modifiedObserver) m_modifiedObserver();
}

void CVarnelDoc::Serialize(CArchive& ar, const TargetCheck& targetCheck) {
  ar.Exchange(m_currentPanel);
  ar.Exchange(m_targetAddress);
  ar.Exchange(m_targetPort);
  m_functionGroups.Serialize(ar);
  m_functions.Serialize(ar);
  for (CPanel& panel : m_panels) panel.Serialize(ar);
  m_flashVersion.Serialize(ar);
  if (ar.IsLoading() && !ar.Failed() && targetCheck) targetCheck(TargetName());
  m_monitorSwitcher.Serialize(ar);
  m_misc.Serialize(ar);
  m_dspPwm.Serialize(ar);
  for (int i = 0; i < kStoredChassisRecords; ++i) m_chassis[static_cast<size_t>(i)].Serialize(ar);

  // The tenth chassis slot (record 10) follows the original items, so that it
  // survives a save and open. A file that ends right after the original
  // items keeps record 10 as it was.
  if (ar.IsStoring()) {
    m_chassis[kChassisRecordCount - 1].Serialize(ar);
  } else if (!ar.Failed() && !ar.AtEnd()) {
    m_chassis[kChassisRecordCount - 1].Serialize(ar);
  }
}

std::string CVarnelDoc::SaveToBytes() {
  std::string bytes;
  SaveTo(bytes);
  return bytes;
}

void CVarnelDoc::SaveTo(std::string& bytes) {
  CArchive ar = CArchive::ForStoring(std::move(bytes));
  Serialize(ar);
  bytes = ar.TakeBytes();
}

bool CVarnelDoc::LoadFromBytes(std::string_view bytes, std::string& error, const TargetCheck& targetCheck) {
  CArchive ar = CArchive::ForLoading(bytes);
  Serialize(ar, targetCheck);
  if (!ar.Failed() && (m_currentPanel < 0 || m_currentPanel >= kPanelCount)) {
    ar.Fail("the current panel index " + std::to_string(m_currentPanel) + " is outside 0..7");
  }
  if (ar.Failed()) {
    error = ar.FailReason();
    return false;
  }
  return true;
}

bool SaveDocumentFile(CVarnelDoc& doc, const std::string& path, std::string& error) {
  std::string why;
  if (!AtomicWriteFile(path, doc.SaveToBytes(), &why)) {
    error = "Cannot save the document " + path + ".\n" + why;
    return false;
  }
  doc.SetModifiedFlag(false);
  return true;
}

bool LoadDocumentFile(CVarnelDoc& doc, const std::string& path, std::string& error,
                      const CVarnelDoc::TargetCheck& targetCheck) {
  std::string why;
  const auto bytes = ReadWholeFile(path, &why);
  if (!bytes) {
    error = "Cannot open the document " + path + ".\n" + why;
    return false;
  }
  return LoadDocumentBytes(doc, *bytes, path, error, targetCheck);
}

bool LoadDocumentBytes(CVarnelDoc& doc, const std::string& bytes, const std::string& path, std::string& error,
                       const CVarnelDoc::TargetCheck& targetCheck) {
  // Loading replaces only what the file holds; everything else (panel
  // rectangles and types, chassis record 10, unlisted blocks) keeps the open
  // document's values. So load into a copy and swap it in on success.
  auto candidate = std::make_unique<CVarnelDoc>(doc);
  std::string why;
  if (!candidate->LoadFromBytes(bytes, why, targetCheck)) {
    error = "Cannot open the document " + path + ": it is damaged or not a Varnel document (" + why + ").";
    return false;
  }
  candidate->SetModifiedFlag(false);
  doc = std::move(*candidate);
  return true;
}
