// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/archive.h"

#include <cstring>

CArchive CArchive::ForStoring() { return CArchive(true); }

CArchive CArchive::ForLoading(std::string_view bytes) {
  CArchive ar(false);
  ar.m_bytes.assign(bytes.data(), bytes.size());
  return ar;
}

void CArchive::WriteInt(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                     static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
  m_bytes.append(b, 4);
}

void CArchive::WriteString(std::string_view value) {
  const size_t n = value.size();
  auto put16 = [this](uint32_t v) {
    m_bytes.push_back(static_cast<char>(v & 0xFF));
    m_bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  if (n < 0xFF) {
    m_bytes.push_back(static_cast<char>(n));
  } else if (n < 0xFFFE) {
    m_bytes.push_back(static_cast<char>(0xFF));
    put16(static_cast<uint32_t>(n));
  } else {
    m_bytes.push_back(static_cast<char>(0xFF));
    put16(0xFFFF);
    WriteInt(static_cast<int32_t>(static_cast<uint32_t>(n)));
  }
  m_bytes.append(value.data(), value.size());
}

bool CArchive::Take(void* out, size_t n) {
  if (m_failed) return false;
  if (m_bytes.size() - m_pos < n) {
    Fail("unexpected end of file");
    return false;
  }
  std::memcpy(out, m_bytes.data() + m_pos, n);
  m_pos += n;
  return true;
}

bool CArchive::ReadInt(int32_t& value) {
  unsigned char b[4];
  if (!Take(b, 4)) return false;
  value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
  return true;
}

bool CArchive::ReadString(std::string& value) {
  unsigned char b1;
  if (!Take(&b1, 1)) return false;
  uint32_t n = b1;
  if (b1 == 0xFF) {
    unsigned char b2[2];
    if (!Take(b2, 2)) return false;
    n = static_cast<uint32_t>(b2[0]) | (static_cast<uint32_t>(b2[1]) << 8);
    if (n == 0xFFFF) {
      int32_t n32;
      if (!ReadInt(n32)) return false;
      n = static_cast<uint32_t>(n32);
    }
  }
  if (m_bytes.size() - m_pos < n) {
    Fail("unexpected end of file");
    return false;
  }
  value.assign(m_bytes.data() + m_pos, n);
  m_pos += n;
  return true;
}

void CArchive::Exchange(int32_t& value) {
  if (m_storing) {
    WriteInt(value);
  } else {
    int32_t v;
    if (ReadInt(v)) value = v;
  }
}

void CArchive::Exchange(uint32_t& value) {
  int32_t v = static_cast<int32_t>(value);
  Exchange(v);
  value = static_cast<uint32_t>(v);
}

void CArchive::Exchange(std::string& value) {
  if (m_storing) {
    WriteString(value);
  } else {
    std::string v;
    if (ReadString(v)) value = std::move(v);
  }
}

void CArchive::Fail(std::string reason) {
  if (m_failed) return;
  m_failed = true;
  m_failReason = std::move(reason);
}

bool CArchive::ReadCount(int32_t& count, int32_t capacity, std::string_view what) {
  int32_t n;
  if (!ReadInt(n)) return false;
  if (n < 0 || n > capacity) {
    Fail("stored count of " + std::string(what) + " (" + std::to_string(n) + ") is outside 0.." +
         std::to_string(capacity));
    return false;
  }
  count = n;
  return true;
}
