// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/archive.h"

#include <algorithm>
#include <utility>

CArchive CArchive::ForStoring(std::string buffer) {
  CArchive ar(Direction::kStoring);
  ar.m_out = std::move(buffer);
  ar.m_out.clear();  // keeps the storage: room is made in it as the bytes come
  return ar;
}

CArchive CArchive::ForLoading(std::string_view bytes) {
  CArchive ar(Direction::kLoading);
  ar.m_in = bytes;
  return ar;
}

std::string CArchive::TakeBytes() {
  m_out.resize(m_used);
  m_used = 0;
  return std::move(m_out);
}

// Doubles the room, so that the zeros resize() writes stay within twice
// the bytes stored; within the buffer's capacity nothing is allocated.
void CArchive::MakeRoom(size_t n) {
  constexpr size_t kFirstRoom = 4096;
  m_out.resize(std::max({m_used + n, 2 * m_out.size(), kFirstRoom}));
}

// 0xFF and a 16-bit length, or 0xFF 0xFFFF and a 32-bit length.
char* CArchive::PutLongLength(char* out, size_t n) {
  out[0] = '\xFF';
  if (n < 0xFFFE) {
    out[1] = static_cast<char>(n & 0xFF);
    out[2] = static_cast<char>((n >> 8) & 0xFF);
    return out + 3;
  }
  out[1] = out[2] = '\xFF';
  PutLittleEndian32(out + 3, static_cast<uint32_t>(n));
  return out + 7;
}

bool CArchive::RanOut() {
  // Every read after a failure comes here: only the first makes the reason.
  if (!m_failed) Fail("unexpected end of file");
  return false;
}

bool CArchive::ReadString(std::string& value) {
  const size_t left = m_in.size() - m_pos;
  if (left < 1) return RanOut();
  const char* const in = m_in.data() + m_pos;
  const auto byte = [in](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(in[i])); };
  size_t header = 1;
  uint32_t n = byte(0);
  if (n == 0xFF) {
    header = 3;
    if (left < header) return RanOut();
    n = byte(1) | (byte(2) << 8);
    if (n == 0xFFFF) {
      header = 7;
      if (left < header) return RanOut();
      n = GetLittleEndian32(in + 3);
    }
  }
  if (left - header < n) return RanOut();
  // Most stored strings are empty. Emptying and appending costs fewer
  // checks than assign(), which also allows for the source overlapping
  // the string.
  value.clear();
  if (n != 0) value.append(in + header, n);
  m_pos += header + n;
  return true;
}

void CArchive::Fail(std::string reason) {
  if (m_failed) return;
  m_failed = true;
  m_failReason = std::move(reason);
  m_pos = m_in.size();
}

bool CArchive::FailCount(int32_t count, int32_t capacity, std::string_view what) {
  Fail("stored count of " + std::string(what) + " (" + std::to_string(count) + ") is outside 0.." +
       std::to_string(capacity));
  return false;
}
