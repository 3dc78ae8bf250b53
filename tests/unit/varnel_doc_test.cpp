// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/varnel_doc.h"

#include <gtest/gtest.h>

#include <memory>

#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/archive.h"
#include "platform/prompts.h"
#include "test_support.h"

namespace {

// Reads the document file's primitives on its own, so the layout is checked
// against the file format rather than against the code that wrote it.
class RawReader {
 public:
  // Keeps a reference, not a copy, so the string has to outlive the reader.
  explicit RawReader(const std::string& bytes) : m_bytes(bytes) {}
  // Reads four bytes, lowest first: CC 15 00 00 is 5580. When too few are left it records a
  // failure and returns 0 without moving, so the test goes on without reading out of range.
  int32_t Int() {
    EXPECT_LE(m_pos + 4, m_bytes.size());
    if (m_pos + 4 > m_bytes.size()) return 0;
    uint32_t v = 0;
    // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended over
    // the bits above it.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
    m_pos += 4;
    return static_cast<int32_t>(v);
  }
  std::string String() {
    size_t n = Byte();
    if (n == 0xFF) {
      n = Byte() | (Byte() << 8);
      if (n == 0xFFFF) n = static_cast<uint32_t>(Int());
    }
    EXPECT_LE(m_pos + n, m_bytes.size());
    // A length that runs beyond the data gives an empty string and leaves the position after the
    // length, so the copy never reaches past the end.
    if (m_pos + n > m_bytes.size()) return {};
    std::string s = m_bytes.substr(m_pos, n);
    m_pos += n;
    return s;
  }
  bool AtEnd() const { return m_pos == m_bytes.size(); }
  size_t Position() const { return m_pos; }

 private:
  size_t Byte() {
    EXPECT_LT(m_pos, m_bytes.size());
    // At the end of the data it returns 0 after recording the failure, and the position stays
    // where it is.
    return m_pos < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_pos++]) : 0;
  }
  const std::string& m_bytes;
  size_t m_pos = 0;
};

std::unique_ptr<CVarnelDoc> NewDocument() { return test_support::NewDocument(); }

// Reads one record with the values of a new document. The reader is passed by reference, so each
// item moves it on, and a missing or extra item would show up in all records that follow.
void ReadChassisRecord(RawReader& r, int index) {
  SCOPED_TRACE("chassis record " + std::to_string(index));
  EXPECT_EQ(r.Int(), 0);  // auto-connect
  EXPECT_EQ(r.Int(), 0);  // auto-fill
  EXPECT_EQ(r.Int(), 1);  // connect mode NMS
  EXPECT_EQ(r.Int(), 0);  // active
  EXPECT_EQ(r.String(), "0.0.0.0");
  EXPECT_EQ(r.Int(), 0);      // port
  EXPECT_EQ(r.String(), "");  // network name
}

