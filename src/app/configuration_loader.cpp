// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/configuration_loader.h"

#include "app/varnel_doc.h"
#include "config/config_headers.h"
#include "functions/function_def_file.h"
#include "platform/file_io.h"

// Tells a configuration text from a document by content and reads either into a document. LoadFile
// reads the whole file, then sends a text with the marker at the start of a line to
// ReadIntoNewDocument and everything else to LoadDocumentBytes. A marker in mid-line does not
// count, and the search goes on one byte later.
bool CConfigurationLoader::IsConfigurationText(std::string_view bytes) {
  const std::string_view marker = config_headers::kConfigDefinitionDataStart;
  for (size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1)) {
    if (at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r') return true;
  }
  return false;
}

bool CConfigurationLoader::ReadIntoNewDocument(std::string text, CVarnelDoc& doc, std::string& error) {
  // The document is reset before the text is read, so a failed read does not bring back its
  // earlier content.
  doc.OnNewDocument(m_functionDefFile);
  if (doc.ReadConfigText(std::move(text)) != 1) {
    error = "it was not read as a target configuration file";
    return false;
  }
  return true;
}

bool CConfigurationLoader::LoadFile(const std::string& path, CVarnelDoc& doc, std::string& error) {
  std::string why;
  auto bytes = ReadWholeFile(path, &why);
  if (!bytes) {
    error = "Cannot open " + why + ".";
    return false;
  }
  if (IsConfigurationText(*bytes)) {
    if (!ReadIntoNewDocument(std::move(*bytes), doc, why)) {
      error = path + ": " + why + ".";
      return false;
    }
    return true;
  }
  return LoadDocumentBytes(doc, *bytes, path, error);
}
