#include "config/config_scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

// Every number reader of the target configuration file takes the whole
// 32-bit range exactly and saturates only beyond it.
TEST(ConfigScanTest, DecimalNumbersAtTheEndsOfTheRange) {
  struct Case {
    std::string text;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"2147483647", INT32_MAX},     {"-2147483648", INT32_MIN},  {"-2147483647", -2147483647},
      {"2147483648", INT32_MAX},     {"-2147483649", INT32_MIN},  {"99999999999999999999", INT32_MAX},
      {"-99999999999999999999", INT32_MIN}, {" +12x", 12},        {"-", std::nullopt},
      {"x1", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(config_scan::LeadingNumber(c.text), c.expected) << c.text;
    CTextCursor cursor(c.text);
    EXPECT_EQ(config_scan::ReadDecimal(cursor), c.expected) << c.text;
  }
}

TEST(ConfigScanTest, HexNumbersFillThe32Bits) {
  struct Case {
    std::string text;
    int32_t expected;
  };
  const Case cases[] = {
      {"7fffffff", INT32_MAX}, {"80000000", INT32_MIN}, {"ffffffff", -1},
      {"-80000000", INT32_MIN}, {"100000000", -1},      {"0x10", 16},
  };
  for (const Case& c : cases) {
    CTextCursor cursor(c.text);
    EXPECT_EQ(config_scan::ReadHex(cursor), c.expected) << c.text;
  }
}

}  // namespace
