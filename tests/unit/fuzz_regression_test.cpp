// SPDX-License-Identifier: GPL-3.0-or-later
// Every input the fuzz targets found, kept in tests/data/fuzz/<target>/,
// goes through the reader it was found in; each must end without a crash
// and with the reader's documented result. A file in a folder with no
// reader here fails, so a new target's findings cannot go unread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../../fuzz/document_edits.h"
#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "net/device_directory.h"
#include "net/retrieve_answer.h"
#include "net/roll_call_message.h"
#include "net/transfer_message.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "test_support.h"

namespace {
namespace fs = std::filesystem;

struct FuzzInput {
  std::string target;  // the folder: the fuzz target's name
  std::string path;
};

std::vector<FuzzInput> AllInputs() {
  std::vector<FuzzInput> inputs;
  const fs::path root = fs::path(test_support::DataDir()) / "fuzz";
  std::error_code ec;
  for (const auto& folder : fs::directory_iterator(root, ec)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.is_regular_file()) inputs.push_back({folder.path().filename().string(), file.path().string()});
    }
  }
  std::sort(inputs.begin(), inputs.end(), [](const FuzzInput& a, const FuzzInput& b) { return a.path < b.path; });
  return inputs;
}

std::string TestName(const ::testing::TestParamInfo<FuzzInput>& info) {
  std::string name = info.param.target + "_" + fs::path(info.param.path).filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// A new document on the built-in table; the message that no function
// definition file was found is not the reader's.
std::unique_ptr<CVarnelDoc> NewDocument() { return test_support::NewDocument(); }

// The target configuration file reader: 1 or 0, silently; the writer then
// writes a whole file from whatever was read.
void ReadConfigFile(const std::string& path, const std::string& bytes, CRecordingPrompts& prompts) {
  auto fromText = NewDocument();
  const int result = fromText->ReadConfigText(bytes);
  EXPECT_TRUE(result == 0 || result == 1) << result;
  EXPECT_TRUE(prompts.messages.empty());

  auto fromFile = NewDocument();
  std::string filePath = path;
  EXPECT_EQ(fromFile->ReadConfigFile(filePath), result);
  EXPECT_TRUE(fromFile->SaveToBytes() == fromText->SaveToBytes());

  EXPECT_TRUE(fromText->BuildConfigText().ends_with("[END_CONFIG_FILE]\r\n\r\n"));
}

// The function definition file: read within the lists' capacities; a table
// without repeated group numbers writes the same text after a read back.
void ReadFunctionDefFile(const std::string& path, const std::string& /*bytes*/, CRecordingPrompts& prompts) {
  auto groups = std::make_unique<CFunctionGroupList>();
  auto functions = std::make_unique<CFunctionList>();
  CFunctionDefFile file;
  file.UseOnlyFile(path);
  EXPECT_TRUE(file.LoadFunctionTable(*groups, *functions));
  EXPECT_LE(groups->GetCount(), CFunctionGroupList::kMaxGroups);
  EXPECT_LE(functions->GetCount(), CFunctionList::kCapacity);

  std::set<int32_t> numbers;
  for (int i = 0; i < groups->GetCount(); ++i) numbers.insert(groups->GetGroupNumberAt(i));
  if (numbers.size() != static_cast<size_t>(groups->GetCount())) return;
  const std::string written = CFunctionDefFile::FunctionTableText(*groups, *functions);
  auto groups2 = std::make_unique<CFunctionGroupList>();
  auto functions2 = std::make_unique<CFunctionList>();
  prompts.messages.clear();
  CFunctionDefFile again;
  again.ReadFunctionTableText(written, *groups2, *functions2);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(CFunctionDefFile::FunctionTableText(*groups2, *functions2) == written);
}

// Roll call answers: datagrams of a 2-byte length and their bytes, as the
// fuzz target cuts them.
void ProcessRollCallAnswers(const std::string& /*path*/, const std::string& bytes, CRecordingPrompts& /*prompts*/) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  CDeviceDirectory directory;
  size_t pos = 0;
  while (pos + 2 <= bytes.size()) {
    size_t length = (size_t{data[pos]} << 8) | data[pos + 1];
    pos += 2;
    length = std::min(length, bytes.size() - pos);
    const size_t kept = std::min(length, roll_call::kMaxAnswerRead);
    const int before = directory.GetDeviceCount();
    const auto answer = roll_call::ParseAnswer(data + pos, kept);
    const bool stored = directory.ProcessAnswer(data + pos, kept);
    pos += length;
    EXPECT_EQ(answer.has_value(), kept >= roll_call::kMessageSize);
    if (answer) {
      EXPECT_LE(answer->device.m_name.size(), 20u);
      EXPECT_LE(answer->device.m_model.size(), 20u);
      EXPECT_LE(answer->device.m_ipAddress.size(), 20u);
      if (answer->describesNoDevice) {
        EXPECT_FALSE(stored);
      }
    }
    EXPECT_EQ(directory.GetDeviceCount(), before + (stored ? 1 : 0));
  }
  EXPECT_LE(directory.GetDeviceCount(), CDeviceDirectory::kUsableSlots);
}

