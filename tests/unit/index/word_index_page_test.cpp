/*
 * Tests WordIndexPage, which receives one IndexEntry per run of a word on a page and writes
 * i_<group>.htm. Each entry links to the word on its page with the run's count, followed by links
 * to the search page, the all-words index, the contents page and an optional site search; the
 * page's last entry gets only its line. A counter shared between pages places a promotional block
 * after every 101st counted entry across groups, and, when given a list of pages, the writer also
 * writes the contents page.
 */
#include "index/word_index_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_test_support.h"
#include "platform/record_file.h"
#include "support/record_reader.h"

namespace docbase {
namespace {

constexpr std::string_view kContentLine =
    "<a href=\"files_list.htm\"> Content </a><br>\r\n<br>\r\n";
constexpr std::string_view kPromotionStart = "<br>\r\n<br> <b> PROMOTE YOUR BRAND";

// A record of wrd_14_[G].txt.
std::string occurrence(std::string_view id, std::string_view page, std::string_view word,
                       std::string_view occurrence_number) {
  return record({id, page, "        11", "     5", word, id, occurrence_number});
}

class WordIndexPageTest : public ::testing::Test {
 protected:
  // The page written from records of the group's occurrences by word id and
  // page (word id, page, line, position, word, word id, occurrence number),
  // each run of one word on one page an entry, as the first record of the
  // run has it.
  std::string write_page(long long group, const std::string& words,
                         const std::vector<std::string>* contents = nullptr) {
    pages.folder.write("records.txt", words);
    RecordReader records(pages.folder.path() / "records.txt");
    WordIndexPage page(pages.run, group, entry_counter, contents);
    IndexEntry entry;
    std::string fields[7];
    while (!records.at_end()) {
      records.read_fields(fields);
      std::uint64_t id = std::stoull(fields[0].substr(2));
      // Consecutive records with the same id and page make one entry that keeps the word and
      // occurrence number of its first record; the two-page test's first three records give Hello
      // on page_02.htm, count 3, occurrence 4.
      if (entry.count > 0 && entry.word_id == id && entry.page == fields[1]) {
        ++entry.count;
        continue;
      }
      if (entry.count > 0) page.add(entry);
      entry = {id, fields[1], fields[4], 1, std::stoull(fields[6])};
    }
    // The entry still open is added after the loop; with no records nothing is added.
    if (entry.count > 0) page.add(entry);
    page.close();
    // The page carries date and time lines, so they are masked before comparing.
    return masked_clock(pages.folder.read("i_" + std::to_string(group) + ".htm"));
  }
  // What follows the Content line, before the closing lines.
  std::string entries(long long group, const std::string& words) {
    return between(write_page(group, words), kContentLine, "</body>\r\n</html>\r\n");
  }

