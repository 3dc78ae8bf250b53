// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

// Reads and writes the document file's primitives: 32-bit little-endian
// integers and length-prefixed 8-bit strings.
//
// Storing writes into a buffer that may come from an earlier save: its
// storage is reused, so saving again and again allocates only when a file
// outgrows the last one.
//
// Loading reads the caller's bytes in place (they must outlive the archive),
// never throws and never reads past the end: the first read that runs out of
// bytes (or a Fail() from a caller that found a bad count) puts the archive
// into the failed state, which leaves no bytes to read, so later reads yield
// nothing and the loader checks Failed() once at the end.
//
// The primitives are inline, down to the buffer: they run for every field
// of every save and load, and a call per field costs more than the field.
class CArchive {
 public:
  // `buffer` gives its storage (its contents are dropped); TakeBytes gives
  // it back with the bytes written.
  static CArchive ForStoring(std::string buffer = {});
  static CArchive ForLoading(std::string_view bytes);
  // The bytes are read in place: a temporary would be gone before the reads.
  static CArchive ForLoading(std::string&& bytes) = delete;

  bool IsStoring() const { return m_direction == Direction::kStoring; }
  bool IsLoading() const { return !IsStoring(); }

  // Writes the value when storing, reads into it when loading. On a failed
  // load the value is left as it was.
  [[gnu::always_inline]] void Exchange(int32_t& value) {
    if (IsStoring()) {
      WriteInt(value);
    } else {
      ReadInt(value);
    }
  }
  [[gnu::always_inline]] void Exchange(uint32_t& value) {
    if (IsStoring()) {
      WriteInt(static_cast<int32_t>(value));
    } else {
      ReadIntInto(value);
    }
  }
  [[gnu::always_inline]] void Exchange(std::string& value) {
    if (IsStoring()) {
      WriteString(value);
    } else {
      ReadString(value);
    }
  }

  [[gnu::always_inline]] void WriteInt(int32_t value) { WriteFields(value); }
  [[gnu::always_inline]] void WriteString(std::string_view value) { WriteFields(value); }
  // Integers and strings in their stored forms, one after another, with
  // room made once for all of them: a record costs one check, not one per
  // field.
  template <class... Fields>
  [[gnu::always_inline]] void WriteFields(const Fields&... fields) {
    const size_t size = (StoredSize(fields) + ...);
    char* out = Room(size);
    (Put(out, fields), ...);
    m_used += size;
  }
  // Several integers in order. Storing and loading a record of integers
  // each take one bounds check.
  template <class... Ints>
  [[gnu::always_inline]] void ExchangeInts(Ints&... values) {
    if (IsStoring()) {
      WriteFields(values...);
    } else {
      ReadInts(values...);
    }
  }

  // A record of integers and strings in order: written as WriteFields
  // does, read field by field up to the first that runs out (the archive
  // then has nothing left, so reading on would change nothing).
  template <class... Fields>
  [[gnu::always_inline]] void ExchangeFields(Fields&... fields) {
    if (IsStoring()) {
      WriteFields(fields...);
    } else {
      (ReadField(fields) && ...);
    }
  }
  // Every string of an array, as one record.
  template <size_t N>
  void ExchangeStrings(std::array<std::string, N>& strings) {
    std::apply([this](auto&... each) { this->ExchangeFields(each...); }, strings);
  }

  // A run of records of integers only (a list's buttons), each
  // Record::kStoredSize bytes and exchanged by its Serialize(io), where io
  // is like this archive but checks neither room nor bytes left. Storing
  // makes room for all the records at once; loading reads the whole
  // records that are left with one bounds check, and a record cut short by
  // the end as ExchangeInts would.
  template <class Record>
  void ExchangeRecords(Record* records, size_t count) {
    constexpr size_t kRecordSize = Record::kStoredSize;
    if (IsStoring()) {
      const size_t size = count * kRecordSize;
      RecordWriter writer{Room(size)};
      for (size_t i = 0; i < count; ++i) records[i].Serialize(writer);
      assert(writer.m_out == m_out.data() + m_used + size);
      m_used += size;
      return;
    }
    const size_t whole = std::min(count, (m_in.size() - m_pos) / kRecordSize);
    RecordReader reader{m_in.data() + m_pos};
    for (size_t i = 0; i < whole; ++i) records[i].Serialize(reader);
    assert(reader.m_in == m_in.data() + m_pos + whole * kRecordSize);
    m_pos += whole * kRecordSize;
    if (whole < count) records[whole].Serialize(*this);  // fails: later records would read nothing
  }

  // Both leave the value alone when they fail.
  [[gnu::always_inline]] bool ReadInt(int32_t& value) {
    if (m_in.size() - m_pos < 4) return RanOut();
    value = static_cast<int32_t>(GetLittleEndian32(m_in.data() + m_pos));
    m_pos += 4;
    return true;
  }
  bool ReadString(std::string& value);
  // Several integers (int32_t or uint32_t) in order. When fewer bytes are
  // left than all of them take, reads those that fit and fails, as reading
  // them one by one would.
  template <class... Ints>
  [[gnu::always_inline]] bool ReadInts(Ints&... values) {
    static_assert(((sizeof(Ints) == 4) && ...), "stored integers are 32-bit");
    constexpr size_t size = 4 * sizeof...(Ints);
    if (m_in.size() - m_pos < size) return (ReadIntInto(values) && ...);
    const char* in = m_in.data() + m_pos;
    ((values = static_cast<Ints>(GetLittleEndian32(std::exchange(in, in + 4)))), ...);
    m_pos += size;
    return true;
  }

