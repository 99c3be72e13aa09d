#include "index/all_words_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "page_test_support.h"
#include "platform/bytes.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

constexpr std::string_view kWordsStart =
    "<br><br>\r\nUse a combination of two keys (CTRL + F) to search.\r\n<br><br>\r\n";

// A record of wrd_16.txt.
std::string occurrence(std::string_view id, int group, std::string_view word) {
  std::string group_field = std::to_string(group);
  group_field.insert(0, 5 - group_field.size(), ' ');
  return record({id, group_field, "page_02.htm", "         1", "     1", word, "1"});
}

// A record of wrd_11_[G].txt.
std::string group_occurrence(std::string_view id, std::string_view word) {
  return record({"page_02.htm", "         1", "     1", word, id, "1"});
}

class AllWordsIndexTest : public ::testing::Test {
 protected:
  std::string write_index(const std::string& words) {
    pages.folder.write("wrd_16.txt", words);
    write_all_words_page(pages.run);
    return masked_clock(pages.folder.read("index.htm"));
  }
  std::string words_part(const std::string& words) {
    return between(write_index(words), kWordsStart, "</body>\r\n</html>\r\n");
  }

  PageRun pages;
};

TEST_F(AllWordsIndexTest, WordInTwoGroupsThenWordInOne) {
  pages.folder.write("wrd_11_1.txt", group_occurrence("id00000003", "Apple") +
                                         group_occurrence("id00000003", "apple") +
                                         group_occurrence("id00000009", "pear"));
  pages.folder.write("wrd_11_2.txt", group_occurrence("id00000003", "APPLE"));
  std::string words = occurrence("id00000003", 1, "Apple") + occurrence("id00000003", 1, "apple") +
                      occurrence("id00000003", 2, "APPLE") + occurrence("id00000009", 1, "pear");
  EXPECT_EQ(write_index(words), index_fixture("index_example.htm"));
  // The progress lines are the run sequence's to print.
  EXPECT_EQ(pages.captured.out(), "");
}

TEST_F(AllWordsIndexTest, SortsTheWordListGroupByGroupIntoWordIdOrder) {
  pages.folder.write("wrd_11_1.txt", group_occurrence("id00000009", "pear") +
                                         group_occurrence("id00000003", "Apple") +
                                         group_occurrence("id00000003", "apple"));
  pages.folder.write("wrd_11_2.txt", group_occurrence("id00000003", "APPLE"));
  pages.folder.write("wrd_15.txt", occurrence("id00000009", 1, "pear") +
                                       occurrence("id00000003", 1, "Apple") +
                                       occurrence("id00000003", 1, "apple") +
                                       occurrence("id00000003", 2, "APPLE"));
  sort_all_words(pages.run);
  write_all_words_page(pages.run);
  EXPECT_EQ(masked_clock(pages.folder.read("index.htm")), index_fixture("index_example.htm"));
  EXPECT_EQ(pages.folder.read("wrd_16.txt"),
            occurrence("id00000003", 1, "Apple") + occurrence("id00000003", 1, "apple") +
                occurrence("id00000003", 2, "APPLE") + occurrence("id00000009", 1, "pear"));
}

TEST_F(AllWordsIndexTest, UnreadableGroupFileGivesAnEmptyCount) {
  std::string words = occurrence("id00000003", 7, "Apple") + occurrence("id00000009", 7, "pear");
  EXPECT_EQ(
      words_part(words),
      "Apple\r\n"
      "&nbsp;&nbsp;<a href=\"i_7.htm#id00000003\" id=\"id00000003\">(i_7,&nbsp;&nbsp;)</a>\r\n"
      "<br>\r\n"
      "pear\r\n"
      "&nbsp;&nbsp;<a href=\"i_7.htm#id00000009\" id=\"id00000009\">(i_7)</a>\r\n");
}

TEST_F(AllWordsIndexTest, EmptyWordFileGivesAnEmptyWordAndLastLink) {
  EXPECT_EQ(words_part(""), "\r\n&nbsp;&nbsp;<a href=\"i_0.htm#\" id=\"\">(i_0)</a>\r\n");
}

