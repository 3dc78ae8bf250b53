// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the target configuration file reader. Besides never crashing, a
// read must leave alone what the file does not reach: chassis record 0
// always, and every section whose header the input does not contain. The
// writer then runs on whatever the read produced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/archive.h"
#include "platform/prompts.h"

namespace {

constexpr size_t kMaxInput = 1 << 20;

std::string PanelBytes(CPanel& panel) {
  CArchive ar = CArchive::ForStoring();
  panel.Serialize(ar);
  return ar.TakeBytes();
}

// A new document, made once: every input is read into a fresh copy of
// what a read can change.
CVarnelDoc& Prototype() {
  static std::unique_ptr<CVarnelDoc> doc = [] {
    auto d = test_support::NewDocument();
    d->m_chassis[0].SetNetworkName("record 0");
    return d;
  }();
  return *doc;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  ::setenv("SOURCE_DATE_EPOCH", "1309780800", 1);
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);

  CVarnelDoc& prototype = Prototype();
  static const std::string prototypePanel = PanelBytes(prototype.CurrentPanel());
  static std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>(prototype);
  doc->m_chassis = prototype.m_chassis;
  doc->m_monitorSwitcher = prototype.m_monitorSwitcher;
  doc->m_misc = prototype.m_misc;
  doc->m_dspPwm = prototype.m_dspPwm;
  doc->m_flashVersion = prototype.m_flashVersion;
  doc->CurrentPanel() = prototype.CurrentPanel();

  const std::string text(reinterpret_cast<const char*>(data), size);
  const int result = doc->ReadConfigText(text);
  Check(result == 0 || result == 1);
  Check(prompts.messages.empty());

  const auto lacks = [&text](std::string_view header) { return text.find(header) == std::string::npos; };
  const CVarnelDoc& read = *doc;
  const CVarnelDoc& before = prototype;
  Check(doc->m_chassis[0] == prototype.m_chassis[0]);
  if (lacks("[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]")) Check(doc->m_chassis == prototype.m_chassis);
  if (lacks("[FLASH_VERSION_DATA_START]")) Check(read.m_flashVersion == before.m_flashVersion);
  if (lacks("[MONITOR_SWITCHER_DEFINTIONS_START]")) Check(read.m_monitorSwitcher == before.m_monitorSwitcher);
  if (lacks("[MISC_START]")) Check(read.m_misc == before.m_misc);
  if (lacks("[DSP_PWM_DEFINITIONS_START]")) Check(read.m_dspPwm == before.m_dspPwm);
  if (lacks("[BUTTON_MAP_DEFINITIONS_START]")) Check(PanelBytes(doc->CurrentPanel()) == prototypePanel);

  const std::string written = doc->BuildConfigText();
  Check(written.ends_with("[END_CONFIG_FILE]\r\n\r\n"));
  return 0;
}
