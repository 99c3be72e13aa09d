#include "core/word_id_mentions.h"

#include <gtest/gtest.h>

#include <vector>

namespace docbase {
namespace {

TEST(WordIdMentions, FindEveryWordIdTextInAWord) {
  struct Case {
    const char* text;
    std::vector<std::uint64_t> ids;
  };
  const Case cases[] = {
      {"id00000007", {7}},
      {"xid00000012y", {12}},
      {"id0000001", {}},      // seven digits
      {"id000000123", {12}},  // nine digits with a leading zero: only the first eight
      {"id123456789", {12345678, 123456789}},
      {"id00000007id00000007", {7}},  // each once
      {"iid00000001,id00000002.", {1, 2}},
      {"ID00000007", {}},  // letter case counts
      {"id12345678901234567890123",
       {12345678, 123456789, 1234567890, 12345678901, 123456789012, 1234567890123, 12345678901234,
        123456789012345, 1234567890123456, 12345678901234567, 123456789012345678,
        1234567890123456789}},
      {"plain word", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::uint64_t> ids;
    word_ids_in(c.text, ids);
    EXPECT_EQ(ids, c.ids);
  }
}

}  // namespace
}  // namespace docbase