  PageRun pages;
  // Every page this fixture writes shares this count, so consecutive write_page calls continue it.
  long long entry_counter = 0;
};

TEST_F(WordIndexPageTest, SingleRunGivesOnlyTheLastEntryLine) {
  std::string words = occurrence("id00000007", "page_02.htm", "Hello", "1") +
                      occurrence("id00000007", "page_02.htm", "Hello", "2");
  EXPECT_EQ(write_page(1, words), index_fixture("i_single_run.htm"));
  // The only entry is also the page's last, which leaves the counter at 0.
  EXPECT_EQ(entry_counter, 0);
}

TEST_F(WordIndexPageTest, EmptyWordFileGivesAnEmptyLastEntry) {
  // With no entry added, close still writes a last entry line with empty fields and count 0.
  EXPECT_EQ(entries(1, ""), "<a href=\"#\" id=\"\"></a>&nbsp;&nbsp;&nbsp; (, 0)<br>\r\n");
}

TEST_F(WordIndexPageTest, WordOnTwoPagesGetsOneEntryPerPage) {
  struct Case {
    std::string target_site;
    std::string search_line;
  };
  const std::vector<Case> cases = {
      {"www.example.org",
       "&nbsp;&nbsp; <a href=\"http://www.google.com/search?q=Hello site:www.example.org\"> "
       "www.example.org</a>\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("target site '" + c.target_site + "'");
    pages.run.target_site = c.target_site;
    entry_counter = 0;
    std::string words = occurrence("id00000007", "page_02.htm", "Hello", "4") +
                        occurrence("id00000007", "page_02.htm", "hello", "5") +
                        occurrence("id00000007", "page_02.htm", "HELLO", "6") +
                        occurrence("id00000007", "page_03.htm", "hello", "7");
    // The search page link is s_ plus the group, anchored by the id and the occurrence number of
    // the run's first record: s_2.htm#id00000007_4.
    EXPECT_EQ(entries(2, words),
              "<br>\r\n"
              "<a href=\"page_02.htm#id00000007\" id=\"id00000007\">Hello</a>"
              "&nbsp;&nbsp;&nbsp; (page_02.htm, 3)\r\n"
              "&nbsp;&nbsp;<a href=\"s_2.htm#id00000007_4\">s_2</a>\r\n"
              "&nbsp;&nbsp;<a href=\"index.htm#id00000007\"> index</a>\r\n"
              "&nbsp;&nbsp;<a href=\"files_list.htm#page_02.htm\"> Content </a>\r\n" +
                  c.search_line +
                  "<a href=\"page_03.htm#id00000007\" id=\"id00000007\">hello</a>"
                  "&nbsp;&nbsp;&nbsp; (page_03.htm, 1)<br>\r\n");
    EXPECT_EQ(entry_counter, 1);
  }
}

TEST_F(WordIndexPageTest, RunsAreSplitByWordIdAndByPage) {
  std::string words = occurrence("id00000001", "page_02.htm", "abc", "1") +
                      occurrence("id00000002", "page_02.htm", "abd", "1") +
                      occurrence("id00000002", "page_02.htm", "abd", "2") +
                      occurrence("id00000002", "page_03.htm", "abd", "3") +
                      occurrence("id00000003", "page_03.htm", "abe", "1");
  std::string text = entries(1, words);
  EXPECT_EQ(occurrences(text, "(page_02.htm, 1)\r\n"), 1);
  EXPECT_EQ(occurrences(text, "(page_02.htm, 2)\r\n"), 1);
  EXPECT_EQ(occurrences(text, "(page_03.htm, 1)\r\n"), 1);
  EXPECT_EQ(occurrences(text, ">abe</a>&nbsp;&nbsp;&nbsp; (page_03.htm, 1)<br>\r\n"), 1);
  EXPECT_EQ(entry_counter, 3);
}

// Entry numbers (1-based, over the page) after which a promotional block stands.
std::vector<int> entries_followed_by_promotion(std::string_view text) {
  std::vector<int> positions;
  int entry = 0;
  // Walks the text one CR LF line at a time; a promotion line is credited to the number of lines
  // seen so far that begin with a link to a page.
  for (std::size_t at = 0; at != std::string_view::npos;) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with(kPromotionStart)) positions.push_back(entry);
    if (rest.starts_with("<a href=\"page_")) ++entry;
    std::size_t end = rest.find("\r\n");
    at = end == std::string_view::npos ? end : at + end + 2;
  }
  return positions;
}

std::string numbered_runs(int runs) {
  std::string words;
  for (int i = 1; i <= runs; ++i) {
    std::string id = "id" + std::string(8 - std::to_string(i).size(), '0') + std::to_string(i);
    words += occurrence(id, "page_02.htm", "word" + std::to_string(i), "1");
  }
  return words;
}

TEST_F(WordIndexPageTest, PromotionFollowsEvery101stEntryOverTheWholeRun) {
  // Group 1 writes 250 entries and counts 249, with blocks after 101 and 202 and 47 left over;
  // group 2 starts from 47, so its 54th entry reaches 101, and 47 + 59 - 101 leaves 5.
  std::string group_1 = entries(1, numbered_runs(250));
  EXPECT_EQ(entries_followed_by_promotion(group_1), (std::vector<int>{101, 202}));
  EXPECT_EQ(entry_counter, 47);
  std::string group_2 = entries(2, numbered_runs(60));
  EXPECT_EQ(entries_followed_by_promotion(group_2), (std::vector<int>{54}));
  EXPECT_EQ(entry_counter, 5);

  std::string after_entry_101 = "q=word101 site:www.example.org\"> www.example.org</a>\r\n" +
                                index_fixture("promotional_block.part") + "<br>\r\n" +
                                "<br>\r\n<a href=\"page_02.htm#id00000102\"";
  EXPECT_EQ(occurrences(group_1, after_entry_101), 1);
}

TEST_F(WordIndexPageTest, WritesTheContentsPageOnTheWayWhenGivenIt) {
  // The first call passes no contents list and must leave no files_list.htm; the second passes one
  // page name, whose anchor must then appear.
  write_page(1, occurrence("id00000007", "page_01.htm", "Hello", "1"));
  EXPECT_FALSE(pages.folder.exists("files_list.htm"));
  const std::vector<std::string> contents = {"page_01.htm"};
  write_page(2, occurrence("id00000007", "page_01.htm", "Hello", "1"), &contents);
  EXPECT_NE(pages.folder.read("files_list.htm").find("<span id = \"page_01.htm\" >"),
            std::string::npos);
}

}  // namespace
}  // namespace docbase
