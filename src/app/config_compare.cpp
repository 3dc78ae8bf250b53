// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config_compare.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "app/varnel_doc.h"
#include "config/chassis_connection_section.h"

namespace {

// The values are compared as the target configuration file carries them:
// two values that the writer writes alike (an ACTIVE of 1 or 2, say) are
// the same to the panel.
std::string YesNo(int32_t flag) { return flag ? "YES" : "NO"; }
// Every mode other than `ipMode` reads as "NMS", so two different non-IP modes compare equal. The
// caller passes the IP value because the chassis and the monitor controller each define their own
// constant.
std::string ConnectMode(int32_t mode, int32_t ipMode) { return mode == ipMode ? "IP" : "NMS"; }
// A cleared flag is an empty text, so a flag set only in the second configuration prints as
// "chassis 3 AUTO-FILL:  -> X".
std::string Marked(int32_t flag) { return flag ? "X" : ""; }

// Collects the differences in the order of the calls made to it. It holds only a reference, so the
// vector must outlive it.
class DifferenceList {
 public:
  explicit DifferenceList(std::vector<ConfigDifference>& out) : m_out(out) {}

  void Field(const std::string& section, const std::string& item, const std::string& field, const std::string& from,
             const std::string& to) {
    // The comparison is of texts, so callers turn flags, modes and ports into their written form
    // first. An equal pair leaves no entry.
    if (from != to) m_out.push_back({section, item, field, from, to, false});
  }
  void Secret(const std::string& section, const std::string& item, const std::string& field, const std::string& from,
              const std::string& to) {
    // The real values decide whether there is an entry, but both are left out of it, so no reader
    // of the result can print them. Two such entries for the same field are therefore equal
    // whatever the passwords were.
    if (from != to) m_out.push_back({section, item, field, "", "", true});
  }

