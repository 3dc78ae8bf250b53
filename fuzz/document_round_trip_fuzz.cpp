// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the document file's writer against its reader: the input is a run
// of edits to a new document (fields, strings, function table, buttons,
// counts, chassis records, section records). The document is saved, loaded
// into a fresh document and saved again; both files must be the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/varnel_doc.h"
#include "document_edits.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"

namespace {
constexpr size_t kMaxInput = 1 << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

const CVarnelDoc& Prototype() {
  static const std::unique_ptr<CVarnelDoc> doc = test_support::NewDocument();
  return *doc;
}

// What a fresh document is before a file is loaded into it, made once.
const CVarnelDoc& Blank() {
  static const std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>();
  return *doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return -1;
  CRecordingPrompts prompts;  // a full function list says so
  ScopedPrompts scope(prompts);

  // Reused from input to input (assigning keeps their storage): a document
  // is large.
  static const std::unique_ptr<CVarnelDoc> doc = std::make_unique<CVarnelDoc>();
  static const std::unique_ptr<CVarnelDoc> fresh = std::make_unique<CVarnelDoc>();
  *doc = Prototype();
  document_edits::ApplyEdits(data, size, *doc);
  const std::string first = doc->SaveToBytes();
  *fresh = Blank();
  std::string error;
  Check(fresh->LoadFromBytes(first, error));
  Check(error.empty());
  const std::string second = fresh->SaveToBytes();
  Check(first == second);
  return 0;
}
