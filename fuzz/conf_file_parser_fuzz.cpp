// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the target configuration file reader. Besides never crashing, a
// read must leave alone what the file does not reach: chassis record 0
// always, and every section whose header the input does not contain. The
// writer then runs on whatever the read produced: each section the read
// may have changed is written again, and the others, held to the
// prototype, keep the prototype's text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/varnel_doc.h"
#include "config/config_file_records.h"
#include "config/file_maker.h"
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

// A new document, made once: every input is read into a document whose
// sections, chassis records and current panel are as they are here.
CVarnelDoc& Prototype() {
  static std::unique_ptr<CVarnelDoc> doc = [] {
    ::setenv("SOURCE_DATE_EPOCH", "1309780800", 1);
    auto d = test_support::NewDocument();
    d->m_chassis[0].SetNetworkName("record 0");
    return d;
  }();
  return *doc;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// The section headers the checks below look for, in the order of HeldHeaders.
constexpr std::string_view kHeaders[] = {
    "[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]",
    "[MONITOR_SWITCHER_DEFINTIONS_START]",
    "[MISC_START]",
    "[DSP_PWM_DEFINITIONS_START]",
    "[BUTTON_MAP_DEFINITIONS_START]",
    "[FLASH_VERSION_DATA_START]",
};
constexpr size_t kHeaderCount = std::size(kHeaders);
constexpr bool LengthsDiffer() {
  for (size_t i = 0; i < kHeaderCount; ++i)
    for (size_t j = i + 1; j < kHeaderCount; ++j)
      if (kHeaders[i].size() == kHeaders[j].size()) return false;
  return true;
}
static_assert(LengthsDiffer());

// Which of kHeaders occur anywhere in `text`, in one pass over it instead of
// a search for each: a header holds no bracket but its first and last one,
// so each occurrence runs from a "[" to the first "]" after it.
std::array<bool, kHeaderCount> HeldHeaders(std::string_view text) {
  std::array<bool, kHeaderCount> held{};
  size_t close = 0;
  for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
    if (close <= open) close = text.find(']', open);
    if (close == std::string_view::npos) break;
    // The headers' lengths differ: only the one of this length can match.
    const size_t length = close - open + 1;
    for (size_t i = 0; i < kHeaderCount; ++i) {
      if (length != kHeaders[i].size()) continue;
      held[i] = held[i] || std::memcmp(text.data() + open, kHeaders[i].data(), length) == 0;
      break;
    }
  }
  return held;
}

// The sections whose header an input held: a read can change only those.
struct TouchedSections {
  bool chassis = false, monitorSwitcher = false, misc = false, dspPwm = false, panel = false;
};

// Whether a part of the file can be written differently after a read that
// touched `touched`. The flash version section always can: every write
// sets its FILE_DATE. The frame lines and the router section never change.
bool MayHaveChanged(ConfigPart part, const TouchedSections& touched) {
  switch (part) {
    case ConfigPart::kFlashVersion:
      return true;
    case ConfigPart::kChassis:
      return touched.chassis;
    case ConfigPart::kButtonMap:
      return touched.panel;
    case ConfigPart::kMonitorSwitcher:
      return touched.monitorSwitcher;
    case ConfigPart::kMisc:
      return touched.misc;
    case ConfigPart::kDspPwm:
      return touched.dspPwm;
    case ConfigPart::kHeader:
    case ConfigPart::kRouter:
    case ConfigPart::kTrailer:
      return false;
  }
  return true;
}

// Each part's text as the prototype's records write it, made once. Joined,
// they are the prototype's whole file as CFileMaker::BuildConfigText writes it.
const std::array<std::string, std::size(kConfigParts)>& PrototypePartTexts() {
  static const auto texts = [] {
    CVarnelDoc copy(Prototype());
    const ConfigFileRecords records = copy.ConfigRecords();
    CFileMaker::StampFileDate(records);
    std::array<std::string, std::size(kConfigParts)> parts;
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
      CFileMaker::AppendPart(kConfigParts[i], records, parts[i]);
      joined += parts[i];
    }
    Check(joined == copy.m_fileMaker.BuildConfigText(records));
    return parts;
  }();
  return texts;
}

// The file's text, as CFileMaker::BuildConfigText writes it, after a read
// that touched `touched`: the parts it cannot have changed are appended as
// the prototype wrote them.
void WriteConfigText(const ConfigFileRecords& records, const TouchedSections& touched, std::string& text) {
  const auto& prototypeTexts = PrototypePartTexts();
  CFileMaker::StampFileDate(records);
  text.clear();
  for (size_t i = 0; i < std::size(kConfigParts); ++i) {
    if (MayHaveChanged(kConfigParts[i], touched)) {
      CFileMaker::AppendPart(kConfigParts[i], records, text);
    } else {
      text += prototypeTexts[i];
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  // Made once and reused: a read only tells messages and asks for repaints.
  static CRecordingPrompts prompts;
  prompts.messages.clear();
  prompts.repaints.clear();
  ScopedPrompts scope(prompts);

  CVarnelDoc& prototype = Prototype();
  static const std::string prototypePanel = PanelBytes(prototype.CurrentPanel());
  static std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>(prototype);
  // What the last input's read may have changed is made like the prototype
  // again: the sections whose header it held (the checks below hold every
  // other one to the prototype), and the flash version section, whose
  // FILE_DATE the writer sets.
  static TouchedSections touched;
  if (touched.chassis) doc->m_chassis = prototype.m_chassis;
  if (touched.monitorSwitcher) doc->m_monitorSwitcher = prototype.m_monitorSwitcher;
  if (touched.misc) doc->m_misc = prototype.m_misc;
  if (touched.dspPwm) doc->m_dspPwm = prototype.m_dspPwm;
  if (touched.panel) doc->CurrentPanel() = prototype.CurrentPanel();
  doc->m_flashVersion = prototype.m_flashVersion;

  std::string text(reinterpret_cast<const char*>(data), size);
  const std::array<bool, kHeaderCount> held = HeldHeaders(text);
  touched = {held[0], held[1], held[2], held[3], held[4]};
  const bool holdsFlashVersion = held[5];

  const int result = doc->ReadConfigText(std::move(text));
  Check(result == 0 || result == 1);
  Check(prompts.messages.empty());

  const CVarnelDoc& read = *doc;
  const CVarnelDoc& before = prototype;
  Check(doc->m_chassis[0] == prototype.m_chassis[0]);
  if (!touched.chassis) Check(doc->m_chassis == prototype.m_chassis);
  if (!holdsFlashVersion) Check(read.m_flashVersion == before.m_flashVersion);
  if (!touched.monitorSwitcher) Check(read.m_monitorSwitcher == before.m_monitorSwitcher);
  if (!touched.misc) Check(read.m_misc == before.m_misc);
  if (!touched.dspPwm) Check(read.m_dspPwm == before.m_dspPwm);
  if (!touched.panel) Check(PanelBytes(doc->CurrentPanel()) == prototypePanel);

  // The writer runs on every part of the file the read may have changed: the
  // sections whose header the input held, and the flash version section,
  // whose FILE_DATE every write sets. Every other part's record is the
  // prototype's, as checked above, so its text is the prototype's too.
  static std::string written;  // kept from one input to the next
  WriteConfigText(doc->ConfigRecords(), touched, written);
  Check(written.ends_with("[END_CONFIG_FILE]\r\n\r\n"));
  return 0;
}
