// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads and writes the document file's primitives: 32-bit little-endian
// integers and length-prefixed 8-bit strings.
//
// Reading never throws and never reads past the end: the first read that
// runs out of bytes (or a Fail() from a caller that found a bad count) puts
// the archive into the failed state, later reads yield zero or empty, and the
// loader checks Failed() once at the end.
class CArchive {
 public:
  static CArchive ForStoring();
  static CArchive ForLoading(std::string_view bytes);

  bool IsStoring() const { return m_storing; }
  bool IsLoading() const { return !m_storing; }

  // Writes the value when storing, reads into it when loading. On a failed
  // load the value is left as it was.
  void Exchange(int32_t& value);
  void Exchange(uint32_t& value);
  void Exchange(std::string& value);

  void WriteInt(int32_t value);
  void WriteString(std::string_view value);
  bool ReadInt(int32_t& value);
  bool ReadString(std::string& value);

  // Marks the load as failed with a reason (the first reason is kept).
  void Fail(std::string reason);
  bool Failed() const { return m_failed; }
  const std::string& FailReason() const { return m_failReason; }

  // Reads a count and checks it against 0..capacity; fails the archive
  // otherwise. Used by every container's stored form.
  bool ReadCount(int32_t& count, int32_t capacity, std::string_view what);

  const std::string& Bytes() const { return m_bytes; }
  size_t Position() const { return m_pos; }
  bool AtEnd() const { return m_pos >= m_bytes.size(); }

 private:
  explicit CArchive(bool storing) : m_storing(storing) {}
  bool Take(void* out, size_t n);

  bool m_storing;
  std::string m_bytes;
  size_t m_pos = 0;
  bool m_failed = false;
  std::string m_failReason;
};
