// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edits of the document round trip's fuzz input: a run of operations on
// a document (File New, fields, strings, function table, buttons, counts,
// chassis records, section records), each taking its values from the input.
// Shared by the fuzz target and the regression test that replays its
// findings; both start from a blank document, which File New turns into the
// program's new document.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"

namespace document_edits {

// The byte that asks for the large form of an edit: a long text, a large
// button count, many functions at once, File New. A large document takes
// many times longer to save and load than a small one, so the bytes of a
// random input give small edits and keep most runs fast; each large form
// stays one byte away (and the fuzzer learns the byte from the compare).
constexpr uint8_t kLargeForm = 0xA5;
// Large edits other than texts (which share a byte budget) per input. One
// of each kind reaches all their code; repeating them only makes runs slow.
constexpr int kLargeEditsPerInput = 3;

// Takes values from the front of the fuzz input; zeros once it runs out.
class CInputReader {
 public:
  CInputReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_pos >= m_size; }
  uint8_t Byte() { return AtEnd() ? 0 : m_data[m_pos++]; }
  // Little-endian; the bytes past the end read as zeros.
  int32_t Int() {
    uint32_t v = 0;
    if (m_size - m_pos >= 4) {  // one check for the four bytes, not one each
      const uint8_t* in = m_data + m_pos;
      v = uint32_t{in[0]} | (uint32_t{in[1]} << 8) | (uint32_t{in[2]} << 16) | (uint32_t{in[3]} << 24);
      m_pos += 4;
    } else {
      for (int i = 0; i < 4; ++i) v |= uint32_t{Byte()} << (8 * i);
    }
    return static_cast<int32_t>(v);
  }
  // Mostly short texts; a length byte of 255 reaches past the archive's
  // one-byte length form, and 0 then kLargeForm gives a text of up to
  // 70,000 bytes (its longest length form) of one repeated byte. Long texts share a
  // budget, so one input cannot make a document of gigabytes.
  std::string Text() {
    size_t length = Byte();
    if (length == 255) {
      length += size_t{Byte()} * 4;
    } else if (length == 0 && Byte() == kLargeForm) {
      const size_t big = std::min<size_t>(static_cast<uint32_t>(Int()) % 70000, m_longTextBudget);
      m_longTextBudget -= big;
      return std::string(big, static_cast<char>(Byte()));
    }
    // The bytes that are left, up to the length, in one copy.
    const size_t taken = std::min(length, m_size - m_pos);
    std::string text(reinterpret_cast<const char*>(m_data) + m_pos, taken);
    m_pos += taken;
    return text;
  }
  // Whether `marker` asks for the large form of an edit and the input may
  // still have one.
  bool LargeEdit(uint8_t marker) {
    if (marker != kLargeForm || m_largeEditsLeft == 0) return false;
    --m_largeEditsLeft;
    return true;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;  // never past m_size
  size_t m_longTextBudget = 1 << 20;
  int m_largeEditsLeft = kLargeEditsPerInput;
};

inline void EditButtons(CInputReader& in, CVarnelDoc& doc) {
  CPanel& panel = doc.m_panels[in.Byte() % CVarnelDoc::kPanelCount];
  CButtonBlock& block = panel.Area(static_cast<CPanel::AreaId>(in.Byte() % CPanel::kAreaCount)).Block();
  switch (in.Byte() % 5) {
    case 0: {
      const uint8_t count = in.Byte();
      // Past the list's 1023 slots in the large form.
      block.SetButtonCount(in.LargeEdit(count) ? in.Int() % 1100 : count % 32);
      break;
    }
    case 1:
      block.SetButtonFunction(in.Int() % 1100, in.Int());
      break;
    case 2:
      block.SetButtonNumber(in.Int() % 1100, in.Int());
      break;
    case 3:
      block.AddButton(in.Int(), CRect{in.Int(), in.Int(), in.Int(), in.Int()});
      break;
    case 4:
      block.Clear();
      break;
  }
}

inline void EditChassis(CInputReader& in, CVarnelDoc& doc) {
  CChassisConnection& c = doc.m_chassis[in.Byte() % CVarnelDoc::kChassisRecordCount];
  switch (in.Byte() % 7) {
    case 0:
      c.SetAutoFill(in.Int());
      break;
    case 1:
      c.SetAutoConnect(in.Int());
      break;
    case 2:
      c.SetConnectMode(in.Int());
      break;
    case 3:
      c.SetNetworkName(in.Text());
      break;
    case 4:
      c.SetPort(in.Int());
      break;
    case 5:
      c.SetIpAddress(in.Text());
      break;
    case 6:
      c.SetActive(in.Int());
      break;
  }
}

inline void EditSections(CInputReader& in, CVarnelDoc& doc) {
  switch (in.Byte() % 12) {
    case 0:
      doc.m_flashVersion.SetFileFormat(in.Text());
      break;
    case 1:
      doc.m_flashVersion.SetCustomerName(in.Text());
      break;
    case 2:
      doc.m_flashVersion.SetSystemName(in.Text());
      break;
    case 3:
      doc.m_flashVersion.SetFileDate(in.Text());
      break;
    case 4:
      doc.m_flashVersion.SetFileRevision(in.Text());
      break;
    case 5:
      doc.m_misc.SetPassword(in.Text());
      break;
    case 6:
      doc.m_misc.SetSyslogServerId(in.Text());
      break;
    case 7: {
      static const char* const kLinkTexts[] = {"Ratio", "Vari-Level", "Both", ""};
      doc.m_misc.SetAudioPotLinked(kLinkTexts[in.Byte() % 4]);
      break;
    }
    case 8: {
      const int32_t active = in.Int(), mode = in.Int();
      const std::string name = in.Text(), address = in.Text();
      const int32_t port = in.Int(), autoConnect = in.Int();
      doc.m_monitorSwitcher.SetController(active, mode, name, address, port, autoConnect);
      break;
    }
    case 9: {
      CMonitorSwitcherSection::Channel channel;
      channel.active = in.Int();
      for (auto& route : channel.routes) {
        route.inText = in.Text();
        route.outText = in.Text();
        route.levText = in.Text();
      }
      doc.m_monitorSwitcher.SetChannel(in.Byte() % 10, channel);
      break;
    }
    case 10: {
      const int index = in.Byte() % 10;
      const int32_t value = in.Int();
      doc.m_dspPwm.SetPwm(index, value, in.Text());
      break;
    }
    case 11:
      doc.m_flashVersion.SetDefaults();
      break;
  }
}

// File New on the open document when no function definition file can be
// read: the built-in function table, the default panels on it and the flash
// version defaults; the rest of the document stays. On a blank document it
// makes the program's new document.
inline void NewDocument(CVarnelDoc& doc) {
  CFunctionDefFile builtInTable;
  builtInTable.UseOnlyText(std::nullopt, "VarnelFunctionDef.txt", "not read");
  doc.OnNewDocument(builtInTable);
}

inline void EditFunctionTable(CInputReader& in, CVarnelDoc& doc) {
  switch (in.Byte() % 6) {
    case 0: {
      const std::string name = in.Text();
      const int32_t opcode = in.Int(), group = in.Int();
      const std::string label = in.Text();
      const Colour text = static_cast<Colour>(in.Int()), button = static_cast<Colour>(in.Int());
      doc.m_functions.AddFunction(name, opcode, group, label, text, button);
      break;
    }
    case 1:
      doc.m_functions.Reset(in.Byte() & 1);
      break;
    case 2: {
      const int32_t number = in.Int();
      doc.m_functionGroups.AddGroup(number, in.Text());
      break;
    }
    case 3:
      doc.m_functionGroups.Reset(in.Byte() & 1);
      break;
    case 4: {
      const int32_t button = in.Int() % 200, group = in.Int() % 40, opcode = in.Int() % 300;
      doc.AssignButtonFunction(button, group, opcode, in.Text());
      break;
    }
    case 5:
      if (in.LargeEdit(in.Byte())) NewDocument(doc);
      break;
  }
}

// Applies every edit the input holds to `doc`.
inline void ApplyEdits(const uint8_t* data, size_t size, CVarnelDoc& doc) {
  CInputReader in(data, size);
  while (!in.AtEnd()) {
    switch (in.Byte() % 8) {
      case 0:
        doc.m_targetPort = in.Int();
        break;
      case 1:
        doc.m_targetAddress = in.Text();
        break;
      case 2:
        doc.m_currentPanel = in.Byte() % CVarnelDoc::kPanelCount;
        break;
      case 3:
        EditButtons(in, doc);
        break;
      case 4:
        EditChassis(in, doc);
        break;
      case 5:
        EditSections(in, doc);
        break;
      case 6:
        EditFunctionTable(in, doc);
        break;
      case 7: {
        // Many functions at once, to reach the list's capacity quickly: up
        // to 3060 in the large form.
        const uint8_t count = in.Byte();
        const int n = in.LargeEdit(count) ? in.Byte() * 12 : count % 16;
        const std::string name = in.Text().substr(0, 32);
        // Past the capacity every further one is refused alike: one refusal is enough.
        for (int i = 0; i < n; ++i) {
          if (!doc.m_functions.AddFunction(name, i, 1, name, 0, 0xFFFFFF)) break;
        }
        break;
      }
    }
  }
}

}  // namespace document_edits
