// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/chassis_connection_section.h"

#include "config/config_headers.h"
#include "config/config_scan.h"
#include "config/config_text.h"
#include "platform/prompts.h"

namespace {

// From the empty line before the header line to the separator above the slot lines.
constexpr std::string_view kOpeningLines[] = {
    "",
    config_headers::kChassisConnect,
    "# This section is used to define the chassis a panel may connect to.  We define",
    "#  up to 10 target chassis.  The data is made up from the folowing fields.",
    "#",
    "#  ACTIVE          - YES/NO, controls whether a chassis can be assigned to this slot",
    "#  CONNECT MODE    - NMS/IP, indicates the type of connection this chassis requires.",
    "#                    NMS forces a lookup using the oxa nms system",
    "#                    IP forces a connection using the IP Address/Port fields",
    "#  NETWORK NAME    - The 20 character network id name for the application to connect to.",
    "#  IP ADDRESS      - the 15 character number-dot notation ip address to connect to",
    "#  PORT            - the 4 character IP Port number to connect to",
    "#  STARTUP ACTIONS - 20 bitfield enables",
    "#                    AUTO-CONNECT forces the panel to attempt to automatically connect to this",
    "#                                 target upon application startup.",
    "#                    AUTO-FILL    causes the panel to query the network for Velkor devices and",
    "#                                 populate this slot with the responses recieved from the oxa",
    "#                                 nms system.",
    "#ACTIVE",
    "#     ,CONNECT MODE",
    "#                ,NETWORK ID NAME",
    "#                                     ,IP ADDRESS",
    "#                                                          ,PORT",
    "#                                                                    ,STARTUP ACTIONS",
    "#                                                                     A -------------------- AUTO-CONNECT",
    "#                                                                      B ------------------- AUTO-FILL",
    "#                                                                       CDEFGHIJKLMNOPQRST -",
    "# 5       10            20                    20               10             20",
    "#----,----------,--------------------,--------------------,----------,--------------------|--------------------",
};

// The widths match the dashes of the last line in the comment block, where the leading '#' counts
// as the first of the five characters. They matter only for writing: Read splits at commas and
// trims, so a line with other padding gives the same values.
constexpr size_t kActiveWidth = 5;
constexpr size_t kConnectModeWidth = 10;
constexpr size_t kNetworkNameWidth = 20;
constexpr size_t kIpAddressWidth = 20;
constexpr size_t kPortWidth = 10;

// Reads one field and trims it; false when the text ended first.
bool ReadTrimmedField(CTextCursor& cursor, std::string_view& text) {
  if (config_scan::ReadField(cursor, text) == config_scan::FieldEnd::kTextEnd) return false;
  text = config_scan::TrimSpaces(text);
  return true;
}

}  // namespace

std::string CChassisConnectionSection::SlotLine(const CChassisConnection& slot) {
  std::string text;
  {
    config_text::LineBuilder line(text);
    AddSlotFields(line, slot);
    line.End();
  }
  text.resize(text.size() - config_text::kLineEnd.size());
  return text;
}

void CChassisConnectionSection::AddSlotFields(config_text::LineBuilder& line, const CChassisConnection& slot) {
  using config_text::Align;
  line.Padded(slot.GetActive() ? "YES" : "NO", kActiveWidth, Align::kLeft).Char(',');
  line.Padded(slot.GetConnectMode() == CChassisConnection::kConnectModeIp ? "IP" : "NMS", kConnectModeWidth,
              Align::kLeft)
      .Char(',');
  line.Padded(slot.GetNetworkName(), kNetworkNameWidth, Align::kLeft).Char(',');
  line.Padded(slot.GetIpAddress(), kIpAddressWidth, Align::kLeft).Char(',');
  line.Padded(slot.GetPort() == CChassisConnection::kNoPort ? std::string() : std::to_string(slot.GetPort()),
              kPortWidth, Align::kLeft)
      .Char(',');
  line.Char(slot.GetAutoConnect() ? 'X' : ' ').Char(slot.GetAutoFill() ? 'X' : ' ');
}

void CChassisConnectionSection::Write(std::span<const CChassisConnection, kLastSlot + 1> records, std::string& out) {
  static const config_text::FixedLines kOpening(kOpeningLines);
  kOpening.AppendTo(out);
  config_text::LineBuilder line(out);
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    AddSlotFields(line, records[static_cast<size_t>(slot)]);
    line.End();
  }
}

int CChassisConnectionSection::Read(CTextCursor& cursor, Records records) {
  int slotIndex = kFirstSlot;
  // Lines beyond the tenth slot are read the same way, into this, and dropped.
  CChassisConnection overflow;
  while (config_scan::NextDataLine(cursor)) {
    CChassisConnection& slot = slotIndex <= kLastSlot ? records[static_cast<size_t>(slotIndex)] : overflow;
    ++slotIndex;

    std::string_view field;
    if (!ReadTrimmedField(cursor, field)) return 1;
    slot.SetActive(field == "YES" ? 1 : 0);
    if (!ReadTrimmedField(cursor, field)) return 1;
    slot.SetConnectMode(field == "IP" ? CChassisConnection::kConnectModeIp : CChassisConnection::kConnectModeNms);
    if (!ReadTrimmedField(cursor, field)) return 1;
    slot.SetNetworkName(field);
    if (!ReadTrimmedField(cursor, field)) return 1;
    slot.SetIpAddress(field);
    if (!ReadTrimmedField(cursor, field)) return 1;
    slot.SetPort(config_scan::LeadingNumber(field).value_or(CChassisConnection::kNoPort));
    if (config_scan::ReadLastField(cursor, field) == config_scan::FieldEnd::kTextEnd) return 1;
    slot.SetAutoConnect(field.size() > 0 && field[0] == 'X' ? 1 : 0);
    slot.SetAutoFill(field.size() > 1 && field[1] == 'X' ? 1 : 0);
    Prompts().Repaint(std::nullopt);
  }
  return 1;
}
