#include "words/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace docbase {
namespace {

// Numbers keys in the order they first come, through every growth of its slots.
TEST(KeyTable, NumbersEachKeyOnceInTheOrderItCame) {
  KeyTable keys;
  std::unordered_map<std::string, std::uint32_t> expected;
  for (int i = 0; i < 20000; ++i) {
    std::string key = "k" + std::to_string(i * 7919 % 5003);
    auto [at, fresh] = expected.try_emplace(key, static_cast<std::uint32_t>(expected.size()));
    EXPECT_EQ(keys.add(key), at->second) << key;
  }
  EXPECT_EQ(keys.size(), expected.size());
  for (const auto& [key, number] : expected) {
    EXPECT_EQ(keys.find(key), number);
    EXPECT_EQ(keys.key(number), key);
  }
  EXPECT_EQ(keys.find("absent"), KeyTable::kAbsent);
  EXPECT_EQ(keys.add(""), expected.size());
  EXPECT_EQ(keys.find(""), expected.size());
}

}  // namespace
}  // namespace docbase
