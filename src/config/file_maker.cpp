#include "config/file_maker.h"

#include "app/varnel_doc.h"
#include "config/button_map_section.h"
#include "config/chassis_connection_section.h"
#include "config/config_headers.h"
#include "config/config_text.h"
#include "config/router_section.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace {

constexpr std::string_view kFileHeader[] = {
    "#",
    "# Corvane Velkor Configuration Data",
    "#",
    "#",
    "#",
    "",
    "",
    config_headers::kConfigDefinitionDataStart,
    "",
};

constexpr std::string_view kFileTrailer[] = {
    "",
    "",
    config_headers::kEndConfigFile,
    "",
};

constexpr std::string_view kCannotWrite = "File %s could not be opened";

}  // namespace

std::string CFileMaker::FormatFileDate(const clock_util::Date& date) {
  using config_text::ZeroPaddedDecimal;
  return ZeroPaddedDecimal(date.month, 2) + "/" + ZeroPaddedDecimal(date.day, 2) + "/" +
         config_text::Decimal(date.year, 4);
}

std::string CFileMaker::BuildConfigText(CVarnelDoc& doc) {
  CConfFileParser& sections = doc.m_confFileParser;
  sections.m_flashVersion.SetFileDate(FormatFileDate(clock_util::Today()));

  std::string text;
  text.reserve(16 * 1024);  // a whole panel's file, so the text grows once
  config_text::AppendLines(text, kFileHeader);
  sections.m_flashVersion.Write(text);
  CRouterSection::Write(text);
  CChassisConnectionSection::Write(doc, text);
  CButtonMapSection::Write(doc, text);
  sections.m_monitorSwitcher.Write(text);
  sections.m_misc.Write(text);
  sections.m_dspPwm.Write(text);
  config_text::AppendLines(text, kFileTrailer);
  return text;
}

int CFileMaker::WriteConfigFile(CVarnelDoc& doc, std::string path) {
  const bool sendFile = path.empty();
  if (sendFile) path = doc.m_sendFilePath;
  const std::string previousDate = doc.m_confFileParser.m_flashVersion.GetFileDate();
  const std::string text = BuildConfigText(doc);
  std::string why;
  bool written = false;
  if (path.empty()) {
    // No send file: the private folder it belongs in was refused.
    paths::PrivateDir(&why);
    if (why.empty()) why = "there is no private folder for the send file";
  } else {
    written = AtomicWriteFile(path, text, &why, sendFile ? FileAccess::kPrivateFile : FileAccess::kUserFile);
  }
  if (!written) {
    doc.m_confFileParser.m_flashVersion.SetFileDate(previousDate);
    std::string message(kCannotWrite);
    message.replace(message.find("%s"), 2, path);
    Prompts().MessageWithCause(message, why);
    return 0;
  }
  return 1;
}
