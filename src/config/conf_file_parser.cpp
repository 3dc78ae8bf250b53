#include "config/conf_file_parser.h"

#include "app/varnel_doc.h"
#include "config/button_map_section.h"
#include "config/chassis_connection_section.h"
#include "config/config_headers.h"
#include "platform/file_io.h"
#include "platform/prompts.h"

namespace {

std::string Substitute(std::string_view format, const std::string& path) {
  std::string text(format);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
  return text;
}

// Runs the reader of a section that has one; false for any other header.
bool ReadSection(const std::string& header, CTextCursor& cursor, CVarnelDoc& doc) {
  CConfFileParser& parser = doc.m_confFileParser;
  if (header == config_headers::kMonitorSwitcher) {
    parser.m_monitorSwitcher.Read(cursor);
  } else if (header == config_headers::kMisc) {
    parser.m_misc.Read(cursor);
  } else if (header == config_headers::kButtonMap) {
    CButtonMapSection::Read(cursor, doc);
  } else if (header == config_headers::kFlashVersion) {
    parser.m_flashVersion.Read(cursor);
  } else if (header == config_headers::kChassisConnect) {
    CChassisConnectionSection::Read(cursor, doc);
  } else if (header == config_headers::kDspPwm) {
    parser.m_dspPwm.Read(cursor);
  } else {
    return false;
  }
  return true;
}

bool HasReader(const std::string& header) {
  using namespace config_headers;
  return header == kMonitorSwitcher || header == kMisc || header == kButtonMap || header == kFlashVersion ||
         header == kChassisConnect || header == kDspPwm;
}

}  // namespace

int CConfFileParser::ReadConfigFile(CVarnelDoc& doc, std::string& path) {
  if (path.empty()) path = doc.m_receiveFilePath;
  std::string why;
  auto text = ReadWholeFile(path, &why);
  if (!text) {
    Prompts().MessageWithCause(Substitute("File %s cannot be opened for parsing from target", path), why);
    return 0;
  }
  return ReadConfigText(doc, std::move(*text));
}

// The section records read are the document's own (this parser is the
// document's member in every use).
int CConfFileParser::ReadConfigText(CVarnelDoc& doc, std::string text) {
  CTextCursor cursor(std::move(text));
  int result = 1;
  bool definitionsStarted = false;
  std::string header;
  while (NextHeader(cursor, header) == kHeaderFound) {
    if (header == config_headers::kConfigDefinitionDataStart) {
      definitionsStarted = true;
    } else if (HasReader(header)) {
      // A section before the marker: nothing can have been read yet.
      if (!definitionsStarted) {
        result = 0;
        break;
      }
      ReadSection(header, cursor, doc);
    } else if (header == config_headers::kEndConfigFile) {
      result = definitionsStarted ? 1 : 0;
      break;
    }
  }
  return result;
}

int CConfFileParser::NextHeader(CTextCursor& cursor, std::string& text) {
  enum class State { kBetween, kInHeader, kComment } state = State::kBetween;
  for (;;) {
    if (state == State::kBetween) cursor.SkipToAny("[#");
    if (state == State::kInHeader) cursor.AppendWhile(text, [](int c) { return c != ']'; });
    const int c = cursor.Get();
    switch (state) {
      case State::kBetween:
        if (c == CTextCursor::kEnd) {
          text.clear();
          return kNoMoreHeaders;
        }
        if (c == '[') {
          text = "[";
          state = State::kInHeader;
        } else if (c == '#') {
          state = State::kComment;
        }
        break;
      case State::kInHeader:
        if (c == CTextCursor::kEnd) return kEndedInsideHeader;
        text.push_back(static_cast<char>(c));
        if (c == ']') return kHeaderFound;
        break;
      case State::kComment:
        if (c == CTextCursor::kEnd) {
          text.clear();
          return kEndedInsideHeader;
        }
        if (c != '\n' && SkipLine(cursor) == kLineFileEnded) {
          text.clear();
          return kEndedInsideHeader;
        }
        state = State::kBetween;
        break;
    }
  }
}

int CConfFileParser::SkipLine(CTextCursor& cursor) {
  return cursor.SkipPastLineEnd() ? kLineSkipped : kLineFileEnded;
}

int CConfFileParser::ReadField(CTextCursor& cursor, std::string& text) {
  text.assign(cursor.TakeToAnyOnLine(","));
  const int c = cursor.Get();
  if (c == CTextCursor::kEnd) return kFieldFileEnded;
  if (c == ',') return kFieldEndedByComma;
  return kFieldEndedByLineEnd;
}

int CConfFileParser::ReadLastField(CTextCursor& cursor, std::string& text) {
  const int ended = ReadField(cursor, text);
  return ended == kFieldFileEnded && !text.empty() ? kFieldEndedByLineEnd : ended;
}

void CConfFileParser::TrimSpaces(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

bool CConfFileParser::IsNumeric(const std::string& text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

void CConfFileParser::PadRight(std::string& text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}
