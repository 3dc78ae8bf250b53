// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Pins down the bytes CArchive writes and how it behaves on damaged input. The tests store values,
// compare the bytes with hand-written ones and feed them, whole or cut, to a loading archive;
// Exchange serves both directions. A failed read marks the loading archive as failed and leaves
// the target alone, as do the reads after it, which is why variables start with values that can be
// recognised.
std::string Stored(const std::string& s) {
  CArchive ar = CArchive::ForStoring();
  ar.WriteString(s);
  return ar.TakeBytes();
}

TEST(ArchiveTest, IntegersAreLittleEndianTwosComplement) {
  CArchive ar = CArchive::ForStoring();
  ar.WriteInt(5580);
  ar.WriteInt(-1);
  // 5580 is 0x15CC, so its low byte CC comes first. The explicit length of 8 is needed because the
  // zero bytes would otherwise end the literal early.
  EXPECT_EQ(ar.Bytes(), std::string("\xCC\x15\x00\x00\xFF\xFF\xFF\xFF", 8));

  CArchive in = CArchive::ForLoading(ar.Bytes());
  int32_t a = 0, b = 0;
  in.Exchange(a);
  in.Exchange(b);
  EXPECT_EQ(a, 5580);
  EXPECT_EQ(b, -1);
  EXPECT_FALSE(in.Failed());
}

// What a save writes over: the buffer's bytes go, its storage stays.
TEST(ArchiveTest, StoringIntoAGivenBufferDropsItsBytesAndKeepsItsStorage) {
  // 100000 characters force the storage onto the heap. A short string may live inside the string
  // object itself, and its address would then change with every move.
  std::string buffer(100000, 'x');
  const char* storage = buffer.data();
  CArchive ar = CArchive::ForStoring(std::move(buffer));
  ar.WriteInt(7);
  ar.WriteString("ab");
  const std::string bytes = ar.TakeBytes();
  // Four bytes for the integer, one for the length and two letters make 7. The literal is split
  // because \x02ab would be read as one long hex escape.
  EXPECT_EQ(bytes, std::string("\x07\0\0\0\x02"
                               "ab",
                               7));
  EXPECT_EQ(bytes.data(), storage);
}

TEST(ArchiveTest, StringLengthPrefixesChangeAtTheirBounds) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // Lengths up to 254 take one byte. FF announces a 16-bit length, used up to 65533, and FF FF FF
  // a 32-bit one, which begins at 65534 although that would still fit 16 bits. 70000 is 0x11170,
  // hence 70 11 01 00.
  const Case cases[] = {
      {0, std::string("\x00", 1)},
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {65533, std::string("\xFF\xFD\xFF", 3)},
      {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
      {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    const std::string bytes = Stored(text);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;

    CArchive in = CArchive::ForLoading(bytes);
    std::string back;
    in.Exchange(back);
    EXPECT_FALSE(in.Failed()) << c.length;
    EXPECT_EQ(back, text) << c.length;
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(ArchiveTest, ReadingPastTheEndFailsAndLeavesValuesAlone) {
  // The last entry announces 0x7FFFFFFF, or 2147483647, characters with not one byte following.
  const std::string cuts[] = {
      std::string("\x01\x02\x03", 3),  // short integer
      std::string("\x05"
                  "abc",
                  4),                                  // string shorter than its length
      std::string("\xFF\x10", 2),                      // 16-bit length cut
      std::string("\xFF\xFF\xFF\x00", 4),              // 32-bit length cut
      std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7),  // 32-bit length far beyond the data
  };
  for (const auto& bytes : cuts) {
    CArchive in = CArchive::ForLoading(bytes);
    // The integer case is told apart by its size alone, so a new string case must not be three
    // bytes long.
    if (bytes.size() == 3) {
      int32_t v = 42;
      in.Exchange(v);
      EXPECT_EQ(v, 42);
    } else {
      std::string s = "kept";
      in.Exchange(s);
      EXPECT_EQ(s, "kept");
    }
    EXPECT_TRUE(in.Failed());
    // Once failed, later reads do nothing either.
    int32_t after = 7;
    in.Exchange(after);
    EXPECT_EQ(after, 7);
  }
}

// A record exchanged at once stores what its fields one by one store, and
// a load cut anywhere in it reads the same fields as they would.
TEST(ArchiveTest, RecordsMatchTheirFieldsOneByOne) {
  int32_t a = -2;
  std::string b = "text";
  uint32_t c = 0xFFFFFFF0u;
  // 300 characters need the three-byte length prefix, so some of the cuts below fall inside a
  // prefix.
  std::string d(300, 'y');
  CArchive whole = CArchive::ForStoring();
  whole.ExchangeFields(a, b, c, d);
  CArchive each = CArchive::ForStoring();
  each.Exchange(a);
  each.Exchange(b);
  each.Exchange(c);
  each.Exchange(d);
  ASSERT_EQ(whole.Bytes(), each.Bytes());

  const std::string bytes(whole.Bytes());
  // The record takes 4 + 5 + 4 + 303 = 316 bytes, and only the last pass, with nothing cut off,
  // may load without failing.
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    const std::string_view part = std::string_view(bytes).substr(0, cut);
    int32_t a1 = 1, a2 = 1;
    std::string b1 = "kept", b2 = "kept", d1 = "kept", d2 = "kept";
    uint32_t c1 = 1, c2 = 1;
    CArchive r1 = CArchive::ForLoading(part);
    r1.ExchangeFields(a1, b1, c1, d1);
    CArchive r2 = CArchive::ForLoading(part);
    r2.Exchange(a2);
    r2.Exchange(b2);
    r2.Exchange(c2);
    r2.Exchange(d2);
    // Fields behind the cut keep their starting values, so both sets have to start out equal for
    // this to hold.
    EXPECT_EQ(std::tie(a1, b1, c1, d1), std::tie(a2, b2, c2, d2)) << cut;
    EXPECT_EQ(r1.Failed(), cut < bytes.size()) << cut;
    EXPECT_EQ(r1.Position(), r2.Position()) << cut;
  }
}

TEST(ArchiveTest, ReadCountRefusesNegativeAndOversizeCounts) {
  // The limit itself is allowed: 3001 is the first count refused, and 3000 is accepted further
  // down.
  for (int32_t stored : {-1, 3001, 5000}) {
    CArchive ar = CArchive::ForStoring();
    ar.WriteInt(stored);
    CArchive in = CArchive::ForLoading(ar.Bytes());
    int32_t count = 9;
    EXPECT_FALSE(in.ReadCount(count, 3000, "functions"));
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(count, 9);
    EXPECT_NE(in.FailReason().find("functions"), std::string::npos);
  }
  CArchive ar = CArchive::ForStoring();
  ar.WriteInt(3000);
  CArchive in = CArchive::ForLoading(ar.Bytes());
  int32_t count = 0;
  EXPECT_TRUE(in.ReadCount(count, 3000, "functions"));
  EXPECT_EQ(count, 3000);
}

}  // namespace
