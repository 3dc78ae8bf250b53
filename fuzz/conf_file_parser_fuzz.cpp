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
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/varnel_doc.h"
#include "config/config_file_records.h"
#include "config/config_headers.h"
#include "config/file_maker.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/archive.h"
#include "platform/keywords_by_length.h"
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

// The section headers the checks below look for.
enum class Header { kChassis, kMonitorSwitcher, kMisc, kDspPwm, kButtonMap, kFlashVersion, kNone };
constexpr size_t kHeaderCount = static_cast<size_t>(Header::kNone);
constexpr CKeywordsByLength<Header, kHeaderCount, 48> kHeaders({{config_headers::kChassisConnect, Header::kChassis},
                                                                {config_headers::kMonitorSwitcher,
                                                                 Header::kMonitorSwitcher},
                                                                {config_headers::kMisc, Header::kMisc},
                                                                {config_headers::kDspPwm, Header::kDspPwm},
                                                                {config_headers::kButtonMap, Header::kButtonMap},
                                                                {config_headers::kFlashVersion, Header::kFlashVersion}},
                                                               Header::kNone);
static_assert(kHeaders.Usable());

// Which of the headers occur anywhere in `text`, in one pass over it
// instead of a search for each: a header holds no bracket but its first and
// last one, so each occurrence runs from a "[" to the first "]" after it.
class HeldHeaders {
 public:
  explicit HeldHeaders(std::string_view text) {
    size_t close = 0;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
      if (close <= open) close = text.find(']', open);
      if (close == std::string_view::npos) break;
      const Header header = kHeaders.Find(std::string_view(text.data() + open, close - open + 1));
      if (header != Header::kNone) m_held[static_cast<size_t>(header)] = true;
    }
  }
  bool Holds(Header header) const { return m_held[static_cast<size_t>(header)]; }

 private:
  std::array<bool, kHeaderCount> m_held{};
};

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
  const HeldHeaders held(text);
  touched = {held.Holds(Header::kChassis), held.Holds(Header::kMonitorSwitcher), held.Holds(Header::kMisc),
             held.Holds(Header::kDspPwm), held.Holds(Header::kButtonMap)};
  const bool holdsFlashVersion = held.Holds(Header::kFlashVersion);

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