// The run sequence prints "processed 80%" by this count.
TEST_F(AllWordsIndexTest, TheSortCountsTheRecordsOfTheIndex) {
  for (int records : {0, 1, 2, 3, 40}) {
    SCOPED_TRACE(records);
    PageRun fresh;
    std::string words;
    for (int i = 0; i < records; ++i)
      words += occurrence("id0000000" + std::to_string(i % 10), 1, "word");
    fresh.folder.write("wrd_15.txt", words);
    sort_all_words(fresh.run);
    EXPECT_EQ(fresh.run.index_records, records);
    EXPECT_EQ(fresh.captured.out(), "");
  }
}

// The word lines and links as the step-by-step algorithm writes them: every
// run but the last counted by "find /c" over its whole group file, the count
// read back from the count file.
std::string literal_words_part(RunState& state) {
  auto find_count = [&](const std::string& group_field, const std::string& id) {
    std::string group;
    for (char c : group_field)
      if (c != ' ') group += c;
    std::string count_file = "wrd_11_" + group + "_count.txt";
    state.shell("find /c \"" + id + "\" wrd_11_" + group + ".txt > " + count_file);
    LineReader counts(state.file(count_file));
    std::string line;
    while (counts.read_line(line)) {
      std::size_t colon = line.find(':');
      if (colon != std::string::npos) return std::string(trim_blanks(line.substr(colon + 1)));
    }
    return std::string();
  };
  auto link = [](const std::array<std::string, 7>& run, const std::string& tail) {
    std::string group = std::to_string(std::atoll(run[1].c_str()));
    return "&nbsp;&nbsp;<a href=\"i_" + group + ".htm#" + run[0] + "\" id=\"" + run[0] + "\">(i_" +
           group + tail + ")</a>\r\n";
  };
  RecordReader reader(state.file("wrd_16.txt"));
  std::array<std::string, 7> run;
  reader.read_fields(run);
  std::string text = run[5] + "\r\n";
  std::array<std::string, 7> next;
  while (!reader.at_end()) {
    reader.read_fields(next);
    if (next[0] == run[0] && next[1] == run[1]) continue;
    text += link(run, ",&nbsp;&nbsp;" + find_count(run[1], run[0]));
    if (next[0] != run[0]) text += "<br>\r\n" + next[5] + "\r\n";
    run = next;
  }
  return text + link(run, "");
}

// Word ids of two widths, so that a short id is part of a long one, and words
// that hold other words' ids.
TEST_F(AllWordsIndexTest, CountsAgreeWithOneFindPerRun) {
  std::mt19937 generator(7);
  const std::vector<std::string> ids = {"id00000001",  "id00000007",  "id00000010", "id00000011",
                                        "id000000071", "id000000100", "id00000002"};
  auto pick_id = [&] { return ids[generator() % ids.size()]; };
  auto pick_word = [&](const std::string& id) {
    switch (generator() % 4) {
      case 0:
        return std::string("x") + pick_id() + "y";
      case 1:
        return pick_id() + "2";
      default:
        return "word" + id.substr(8);
    }
  };
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    PageRun fresh;
    int groups = 1 + generator() % 4;
    std::vector<std::string> all_records;
    for (int group = 1; group <= groups; ++group) {
      std::string file;
      for (int i = 0, count = generator() % 15; i < count; ++i) {
        std::string id = pick_id();
        std::string word = pick_word(id);
        file += group_occurrence(id, word);
        all_records.push_back(occurrence(id, group, word));
      }
      // Now and then a group file is gone.
      if (generator() % 6 != 0)
        fresh.folder.write("wrd_11_" + std::to_string(group) + ".txt", file);
    }
    std::sort(all_records.begin(), all_records.end());
    std::string words;
    for (const std::string& r : all_records)
      words += r;
    fresh.folder.write("wrd_16.txt", words);
    write_all_words_page(fresh.run);
    EXPECT_EQ(between(masked_clock(fresh.folder.read("index.htm")), kWordsStart, "</body>\r\n"),
              literal_words_part(fresh.run));
  }
}

}  // namespace
}  // namespace docbase