TEST(VarnelDocTest, NewDocumentFileFollowsTheLayoutItemByItem) {
  // The file has no markers between its items, so everything has to be read in order, including
  // values that are not checked.
  auto doc = NewDocument();
  const std::string bytes = doc->SaveToBytes();
  RawReader r(bytes);

  EXPECT_EQ(r.Int(), 0);      // 1 current panel
  EXPECT_EQ(r.String(), "");  // 2 target address
  EXPECT_EQ(r.Int(), 5580);   // 3 target port

  // 4 function groups: count, then name and number.
  ASSERT_EQ(r.Int(), 18);
  EXPECT_EQ(r.String(), "PVW Audio Preview");
  EXPECT_EQ(r.Int(), 13);
  for (int i = 1; i < 18; ++i) {
    // Read only to move on to the next item; the first group stands for the rest.
    r.String();
    r.Int();
  }
  // 5 functions: name, label, opcode, group, button colour, text colour.
  ASSERT_EQ(r.Int(), 113);
  for (int i = 0; i < 113; ++i) {
    const std::string name = r.String();
    const std::string label = r.String();
    // The declarators of one declaration are evaluated from left to right, so the opcode is read
    // before the group, as it is stored.
    const int32_t opcode = r.Int(), group = r.Int();
    const auto button = static_cast<uint32_t>(r.Int()), text = static_cast<uint32_t>(r.Int());
    if (i == 0) {
      EXPECT_EQ(name, "Preview 01");
      EXPECT_EQ(label, "PVW 1");
      EXPECT_EQ(opcode, 0);
      EXPECT_EQ(group, 0);
      EXPECT_EQ(button, 0xFFFFFFu);
      EXPECT_EQ(text, 0u);
    }
    // In this entry the text colour is the lighter of the two, the reverse of entry 0, so swapped
    // colours would fail in both places.
    if (i == 57) {
      EXPECT_EQ(name, "Transition Take");
      EXPECT_EQ(label, "TAKE");
      EXPECT_EQ(button, 0x0000AAu);
      EXPECT_EQ(text, 0xFFFFFFu);
    }
  }
  // 6 panels 0..7: 14 stored blocks each, caption then (function, number) pairs.
  // Stored order: LCD, audio PVW, PGM, PST, channel select, aux, keyer, trans,
  // bottom group 1, bottom 2, take, preview, program, preset.
  const int firstNumbers[14] = {36, 0, 4, 10, 16, 28, 161, 177, 148, 153, 157, 100, 116, 132};
  // The numbers within a block are consecutive. Block 4 starts at 16 and has 12 slots, so it
  // covers 16 to 27, and block 5 goes on at 28. Both tables follow the stored order, which is why
  // the first numbers do not rise steadily.
  const int counts[14] = {6, 4, 6, 6, 12, 8, 16, 8, 5, 4, 4, 16, 16, 16};
  for (int panel = 0; panel < 8; ++panel) {
    for (int block = 0; block < 14; ++block) {
      SCOPED_TRACE("panel " + std::to_string(panel) + " block " + std::to_string(block));
      EXPECT_EQ(r.String(), "");
      // An assertion, because with a wrong count the inner loop would read the items that follow
      // as pairs.
      ASSERT_EQ(r.Int(), counts[block]);
      for (int slot = 0; slot < counts[block]; ++slot) {
        const int32_t function = r.Int();
        EXPECT_EQ(r.Int(), firstNumbers[block] + slot);
        // -1 is allowed beside the indexes 0 to 112 of the 113 functions stored above.
        EXPECT_GE(function, -1);
        EXPECT_LT(function, 113);
      }
    }
  }
  // 7 flash version section.
  EXPECT_EQ(r.String(), "00.01");
  EXPECT_EQ(r.String(), "<not specified>");
  EXPECT_EQ(r.String(), "<none selected>");
  EXPECT_EQ(r.String(), "");
  EXPECT_EQ(r.String(), "01");
  // 8 monitor switcher section.
  EXPECT_EQ(r.Int(), 0);
  EXPECT_EQ(r.Int(), 2);
  EXPECT_EQ(r.String(), "");
  EXPECT_EQ(r.String(), "0.0.0.0");
  EXPECT_EQ(r.Int(), 0);
  EXPECT_EQ(r.Int(), 0);
  // Each of the eight channels is one number followed by four routes, and a route is three strings
  // and then three numbers.
  for (int channel = 0; channel < 8; ++channel) {
    EXPECT_EQ(r.Int(), 0);
    for (int route = 0; route < 4; ++route) {
      EXPECT_EQ(r.String(), "");
      EXPECT_EQ(r.String(), "");
      EXPECT_EQ(r.String(), "");
      EXPECT_EQ(r.Int(), -1);
      EXPECT_EQ(r.Int(), -1);
      EXPECT_EQ(r.Int(), 0);
    }
  }
  // 9 miscellaneous section.
  EXPECT_EQ(r.String(), "0");
  EXPECT_EQ(r.String(), "");
  EXPECT_EQ(r.String(), "");
  // 10 DSP PWM section: value, comment for 0..8.
  const int32_t pwm[9] = {0x4F, 0x780, 0x7FFF, 0x640, 0x7FFF, 0, 0, 0x0C, 0x63};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(r.Int(), pwm[i]);
    // The comment is read for every entry to keep the position right, but only that of entry 5 is
    // compared.
    const std::string comment = r.String();
    if (i == 5) {
      EXPECT_EQ(comment, "undefined");
    }
  }
  // 11 chassis records 0..9, then the appended record 10.
  for (int i = 0; i <= 10; ++i) ReadChassisRecord(r, i);
  // Nothing may follow record 10; an item added to the file without a matching read here fails at
  // this point.
  EXPECT_TRUE(r.AtEnd());
}

