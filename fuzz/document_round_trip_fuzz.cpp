// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the document file's writer against its reader: the input is a run
// of edits to a blank document (File New, fields, strings, function table,
// buttons, counts, chassis records, section records). The document is
// saved, loaded into a fresh document and saved again; both files must be
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/varnel_doc.h"
#include "document_edits.h"
#include "platform/prompts.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

// What a document is before File New or File Open fills it, made once: the
// edits start from it (their File New makes the program's new document of
// it), and the saved file is loaded into it.
const CVarnelDoc& Blank() {
  static const std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>();
  return *doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  CRecordingPrompts prompts;  // File New and a full function list say so
  ScopedPrompts scope(prompts);

  // Reused from input to input (assigning keeps their storage): a document
  // is large, and so are its files.
  static const std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>();
  static const std::unique_ptr<CVarnelDoc> fresh = std::make_unique<CVarnelDoc>();
  static std::string first;
  static std::string second;
  *doc = Blank();
  document_edits::ApplyEdits(data, size, *doc);
  doc->SaveTo(first);
  *fresh = Blank();
  std::string error;
  Check(fresh->LoadFromBytes(first, error));
  Check(error.empty());
  fresh->SaveTo(second);
  Check(first == second);
  return 0;
}