  // Marks the load as failed with a reason (the first reason is kept).
  void Fail(std::string reason);
  bool Failed() const { return m_failed; }
  const std::string& FailReason() const { return m_failReason; }

  // Reads a count and checks it against 0..capacity; fails the archive
  // otherwise. Used by every container's stored form.
  bool ReadCount(int32_t& count, int32_t capacity, std::string_view what) {
    int32_t n = 0;
    if (!ReadInt(n)) return false;
    if (n < 0 || n > capacity) return FailCount(n, capacity, what);
    count = n;
    return true;
  }

  // The bytes written so far, or the bytes being read.
  std::string_view Bytes() const { return IsStoring() ? std::string_view(m_out.data(), m_used) : m_in; }
  // The bytes written, moved out (the archive is empty afterwards).
  std::string TakeBytes();
  size_t Position() const { return m_pos; }
  bool AtEnd() const { return m_pos >= m_in.size(); }

 private:
  // Not a bool: the direction is read at every field, and a bool load
  // carries a validity check in the sanitizer builds.
  enum class Direction : uint8_t { kStoring, kLoading };
  explicit CArchive(Direction direction) : m_direction(direction) {}

  // One 4-byte copy rather than four accesses through the pointer, each of
  // which carries its own checks in the sanitizer builds.
  [[gnu::always_inline]] static void PutLittleEndian32(char* out, uint32_t u) {
    const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    std::memcpy(out, bytes, sizeof bytes);
  }
  [[gnu::always_inline]] static uint32_t GetLittleEndian32(const char* in) {
    unsigned char b[4];
    std::memcpy(b, in, sizeof b);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
  }
  // ExchangeRecords' record by record views of the room or bytes checked.
  struct RecordWriter {
    template <class... Ints>
    [[gnu::always_inline]] void ExchangeInts(const Ints&... values) {
      (Put(m_out, values), ...);
    }
    char* m_out;
  };
  struct RecordReader {
    template <class... Ints>
    [[gnu::always_inline]] void ExchangeInts(Ints&... values) {
      ((values = static_cast<Ints>(GetLittleEndian32(std::exchange(m_in, m_in + 4)))), ...);
    }
    const char* m_in;
  };

  // A string is stored as its length (one byte below 0xFF; else 0xFF and
  // 16 bits below 0xFFFE; else 0xFF 0xFFFF and 32 bits) and its bytes.
  static size_t StoredSize(int32_t) { return 4; }
  static size_t StoredSize(uint32_t) { return 4; }
  static size_t StoredSize(std::string_view value) {
    const size_t n = value.size();
    return n + (n < 0xFF ? 1 : n < 0xFFFE ? 3 : 7);
  }
  static size_t StoredSize(const std::string& value) { return StoredSize(std::string_view(value)); }
  // Each writes one field's stored form at `out` and moves it past it.
  [[gnu::always_inline]] static void Put(char*& out, int32_t value) {
    PutLittleEndian32(out, static_cast<uint32_t>(value));
    out += 4;
  }
  [[gnu::always_inline]] static void Put(char*& out, uint32_t value) {
    PutLittleEndian32(out, value);
    out += 4;
  }
  [[gnu::always_inline]] static void Put(char*& out, std::string_view value) {
    const size_t n = value.size();
    if (n < 0xFF) {
      *out++ = static_cast<char>(n);
    } else {
      out = PutLongLength(out, n);
    }
    std::memcpy(out, value.data(), n);
    out += n;
  }
  [[gnu::always_inline]] static void Put(char*& out, const std::string& value) { Put(out, std::string_view(value)); }
  // Returns the place after the length. Not through a reference: that
  // would keep the caller's write position in memory instead of a register.
  static char* PutLongLength(char* out, size_t n);
  [[gnu::always_inline]] bool ReadField(std::string& value) { return ReadString(value); }
  [[gnu::always_inline]] bool ReadField(int32_t& value) { return ReadInt(value); }
  [[gnu::always_inline]] bool ReadField(uint32_t& value) { return ReadIntInto(value); }
  template <class Int>
  bool ReadIntInto(Int& value) {
    int32_t v = 0;
    if (!ReadInt(v)) return false;
    value = static_cast<Int>(v);
    return true;
  }

  // Where the next n bytes go; the caller writes them and adds n to m_used.
  [[gnu::always_inline]] char* Room(size_t n) {
    if (m_out.size() - m_used < n) MakeRoom(n);
    return m_out.data() + m_used;
  }
  void MakeRoom(size_t n);
  bool FailCount(int32_t count, int32_t capacity, std::string_view what);
  bool RanOut();

  Direction m_direction;
  // Storing: m_out's size is the room made, of which m_used bytes are written.
  std::string m_out;
  size_t m_used = 0;
  // Loading.
  std::string_view m_in;
  size_t m_pos = 0;
  bool m_failed = false;
  std::string m_failReason;
};