TEST(VarnelDocTest, SaveOpenSaveGivesTheSameBytesAndLongStringsSurvive) {
  auto doc = NewDocument();
  // 255 is the first length the one-byte form cannot hold, since the byte 0xFF announces a longer
  // length field.
  doc->m_targetAddress = std::string(255, 'a');
  // 65534 is the longest string for the two-byte length, as 0xFFFF there announces a four-byte
  // one.
  doc->m_chassis[3].SetNetworkName(std::string(65534, 'n'));
  doc->m_chassis[10].SetNetworkName("slot ten");
  doc->m_currentPanel = 3;
  // Number 157 is the first slot of the take block in the layout above.
  doc->m_panels[3].FindButton(157)->SetFunction(12);
  const std::string first = doc->SaveToBytes();

  auto reopened = std::make_unique<CVarnelDoc>();
  std::string error;
  ASSERT_TRUE(reopened->LoadFromBytes(first, error)) << error;
  EXPECT_EQ(reopened->m_targetAddress, std::string(255, 'a'));
  EXPECT_EQ(reopened->m_chassis[3].GetNetworkName(), std::string(65534, 'n'));
  EXPECT_EQ(reopened->m_chassis[10].GetNetworkName(), "slot ten");
  EXPECT_EQ(reopened->m_currentPanel, 3);
  EXPECT_EQ(reopened->m_panels[3].FindButton(157)->GetFunction(), 12);
  // Comparing whole files also covers the stored fields that are not checked by name.
  EXPECT_EQ(reopened->SaveToBytes(), first);

  // Saved into a buffer that held a longer file, the same bytes.
  std::string reused = first + first;
  // The old content must go. A save that merely wrote over the start would leave the second copy
  // behind as a tail.
  reopened->SaveTo(reused);
  EXPECT_EQ(reused, first);
}

TEST(VarnelDocTest, AFileInTheOriginalLayoutKeepsChassisRecordTen) {
  auto doc = NewDocument();
  const std::string full = doc->SaveToBytes();
  // The original layout ends after record 9: drop the appended record 10.
  CArchive tail = CArchive::ForStoring();
  // Storing the record alone gives its length in bytes. As it is the last item in the file,
  // cutting that many bytes from the end removes exactly this record.
  doc->m_chassis[10].Serialize(tail);
  const std::string original = full.substr(0, full.size() - tail.Bytes().size());

  auto target = NewDocument();
  // A name that the file does not contain shows whether loading left the record alone or reset it.
  target->m_chassis[10].SetNetworkName("kept");
  std::string error;
  ASSERT_TRUE(target->LoadFromBytes(original, error)) << error;
  EXPECT_EQ(target->m_chassis[10].GetNetworkName(), "kept");
}

