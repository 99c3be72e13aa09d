#include "words/word_ids.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace docbase
