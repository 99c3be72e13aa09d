/*
 * Checks the fixed-width field writers and the two comparisons against the byte order of the text
 * the record files hold. field() builds that text through append_padded, and each test compares
 * padded_less or quoted_less with plain string comparison of the built fields over thousands of
 * seeded random pairs, plus fixed edge values.
 */
#include "core/field_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace docbase {
namespace {

// What sorting the record files does with a field: compares its bytes.
std::string field(std::uint64_t value, std::size_t width, char fill) {
  std::string text;
  append_padded(text, value, width, fill);
  return text;
}

TEST(FieldOrder, WritesNumbersRightAlignedAndLongOnesWhole) {
  // The expected text fixes kLineWidth at ten: nine spaces, then the digit.
  EXPECT_EQ(field(7, kLineWidth, ' '), "         7");
  // A number wider than its field is written whole, never cut to the width.
  EXPECT_EQ(field(1234567, kPositionWidth, ' '), "1234567");
  std::string id;
  append_word_id(id, 42);
  // A word id is "id" and the number zero-filled to eight digits; at nine digits (next check) it
  // is written as is.
  EXPECT_EQ(id, "id00000042");
  id.clear();
  append_word_id(id, 123456789);
  EXPECT_EQ(id, "id123456789");
}

TEST(FieldOrder, PaddedNumbersCompareAsTheirFieldsDo) {
  std::mt19937_64 random(3);
  // Values on either side of the steps where the digit count passes a field width. For width 5
  // with spaces, 100000 writes "100000" and 99999 writes "99999", so the bytes put 100000 first,
  // as '1' is below '9', and padded_less must agree rather than follow numeric order.
  const std::uint64_t interesting[] = {0,        5,         99999,     100000,
                                       100001,   999999,    1000000,   1000001,
                                       99999999, 100000000, 123456789, 1000000000};
  for (int round = 0; round < 5000; ++round) {
    // Different moduli for a and b mix edge values with random ones on one side, on both, or on
    // neither.
    std::uint64_t a = round % 3 == 0 ? interesting[random() % 12] : random() % 2000000000;
    std::uint64_t b = round % 5 == 0 ? interesting[random() % 12] : random() % 2000000000;
    for (auto [width, fill] : {std::pair<std::size_t, char>{6, ' '}, {8, '0'}, {5, ' '}}) {
      SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " width " + std::to_string(width));
      EXPECT_EQ(padded_less(a, b, width, fill), field(a, width, fill) < field(b, width, fill));
    }
  }
}

// A value is followed by its closing double quote in the record files.
TEST(FieldOrder, QuotedValuesCompareWithTheirClosingQuote) {
  std::mt19937 random(9);
  const std::string bytes = "a!\" #\x1f\x80\xff";
  for (int round = 0; round < 5000; ++round) {
    std::string a, b;
    for (std::size_t i = random() % 4; i > 0; --i)
      a.push_back(bytes[random() % bytes.size()]);
    // b starts with a prefix of a, so many pairs differ only after one ends; there the closing
    // quote decides.
    b = a.substr(0, random() % (a.size() + 1));
    for (std::size_t i = random() % 3; i > 0; --i)
      b.push_back(bytes[random() % bytes.size()]);
    // No value holds a double quote; the quote is what ends it.
    std::erase(a, '"');
    std::erase(b, '"');
    SCOPED_TRACE(std::string(a).append(" | ").append(b));
    std::string quoted_a = a + '"';
    std::string quoted_b = b + '"';
    // The reference compares the values with the quote appended, as they sit in the files.
    EXPECT_EQ(quoted_less(a, b), quoted_a < quoted_b);
  }
  // "abc!\"" against "abc\"\"" meets '!' against '"' at the fourth byte, and '!' is the lower
  // ASCII code, so the longer value sorts first.
  EXPECT_TRUE(quoted_less("abc!", "abc"));
  // '"' is below 'd', so here the prefix sorts first.
  EXPECT_TRUE(quoted_less("abc", "abcd"));
}

}  // namespace
}  // namespace docbase