TEST(VarnelDocTest, BadFilesAreRefusedWithOneMessageAndTheDocumentIsUnchanged) {
  // Supplies the correct bytes from which each bad file is made by one change.
  auto good = NewDocument();
  const std::string bytes = good->SaveToBytes();

  // A document with a stored count of 5000 functions: item 5's count sits
  // after items 1-4.
  CArchive head = CArchive::ForStoring();
  int32_t index = 0, port = 5580;
  std::string address;
  // Stores items 1 to 4 again with the values of a new document. The number of bytes this takes is
  // the offset of the function count in the whole file.
  head.Exchange(index);
  head.Exchange(address);
  head.Exchange(port);
  good->m_functionGroups.Serialize(head);
  std::string tooMany = bytes;
  const size_t countAt = head.Bytes().size();
  // 5000 is 0x1388, so the low byte 0x88 goes first and 0x13 second. The two upper bytes are
  // already zero, because the count in place is 113.
  tooMany[countAt] = static_cast<char>(5000 & 0xFF);
  tooMany[countAt + 1] = static_cast<char>(5000 >> 8);

  struct Case {
    const char* what;
    std::string bytes;
  };
  // The last case replaces the first four bytes, the current panel, with 9, outside the panels 0
  // to 7. The explicit length of 4 is needed there, as a plain literal would end at its first zero
  // byte.
  const Case cases[] = {
      {"truncated", bytes.substr(0, bytes.size() / 2)},
      {"empty", ""},
      {"5000 functions", tooMany},
      {"panel index 9", std::string("\x09\x00\x00\x00", 4) + bytes.substr(4)},
  };
  const std::string dir = test_support::MakeTempDir();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir + "/bad.varn";
    test_support::WriteFile(path, c.bytes);
    auto doc = NewDocument();
    // Sets values a new document does not have, so that a load which resets or partly fills the
    // document before refusing the file would be noticed.
    doc->m_targetAddress = "10.0.0.7";
    doc->SetModifiedFlag(true);
    // Taken after the changes above; comparing against it later covers all stored fields at once.
    const std::string before = doc->SaveToBytes();
    std::string error;
    EXPECT_FALSE(LoadDocumentFile(*doc, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(doc->SaveToBytes(), before);
    // The modified flag is checked on its own, and a refused load may not clear it.
    EXPECT_TRUE(doc->IsModified());
  }
}

TEST(VarnelDocTest, SaveReplacesTheFileWholeAndClearsTheModifiedFlag) {
  const std::string dir = test_support::MakeTempDir();
  const std::string path = dir + "/doc.varn";
  auto doc = NewDocument();
  doc->SetModifiedFlag(true);
  std::string error;
  ASSERT_TRUE(SaveDocumentFile(*doc, path, error)) << error;
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(test_support::ReadFile(path), doc->SaveToBytes());

  // The folder does not exist, so the save must fail, and the message has to name the path that
  // was tried.
  EXPECT_FALSE(SaveDocumentFile(*doc, dir + "/missing/doc.varn", error));
  EXPECT_NE(error.find("missing/doc.varn"), std::string::npos);
}

TEST(VarnelDocTest, LoadingRunsTheTargetCheckWithTheStoredTargetName) {
  auto doc = NewDocument();
  const std::string bytes = doc->SaveToBytes();
  std::vector<std::string> checked;
  auto other = std::make_unique<CVarnelDoc>();
  std::string error;
  // The check receives the name stored in the file, and the one-element list below demands that it
  // runs exactly once for a load.
  ASSERT_TRUE(other->LoadFromBytes(bytes, error, [&](const std::string& name) { checked.push_back(name); }));
  EXPECT_EQ(checked, std::vector<std::string>{"<none selected>"});
}

TEST(VarnelDocTest, NewDocumentKeepsChassisAndTargetButResetsTheFlashVersion) {
  auto doc = NewDocument();
  doc->m_chassis[2].SetNetworkName("studio");
  doc->m_targetAddress = "127.0.0.1";
  doc->m_targetPort = 7000;
  doc->m_flashVersion.SetSystemName("panel-a");
  doc->m_functions.Reset(false);
  CFunctionDefFile defs;
  // With a definitions file that does not exist, the new document must still end up with 113
  // functions.
  defs.UseOnlyFile("/nonexistent/VarnelFunctionDef.txt");
  CRecordingPrompts prompts;
  // While the scope lasts, messages raised on the way go to the recorder.
  ScopedPrompts scope(prompts);
  doc->OnNewDocument(defs);
  EXPECT_EQ(doc->m_chassis[2].GetNetworkName(), "studio");
  EXPECT_EQ(doc->m_targetAddress, "127.0.0.1");
  EXPECT_EQ(doc->m_targetPort, 7000);
  EXPECT_EQ(doc->TargetName(), "<none selected>");
  EXPECT_EQ(doc->m_functions.GetCount(), 113);
}

}  // namespace
