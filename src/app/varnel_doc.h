// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "config/chassis_connection.h"
#include "config/chassis_connection_section.h"
#include "config/conf_file_parser.h"
#include "config/config_file_records.h"
#include "config/dsp_pwm_section.h"
#include "config/file_maker.h"
#include "config/flash_version_section.h"
#include "config/misc_section.h"
#include "config/monitor_switcher_section.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "panel/panel.h"

class CArchive;
class CFunctionDefFile;

// The whole configuration of one panel system. Members are public and in
// construction order: the dialogs, the target configuration file and the
// transfer read and write them directly.
class CVarnelDoc {
 public:
  static constexpr int kChassisRecordCount = 11;    // records 0..10; slots 1..10 are shown
  static constexpr int kStoredChassisRecords = 10;  // records 0..9 in the original layout
  static constexpr int kPanelCount = 8;
  static constexpr int32_t kDefaultTargetPort = 5580;

  CVarnelDoc();

  // 1..5
  std::array<CChassisConnection, kChassisRecordCount> m_chassis;
  int32_t m_targetPort = kDefaultTargetPort;
  std::string m_targetAddress;
  std::string m_sendFilePath;
  std::string m_receiveFilePath;
  // 6..7: the reader and writer of the target configuration file, and the
  // records of the four sections that have one
  CConfFileParser m_confFileParser;
  CMonitorSwitcherSection m_monitorSwitcher;
  CMiscSection m_misc;
  CDspPwmSection m_dspPwm;
  CFlashVersionSection m_flashVersion;
  CFileMaker m_fileMaker;
  // 8..9
  CFunctionGroupList m_functionGroups;
  CFunctionList m_functions;
  // 10..11
  int32_t m_currentPanel = 0;
  std::array<CPanel, kPanelCount> m_panels;

  CPanel& CurrentPanel() { return m_panels[static_cast<size_t>(m_currentPanel)]; }
  const CPanel& CurrentPanel() const { return m_panels[static_cast<size_t>(m_currentPanel)]; }

  // The target name: the flash version section's SYSTEM_NAME.
  std::string TargetName() const;

  // What the target configuration file carries: the section records, the
  // chassis connection list and the current panel with the function table.
  ConfigFileRecords ConfigRecords();

  // Reads the target configuration file at `path` into the document; an
  // empty path means the receive file, and `path` is then set to it. See
  // CConfFileParser for the result.
  int ReadConfigFile(std::string& path);
  int ReadConfigText(std::string text);
  // Writes the document's target configuration file to `path` (empty: the
  // send file). See CFileMaker for the result.
  int WriteConfigFile(const std::string& path);
  std::string BuildConfigText();

  // Passes the first three to the current panel's AssignFunction; the
  // comment is not used.
  void AssignButtonFunction(int32_t buttonNumber, int32_t groupNumber, int32_t opcode, const std::string& comment);

  // The new-document sequence. `rollCall` runs the roll call (may be empty:
  // the CLI and tests skip the network).
  bool OnNewDocument(CFunctionDefFile& functionDefFile, const std::function<void()>& rollCall = {});

  // Called during loading, right after the flash version section has been
  // read, with its SYSTEM_NAME: the place where the roll call and the target
  // check run.
  using TargetCheck = std::function<void(const std::string& targetName)>;

  // Stores or loads every member in the document file's order. On loading,
  // a failure leaves the archive failed; the caller decides what to keep.
  void Serialize(CArchive& ar, const TargetCheck& targetCheck = {});

  // The document file's bytes.
  std::string SaveToBytes();
  // The same into `bytes`, reusing its storage: a caller that saves again
  // and again allocates only when the file outgrows the last one.
  void SaveTo(std::string& bytes);
  // Loads into this document; false (with the reason) when the bytes are
  // truncated or hold impossible counts. The document may be half loaded on
  // failure: use LoadDocumentFile to keep it intact.
  bool LoadFromBytes(std::string_view bytes, std::string& error, const TargetCheck& targetCheck = {});

  bool IsModified() const { return m_modified; }
  // Tells the modified observer when the flag changes.
  void SetModifiedFlag(bool modified = true);
  // Called after every change of the modified flag (the window title
  // follows it). Copies of the document share it.
  void SetModifiedObserver(std::function<void()> observer) { m_modifiedObserver = std::move(observer); }

 private:
  bool m_modified = false;
  std::function<void()> m_modifiedObserver;
};

// Saves `doc` to `path` through a temporary file renamed over it. On failure
// `error` holds a message for the user, on its first line, and the system's
// reason on the second; the previous file is untouched.
bool SaveDocumentFile(CVarnelDoc& doc, const std::string& path, std::string& error);

// Opens `path` into a copy of `doc` and swaps it in only on success, so a
// bad file leaves the open document exactly as it was. On failure `error`
// holds one message naming the file, and when the file could not be read
// the system's reason on a second line.
bool LoadDocumentFile(CVarnelDoc& doc, const std::string& path, std::string& error,
                      const CVarnelDoc::TargetCheck& targetCheck = {});
// The same for the file's bytes, already read from `path`.
bool LoadDocumentBytes(CVarnelDoc& doc, const std::string& bytes, const std::string& path, std::string& error,
                       const CVarnelDoc::TargetCheck& targetCheck = {});
