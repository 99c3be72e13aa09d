#include "index/all_words_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/work_files.h"
#include "page_test_support.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

constexpr std::string_view kWordsStart =
    "<br><br>\r\nUse a combination of two keys (CTRL + F) to search.\r\n<br><br>\r\n";

// The work files the all-words index reads: the word ids of the keys, the
// group of each page (page n in group groups[n - 1]), the words that hold
// word ids and the words of the groups in index order.
struct IndexFiles {
  std::vector<std::uint64_t> word_ids;
  std::vector<std::uint64_t> groups;
  std::vector<MentionRecord> mentions;
  std::vector<GroupWordRecord> words;

  void write(PageRun& pages) const {
    const auto& folder = pages.folder.path();
    BinaryWriter ids(folder / kWordIdsFile);
    for (std::uint64_t id : word_ids)
      ids.number(id);
    ids.close();
    pages.run.page_count = static_cast<long long>(groups.size());
    BinaryWriter grouped(folder / kGroupsFile);
    for (std::size_t page = 1; page <= groups.size(); ++page)
      write_record(grouped, GroupedPage{page, groups[page - 1]});
    grouped.close();
    BinaryWriter mentioned(folder / kMentionsFile);
    for (const MentionRecord& mention : mentions)
      write_record(mentioned, mention);
    mentioned.close();
    BinaryWriter sorted(folder / kGroupWordsSortedFile);
    for (const GroupWordRecord& word : words)
      write_record(sorted, word);
    sorted.close();
  }
};

std::string words_part(PageRun& pages, const IndexFiles& files) {
  files.write(pages);
  write_all_words_page(pages.run);
  return between(masked_clock(pages.folder.read("index.htm")), kWordsStart, "</body>\r\n");
}

TEST(AllWordsIndex, WordInTwoGroupsThenWordInOne) {
  PageRun pages;
  IndexFiles files{
      {3, 9}, {1, 2}, {}, {{3, 1, 0, 2, "Apple"}, {3, 2, 0, 1, "APPLE"}, {9, 1, 1, 1, "pear"}}};
  files.write(pages);
  write_all_words_page(pages.run);
  EXPECT_EQ(masked_clock(pages.folder.read("index.htm")), index_fixture("index_example.htm"));
  EXPECT_EQ(pages.captured.out(), "");
}

TEST(AllWordsIndex, NothingIndexedGivesAnEmptyWordAndLastLink) {
  PageRun pages;
  EXPECT_EQ(words_part(pages, {}), "\r\n&nbsp;&nbsp;<a href=\"i_0.htm#\" id=\"\">(i_0)</a>\r\n");
}

// A group's count is the number of lines of its word list that hold the word
// id: the word's own, and those of words that hold the id in their text.
TEST(AllWordsIndex, CountsTheWordsThatHoldAWordIdWithIt) {
  struct Case {
    const char* name;
    std::vector<MentionRecord> mentions;  // pages 1 and 2 in group 1, page 3 in group 2
    const char* count_of_seven_in_group_1;
  };
  const Case cases[] = {
      {"no mention", {}, "2"},
      {"a word of another key holds the id", {{1, 1, {7}}}, "3"},
      {"two words of one line count once each", {{1, 1, {7}}, {2, 1, {7, 12}}}, "4"},
      {"a mention in another group counts there", {{3, 1, {7}}}, "2"},
      {"a word that holds its own id counts once", {{1, 0, {7}}}, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageRun pages;
    IndexFiles files{{7, 12},
                     {1, 1, 2},
                     c.mentions,
                     {{7, 1, 0, 2, "seven"}, {7, 2, 0, 1, "seven"}, {12, 1, 1, 1, "twelve"}}};
    std::string text = words_part(pages, files);
    EXPECT_NE(text.find("(i_1,&nbsp;&nbsp;" + std::string(c.count_of_seven_in_group_1) + ")"),
              std::string::npos)
        << text;
  }
}

// "id100000000" holds "id10000000": every line of the longer id counts for the shorter.
TEST(AllWordsIndex, ALongWordIdHoldsTheShorterIdsItsDigitsBeginWith) {
  PageRun pages;
  IndexFiles files{
      {10000000, 100000000}, {1}, {}, {{10000000, 1, 0, 1, "short"}, {100000000, 1, 1, 4, "long"}}};
  std::string text = words_part(pages, files);
  EXPECT_NE(text.find("id=\"id10000000\">(i_1,&nbsp;&nbsp;5)</a>"), std::string::npos) << text;
}

TEST(AllWordsSort, OrdersByWordIdThenGroupAsTheirFieldsSort) {
  PageRun pages;
  BinaryWriter words(pages.folder.path() / kGroupWordsFile);
  // Group and word id fields sort as text: 100000 before 99999, a nine-digit
  // id between the eight-digit ones its digits fall between.
  for (const GroupWordRecord& word : std::vector<GroupWordRecord>{{20000000, 2, 0, 1, "b"},
                                                                  {20000000, 1, 0, 1, "a"},
                                                                  {150000000, 1, 1, 1, "c"},
                                                                  {9, 99999, 2, 1, "d"},
                                                                  {9, 100000, 2, 1, "e"}})
    write_record(words, word);
  words.close();
  sort_all_words(pages.run);
  BinaryReader sorted(pages.folder.path() / kGroupWordsSortedFile);
  std::string order;
  GroupWordRecord word;
  while (read_record(sorted, word))
    order += word.first_spelling;
  EXPECT_EQ(order, "edcab");
}

}  // namespace
}  // namespace docbase
