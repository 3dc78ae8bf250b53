// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "platform/prompts.h"

namespace test_support {

// A new document on the built-in function table with the default panels,
// as the program starts one when no function definition file can be read.
// The message saying so is not the caller's business. Header-only, so the
// fuzz targets can use it too.
inline std::unique_ptr<CVarnelDoc> NewDocument() {
  CRecordingPrompts quiet;
  ScopedPrompts scope(quiet);
  auto doc = std::make_unique<CVarnelDoc>();
  CFunctionDefFile functionDefFile;
  functionDefFile.UseOnlyFile("/nonexistent/VarnelFunctionDef.txt");
  doc->OnNewDocument(functionDefFile);
  return doc;
}

}  // namespace test_support