 private:
  std::vector<ConfigDifference>& m_out;
};

// The section is a single item, so section and item carry the same name and a line reads "flash
// version SYSTEM_NAME: A -> B".
void CompareFlashVersion(const CFlashVersionSection& a, const CFlashVersionSection& b, const CompareOptions& options,
                         DifferenceList& list) {
  const std::string section = "flash version";
  list.Field(section, "flash version", "FILE_FORMAT", a.GetFileFormat(), b.GetFileFormat());
  list.Field(section, "flash version", "CUSTOMER_NAME", a.GetCustomerName(), b.GetCustomerName());
  list.Field(section, "flash version", "SYSTEM_NAME", a.GetSystemName(), b.GetSystemName());
  if (options.includeFileDate) list.Field(section, "flash version", "FILE_DATE", a.GetFileDate(), b.GetFileDate());
  list.Field(section, "flash version", "FILE_REVISION", a.GetFileRevision(), b.GetFileRevision());
}

// The "no port" value becomes an empty text, so an unset port shows as blank and not as the number
// that stands for it.
std::string PortText(int32_t port) {
  return port == CChassisConnection::kNoPort ? std::string() : std::to_string(port);
}

void CompareChassis(const CVarnelDoc& a, const CVarnelDoc& b, DifferenceList& list) {
  const std::string section = "chassis connections";
  // Both bounds are inclusive, and the slot number itself indexes `m_chassis`, so that array must
  // reach to index kLastSlot. The same number appears in the item's name without an offset.
  for (int slot = CChassisConnectionSection::kFirstSlot; slot <= CChassisConnectionSection::kLastSlot; ++slot) {
    const CChassisConnection& x = a.m_chassis[static_cast<size_t>(slot)];
    const CChassisConnection& y = b.m_chassis[static_cast<size_t>(slot)];
    const std::string item = "chassis " + std::to_string(slot);
    const int32_t ip = CChassisConnection::kConnectModeIp;
    list.Field(section, item, "ACTIVE", YesNo(x.GetActive()), YesNo(y.GetActive()));
    list.Field(section, item, "CONNECT MODE", ConnectMode(x.GetConnectMode(), ip), ConnectMode(y.GetConnectMode(), ip));
    list.Field(section, item, "NETWORK NAME", x.GetNetworkName(), y.GetNetworkName());
    list.Field(section, item, "IP ADDRESS", x.GetIpAddress(), y.GetIpAddress());
    list.Field(section, item, "PORT", PortText(x.GetPort()), PortText(y.GetPort()));
    list.Field(section, item, "AUTO-CONNECT", Marked(x.GetAutoConnect()), Marked(y.GetAutoConnect()));
    list.Field(section, item, "AUTO-FILL", Marked(x.GetAutoFill()), Marked(y.GetAutoFill()));
  }
}

// What a button does, by the function's identity rather than its place in
// the function table.
std::string FunctionText(const CVarnelDoc& doc, const CPanelButton* button) {
  // A missing button has a text of its own, so a button that one side lacks is reported even when
  // the other side has it unassigned.
  if (button == nullptr) return "(no button)";
  const int32_t function = button->GetFunction();
  // This check must come before the table lookups below. All indexes outside the table read alike:
  // in a table of 300 functions, -1 on one side and 500 on the other are both "UNASSIGNED" and
  // give no difference.
  if (function < 0 || function >= doc.m_functions.GetCount()) return "UNASSIGNED";
  // The index is resolved in the document's own table and is not part of the text. Function 12
  // here and function 40 there compare equal if name, group and opcode agree, while a changed name
  // alone counts as a difference.
  return doc.m_functions.GetName(function) + " (group " + std::to_string(doc.m_functions.GetGroupNumber(function)) +
         ", opcode " + std::to_string(doc.m_functions.GetOpcode(function)) + ")";
}

// Merges both button lists into one map by number, then compares the two sides of each entry. The
// map holds pointers into the documents, which must stay unchanged until the comparison is done.
void CompareButtons(const CVarnelDoc& a, const CVarnelDoc& b, DifferenceList& list) {
  // The buttons the button map carries, by number; a number only one side
  // has is a button the other panel lacks.
  std::map<int32_t, std::pair<const CPanelButton*, const CPanelButton*>> buttons;
  // Indexing the map creates a missing entry with two null pointers, and each loop fills only its
  // own side. A side that stays null is what FunctionText reports as "(no button)". If a list held
  // a number twice, the later button would count.
  for (const CPanelButton* button : a.CurrentPanel().ButtonsInNumberOrder())
    buttons[button->GetNumber()].first = button;
  for (const CPanelButton* button : b.CurrentPanel().ButtonsInNumberOrder())
    buttons[button->GetNumber()].second = button;
  // The map runs in ascending order, so buttons 1 and 3 on one side and 2 and 3 on the other are
  // compared as 1, 2, 3. Each button must be resolved with the document it came from, since its
  // function is an index into that document's table.
  for (const auto& [number, pair] : buttons) {
    list.Field("button map", "button " + std::to_string(number), "", FunctionText(a, pair.first),
               FunctionText(b, pair.second));
  }
}

// Compares the controller first, then each channel with its routes. The getters fill local
// variables, which start at zero or empty.
void CompareMonitorSwitcher(const CMonitorSwitcherSection& a, const CMonitorSwitcherSection& b, DifferenceList& list) {
  const std::string section = "monitor switcher";
  const int32_t ip = CMonitorSwitcherSection::kConnectModeIp;
  int32_t modeA = 0, modeB = 0, portA = 0, portB = 0;
  std::string nameA, nameB, addressA, addressB;
  a.GetController(modeA, nameA, addressA, portA);
  b.GetController(modeB, nameB, addressB, portB);
  const std::string controller = "monitor controller";
  list.Field(section, controller, "ACTIVE", YesNo(a.GetControllerActive()), YesNo(b.GetControllerActive()));
  list.Field(section, controller, "CONNECT MODE", ConnectMode(modeA, ip), ConnectMode(modeB, ip));
  list.Field(section, controller, "NETWORK NAME", nameA, nameB);
  list.Field(section, controller, "IP ADDRESS", addressA, addressB);
  // Unlike a chassis port, this one is written as its digits whatever its value, so a 0 shows as
  // "0".
  list.Field(section, controller, "PORT", std::to_string(portA), std::to_string(portB));
  list.Field(section, controller, "AUTO-CONNECT", Marked(a.GetControllerAutoConnect()),
             Marked(b.GetControllerAutoConnect()));

  // The names stand in the order of the route indexes. If kRouteCount grows, a name must be added
  // here: the array would otherwise end in a null pointer, from which no std::string may be built
  // below.
  static const char* const kRouteNames[CMonitorSwitcherSection::kRouteCount] = {"PGM VIDEO", "PGM AUDIO", "PST VIDEO",
                                                                                "PST AUDIO"};
  for (int index = 0; index < CMonitorSwitcherSection::kChannelCount; ++index) {
    CMonitorSwitcherSection::Channel x, y;
    a.GetChannel(index, x);
    b.GetChannel(index, y);
    // Channels are indexed from 0 but named from 1, so index 3 is "monitor channel 4".
    const std::string item = "monitor channel " + std::to_string(index + 1);
    list.Field(section, item, "ACTIVE", YesNo(x.active), YesNo(y.active));
    for (int route = 0; route < CMonitorSwitcherSection::kRouteCount; ++route) {
      const auto& rx = x.routes[static_cast<size_t>(route)];
      const auto& ry = y.routes[static_cast<size_t>(route)];
      const std::string name = kRouteNames[route];
      // A route can give up to three differences, one for each text. The texts are compared as
      // they are held, so "1" and "01" would differ.
      list.Field(section, item, name + " IN", rx.inText, ry.inText);
      list.Field(section, item, name + " OUT", rx.outText, ry.outText);
      list.Field(section, item, name + " LEV", rx.levText, ry.levText);
    }
  }
}

// The password must stay with Secret; passed to Field, both passwords would appear in the result.
void CompareMisc(const CMiscSection& a, const CMiscSection& b, DifferenceList& list) {
  list.Secret("misc", "misc", "PASSWORD_MAINT", a.GetPassword(), b.GetPassword());
  list.Field("misc", "misc", "SYSLOG_SERVER_ID", a.GetSyslogServerId(), b.GetSyslogServerId());
  list.Field("misc", "misc", "AUDIO_POT_LINKED", a.GetAudioPotLinked(), b.GetAudioPotLinked());
}

// The entry's name: its comment up to the range it states ("LEDs" of
// "LEDs:\t\t\t\tRange = 0x0000 - 0x7FFF").
std::string PwmName(const std::string& comment) {
  // A character that is not found gives npos, the largest value, so the minimum picks whichever
  // one is present, and with neither the whole comment is kept. In "LEDs:\t" the colon at 4 comes
  // before the tab at 5, which leaves "LEDs"; "Fan \tx" is cut at 4 and loses its trailing space
  // below.
  std::string name = comment.substr(0, std::min(comment.find(':'), comment.find('\t')));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Only the indexes in kWrittenEntries are visited, so other entries may differ without being
// reported.
void CompareDspPwm(const CDspPwmSection& a, const CDspPwmSection& b, DifferenceList& list) {
  for (int index : CDspPwmSection::kWrittenEntries) {
    std::string commentA, commentB;
    int32_t valueA = 0, valueB = 0;
    a.GetPwm(index, commentA, valueA);
    b.GetPwm(index, commentB, valueB);
    // The first document's comment names the item for both sides, and the second's serves only
    // when the first is empty. With no name the item is plain "DSP PWM 3", without brackets.
    const std::string name = PwmName(commentA.empty() ? commentB : commentA);
    const std::string item = "DSP PWM " + std::to_string(index) + (name.empty() ? "" : " (" + name + ")");
    list.Field("dsp pwm", item, "", std::to_string(valueA), std::to_string(valueB));
    // The comment is compared apart from the value, so one index can give two entries.
    list.Field("dsp pwm", item, "COMMENT", commentA, commentB);
  }
}

}  // namespace

std::string ConfigDifference::Text() const {
  std::string text = item;
  if (!field.empty()) text += " " + field;
  text += ": ";
  // This return comes before the values are used; they are empty in a secret entry and would print
  // as a bare arrow.
  if (secret) return text + "changed";
  return text + from + " -> " + to;
}

// The order of these calls is the order of the result. `first` supplies each `from` and `second`
// each `to`, and an empty result means that nothing compared here differs.
std::vector<ConfigDifference> CompareConfigurations(const CVarnelDoc& first, const CVarnelDoc& second,
                                                    const CompareOptions& options) {
  std::vector<ConfigDifference> differences;
  DifferenceList list(differences);
  CompareFlashVersion(first.m_flashVersion, second.m_flashVersion, options, list);
  CompareChassis(first, second, list);
  CompareButtons(first, second, list);
  CompareMonitorSwitcher(first.m_monitorSwitcher, second.m_monitorSwitcher, list);
  CompareMisc(first.m_misc, second.m_misc, list);
  CompareDspPwm(first.m_dspPwm, second.m_dspPwm, list);
  return differences;
}
