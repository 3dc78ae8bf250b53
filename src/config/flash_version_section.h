// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>

#include "platform/text_cursor.h"

class CArchive;

// The flash version section: which file this is (format, customer, system,
// date, revision). Its SYSTEM_NAME is also the target name, the device the
// configuration is meant for.
class CFlashVersionSection {
 public:
  CFlashVersionSection() { SetDefaults(); }

  void SetDefaults();

  const std::string& GetFileFormat() const { return m_fields[kFileFormat]; }
  void SetFileFormat(const std::string& text) { m_fields[kFileFormat] = text; }
  const std::string& GetCustomerName() const { return m_fields[kCustomerName]; }
  void SetCustomerName(const std::string& text) { m_fields[kCustomerName] = text; }
  const std::string& GetSystemName() const { return m_fields[kSystemName]; }
  void SetSystemName(const std::string& text) { m_fields[kSystemName] = text; }
  const std::string& GetFileDate() const { return m_fields[kFileDate]; }
  void SetFileDate(const std::string& text) { m_fields[kFileDate] = text; }
  const std::string& GetFileRevision() const { return m_fields[kFileRevision]; }
  void SetFileRevision(const std::string& text) { m_fields[kFileRevision] = text; }

  // Appends the section's lines, from its "#" line to its closing empty line.
  void Write(std::string& out) const;
  // Reads the section's label lines (the cursor stands after the header
  // line) and leaves the cursor at the first line it does not accept.
  int Read(CTextCursor& cursor);
  // The five strings in field order.
  void Serialize(CArchive& ar);

  bool operator==(const CFlashVersionSection&) const = default;

 private:
  enum Field { kFileFormat, kCustomerName, kSystemName, kFileDate, kFileRevision, kFieldCount };
  std::array<std::string, kFieldCount> m_fields;
};