// The retrieval's answer: two bytes choose the piece sizes, the rest is
// the stream. It ends complete, refused for its header, or short of bytes.
void ReadRetrieveAnswer(const std::string& /*path*/, const std::string& bytes, CRecordingPrompts& /*prompts*/) {
  if (bytes.size() < 2) return;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t steps[2] = {1 + size_t{data[0]} % 64, 1 + size_t{data[1]} * 64};
  data += 2;
  const size_t size = bytes.size() - 2;
  CRetrieveAnswer answer;
  size_t pos = 0, body = 0;
  for (int turn = 0; pos < size && !answer.IsDone(); turn ^= 1) {
    const size_t n = std::min(steps[turn], size - pos);
    const auto piece = answer.Feed(data + pos, n);
    ASSERT_GT(piece.consumed, 0u);
    ASSERT_LE(piece.consumed, n);
    body += piece.bodySize;
    pos += piece.consumed;
  }
  EXPECT_EQ(body, answer.BodyReceived());
  EXPECT_LE(answer.BodySize(), transfer_message::kMaxFileSize);
  switch (answer.GetState()) {
    case CRetrieveAnswer::State::Complete:
      EXPECT_EQ(answer.Opcode(), transfer_message::kFileOpcode);
      EXPECT_EQ(body, answer.Length() - 4u);
      break;
    case CRetrieveAnswer::State::WrongOpcode:
      EXPECT_NE(answer.Opcode(), transfer_message::kFileOpcode);
      break;
    case CRetrieveAnswer::State::BadLength:
      EXPECT_LT(answer.Length(), 4u);
      break;
    default:
      EXPECT_EQ(pos, size);
  }
}

// The document file, opened as File Open does: a bad file leaves the open
// document exactly as it was, with one message naming the file; a good one
// saves, loads and saves to the same bytes.
void OpenDocumentFile(const std::string& path, const std::string& /*bytes*/, CRecordingPrompts& prompts) {
  auto doc = NewDocument();
  const std::string before = doc->SaveToBytes();
  std::string error;
  if (!LoadDocumentFile(*doc, path, error)) {
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(doc->SaveToBytes() == before);
    return;
  }
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_GE(doc->m_currentPanel, 0);
  EXPECT_LT(doc->m_currentPanel, CVarnelDoc::kPanelCount);
  const std::string saved = doc->SaveToBytes();
  auto again = NewDocument();
  ASSERT_TRUE(again->LoadFromBytes(saved, error)) << error;
  EXPECT_TRUE(again->SaveToBytes() == saved);
}

// The document round trip's edits, on a blank document as in the target:
// saved, loaded into a fresh document and saved again, the same bytes.
void RoundTripDocument(const std::string& /*path*/, const std::string& bytes, CRecordingPrompts& /*prompts*/) {
  auto doc = std::make_unique<CVarnelDoc>();
  document_edits::ApplyEdits(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), *doc);
  const std::string first = doc->SaveToBytes();
  auto fresh = std::make_unique<CVarnelDoc>();
  std::string error;
  ASSERT_TRUE(fresh->LoadFromBytes(first, error)) << error;
  EXPECT_TRUE(fresh->SaveToBytes() == first);
}

// The networking file: one run of non-white characters of a usable length,
// or the default address; the same from the file as from its text.
void ReadNetworkingFile(const std::string& /*path*/, const std::string& bytes, CRecordingPrompts& /*prompts*/) {
  CDeviceDirectory fromText;
  fromText.ReadNetworkingText(bytes);
  const std::string address = fromText.GetBroadcastAddress();
  EXPECT_FALSE(address.empty());
  EXPECT_LE(address.size(), static_cast<size_t>(CDeviceDirectory::kMaxBroadcastAddressLength));
  EXPECT_EQ(address.find_first_of(" \t\n\v\f\r"), std::string::npos);

  const std::string folder = test_support::MakeTempDir();
  test_support::WriteFile(folder + "/varnel.ini", bytes);
  CDeviceDirectory fromFile;
  fromFile.SetNetworkingFileFolders(folder, folder);
  fromFile.ReadNetworkingFile();
  EXPECT_EQ(fromFile.GetBroadcastAddress(), address);
}

using Reader = std::function<void(const std::string& path, const std::string& bytes, CRecordingPrompts& prompts)>;
const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"conf_file_parser_fuzz", ReadConfigFile},         {"function_def_file_fuzz", ReadFunctionDefFile},
      {"roll_call_answer_fuzz", ProcessRollCallAnswers}, {"retrieve_answer_fuzz", ReadRetrieveAnswer},
      {"document_file_fuzz", OpenDocumentFile},          {"document_round_trip_fuzz", RoundTripDocument},
      {"networking_file_fuzz", ReadNetworkingFile},
  };
  return readers;
}

void PrintTo(const FuzzInput& input, std::ostream* os) { *os << input.path; }

class FuzzRegressionTest : public ::testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzRegressionTest, TheReaderGivesItsDocumentedResult) {
  const FuzzInput& input = GetParam();
  const auto reader = Readers().find(input.target);
  ASSERT_TRUE(reader != Readers().end()) << "no reader for the findings in " << input.target;
  const std::string bytes = test_support::ReadFile(input.path);
  ASSERT_LE(bytes.size(), size_t{1} << 20) << "the fuzz targets refuse inputs above 1 MiB";
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  reader->second(input.path, bytes, prompts);
}

INSTANTIATE_TEST_SUITE_P(Findings, FuzzRegressionTest, ::testing::ValuesIn(AllInputs()), TestName);

}  // namespace
