// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>

#include "platform/text_cursor.h"

class CArchive;

// The miscellaneous section: the panel's maintenance password, the syslog
// server it logs to and whether the audio controls of the program and
// preset channels are linked.
class CMiscSection {
 public:
  CMiscSection() { SetDefaults(); }

  // Password "0" (none), syslog server id and audio pot linking empty.
  void SetDefaults();

  // The password, or "" when none is set (held as "0").
  std::string GetPassword() const;
  // An empty text stores "0".
  void SetPassword(const std::string& password);
  const std::string& GetSyslogServerId() const { return m_fields[kSyslogServerId]; }
  void SetSyslogServerId(const std::string& id) { m_fields[kSyslogServerId] = id; }
  // The display text ("Ratio", "Vari-Level", "Both") of the keyword held;
  // "" for an empty or unknown keyword.
  std::string GetAudioPotLinked() const;
  // Stores the keyword whose display text equals `displayText` exactly, or
  // "" when none does.
  void SetAudioPotLinked(const std::string& displayText);

  void Write(std::string& out) const;
  int Read(CTextCursor& cursor);
  // The three strings in field order.
  void Serialize(CArchive& ar);

  bool operator==(const CMiscSection&) const = default;

 private:
  enum Field { kPasswordMaint, kSyslogServerId, kAudioPotLinked, kFieldCount };
  std::array<std::string, kFieldCount> m_fields;
};
