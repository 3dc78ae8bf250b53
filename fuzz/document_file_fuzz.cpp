// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the document file loader. A load either fails with a reason or
// gives a document within its capacities whose file, saved and loaded into
// another copy, saves to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

// A new document on the built-in function table, made once; every input is
// loaded into a copy of it, as File Open loads into a copy of the open one.
const CVarnelDoc& Prototype() {
  static const std::unique_ptr<CVarnelDoc> doc = test_support::NewDocument();
  return *doc;
}

bool WithinCapacities(const CVarnelDoc& doc) {
  if (doc.m_currentPanel < 0 || doc.m_currentPanel >= CVarnelDoc::kPanelCount) return false;
  if (doc.m_functions.GetCount() < 0 || doc.m_functions.GetCount() > CFunctionList::kCapacity) return false;
  if (doc.m_functionGroups.GetCount() < 0 || doc.m_functionGroups.GetCount() > CFunctionGroupList::kMaxGroups) {
    return false;
  }
  for (const CPanel& panel : doc.m_panels) {
    for (int a = 0; a < CPanel::kAreaCount; ++a) {
      const int32_t count = panel.Area(static_cast<CPanel::AreaId>(a)).Block().GetButtonCount();
      if (count < 0 || count > CButtonList::kMaxButtons) return false;
    }
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  const CVarnelDoc& prototype = Prototype();

  // Two documents serve every input: assigning the prototype resets one to
  // an exact copy of it and keeps the storage its slots already have.
  static const std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>(prototype);
  static const std::unique_ptr<CVarnelDoc> again = std::make_unique<CVarnelDoc>(prototype);

  // Files too: saving into the same strings reuses their storage.
  static std::string saved;
  static std::string savedAgain;

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  *doc = prototype;
  std::string error;
  std::string checkedName;
  int checks = 0;
  const bool loaded = doc->LoadFromBytes(bytes, error, [&](const std::string& name) {
    checkedName = name;
    ++checks;
  });
  Check(prompts.messages.empty());
  Check(checks <= 1);
  if (!loaded) {
    Check(!error.empty());
    return 0;
  }
  Check(error.empty());
  Check(checks == 1 && checkedName == doc->TargetName());
  Check(WithinCapacities(*doc));
  doc->SaveTo(saved);

  *again = prototype;
  Check(again->LoadFromBytes(saved, error));
  again->SaveTo(savedAgain);
  Check(savedAgain == saved);
  return 0;
}
