#include "words/word_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/field_order.h"
#include "core/work_files.h"
#include "platform/binary_file.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

// A key word's id is the place of its first occurrence among all
// occurrences in key word order, where a word that begins another comes
// first unless the other goes on with a byte below the double quote.
TEST(WordIds, CountTheOccurrencesOfTheKeysBefore) {
  FolderRun work;
  const std::vector<KeyRecord> keys = {
      {"pear", 4}, {"abc", 2}, {"abc!", 3}, {"\xc3\xa9t\xc3\xa9", 1}, {"about", 5}, {"abcd", 1}};
  BinaryWriter out(work.folder.path() / kKeysFile);
  for (const KeyRecord& key : keys)
    write_record(out, key);
  out.close();
  number_key_words(work.run);
  // Key order: abc!, abc, abcd, about, pear, été.
  EXPECT_EQ(load_word_ids(work.folder.path() / kWordIdsFile),
            (std::vector<std::uint64_t>{11, 3, 0, 15, 6, 5}));
}

// Random key words that share long beginnings, end early and hold bytes
// below and above the double quote (never one: the quote treatment leaves
// none), against the ids of a plain sort by quoted_less.
TEST(WordIds, AgreeWithASortOfTheWholeKeyWords) {
  std::mt19937 random(20261213);
  const std::string bytes = "!#&'ab\x7f\xc3\xa9";
  for (int round = 0; round < 50; ++round) {
    std::set<std::string> distinct;
    while (distinct.size() < 300) {
      std::string key = random() % 2 == 0 ? "abcdefgh" : "";
      for (std::size_t i = random() % 12; i > 0; --i)
        key += bytes[random() % bytes.size()];
      distinct.insert(key);
    }
    std::vector<KeyRecord> keys;
    keys.reserve(distinct.size());
    for (const std::string& key : distinct)
      keys.push_back({key, 1 + random() % 5});
    std::shuffle(keys.begin(), keys.end(), random);
    FolderRun work;
    BinaryWriter out(work.folder.path() / kKeysFile);
    for (const KeyRecord& key : keys)
      write_record(out, key);
    out.close();
    number_key_words(work.run);

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
      return quoted_less(keys[a].key, keys[b].key);
    });
    std::vector<std::uint64_t> expected(keys.size());
    std::uint64_t first = 0;
    for (std::size_t key : order) {
      expected[key] = first;
      first += keys[key].occurrences;
    }
    ASSERT_EQ(load_word_ids(work.folder.path() / kWordIdsFile), expected);
  }
}

}  // namespace
}  // namespace docbase
