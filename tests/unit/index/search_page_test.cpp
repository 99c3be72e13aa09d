/*
 * Tests SearchPage, which takes a group's word occurrences in document order and writes
 * s_<group>.htm. The fixture writes wrd_12 records to a file, reads them back with RecordReader,
 * passes each to take, then closes the page and reads the result. A line is written only once the
 * next line begins, and is followed by a link block holding index links, a Content link and web
 * searches for a phrase of the line's words; the last line is written at close, without a block.
 */
#include "index/search_page.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "page_test_support.h"
#include "platform/record_file.h"
#include "support/record_reader.h"

namespace docbase {
namespace {

constexpr std::string_view kScriptEnd = "</script>\r\n";
constexpr std::string_view kPageEnd = "</body> <br>\r\n</html> <br>\r\n";

// A record of wrd_12_[G].txt.
std::string occurrence(std::string_view page, int line, std::string_view word, std::string_view id,
                       std::string_view occurrence_number = "1") {
  std::string line_field = std::to_string(line);
  // The line number is right-aligned in ten places, so 7 becomes nine blanks and 7; the position
  // field stays fixed.
  line_field.insert(0, 10 - line_field.size(), ' ');
  return record({page, line_field, "     1", word, id, occurrence_number});
}

std::string word_id(int number) {
  std::string digits = std::to_string(number);
  // Ids are id and eight zero-padded digits: 11 gives id00000011.
  return "id" + std::string(8 - digits.size(), '0') + digits;
}

// One line of numbered words: word_1 to word_N with ids counting from first_id.
std::string line_of_words(int line, int words, int first_id = 1) {
  std::string records;
  for (int i = 0; i < words; ++i)
    records +=
        occurrence("page_02.htm", line, "word_" + std::to_string(i + 1), word_id(first_id + i));
  return records;
}

class SearchPageTest : public ::testing::Test {
 protected:
  // The page written from records of the group's occurrences in document
  // order: page, line, position, word, word id and occurrence number.
  std::string write_page(const std::string& words, long long group = 1) {
    pages.folder.write("records.txt", words);
    RecordReader records(pages.folder.path() / "records.txt");
    SearchPage page(pages.run, group, random);
    std::string fields[6];
    while (!records.at_end()) {
      records.read_fields(fields);
      // The position in field 2 is not passed on, and the word id loses its id prefix before
      // conversion, so id00000003 is taken as 3.
      page.take({fields[0], std::stoull(fields[1]), fields[3], std::stoull(fields[4].substr(2)),
                 std::stoull(fields[5])});
    }
    page.close();
    return pages.folder.read("s_" + std::to_string(group) + ".htm");
  }
  // What follows the script, before the two end lines.
  std::string body(const std::string& words) {
    return between(write_page(words), kScriptEnd, kPageEnd);
  }
  // The query of the first web_search link.
  std::string first_phrase(const std::string& words) {
    std::string page = write_page(words);
    // The phrase lies between the last ?q= before the first web_search label and that label's
    // closing quote; an empty result means no such link was found.
    std::size_t end = page.find("\"> web_search </a>");
    std::size_t start = page.rfind("?q=", end);
    if (end == std::string::npos || start == std::string::npos) return {};
    return page.substr(start + 3, end - start - 3);
  }

  PageRun pages;
  RandomSource random;
};

TEST_F(SearchPageTest, TwoLinesGiveOneLinkBlock) {
  std::string words = occurrence("page_02.htm", 1, "one", "id00000001") +
                      occurrence("page_02.htm", 1, "two", "id00000002") +
                      occurrence("page_02.htm", 2, "six", "id00000003");
  EXPECT_EQ(write_page(words), index_fixture("s_example.htm"));
}

TEST_F(SearchPageTest, EmptyWordFileGivesOneEmptyLine) {
  EXPECT_EQ(body(""), "<br>\r\n");
}

TEST_F(SearchPageTest, RecordsOfOneLineAreWrittenAtTheEndWithoutLinkBlock) {
  // A single line never meets a following line, so it is written only at close and gets no link
  // block; every word links to i_1.htm because the group is 1.
  EXPECT_EQ(body(line_of_words(7, 3)),
            " <span id=\"id00000001_1\"><a href=\"i_1.htm#id00000001\">word_1</a></span>"
            " <span id=\"id00000002_1\"><a href=\"i_1.htm#id00000002\">word_2</a></span>"
            " <span id=\"id00000003_1\"><a href=\"i_1.htm#id00000003\">word_3</a></span><br>\r\n");
}

TEST_F(SearchPageTest, ScriptShowsTheWholeWordOnlyWhenFindWordIsOn) {
  const std::string inline_line =
      "document.writeln(self.location.hash + \" { display: inline } \");\r\n";
  pages.run.font_color = "blue";
  pages.run.find_word = false;
  std::string page = write_page("");
  EXPECT_EQ(occurrences(page, inline_line), 0);
  EXPECT_EQ(occurrences(page, "document.writeln(self.location.hash + \" { color: blue } \");"), 1);
  pages.run.find_word = true;
  EXPECT_EQ(occurrences(write_page(""), inline_line), 1);
}

TEST_F(SearchPageTest, LinkBlockHasARestrictedLinkPerAddressGiven) {
  struct Case {
    std::string destination;
    std::string target_site;
    std::string search_lines;
  };
  const std::string query = "http://www.google.com/search?q=word_1 word_2 ";
  const std::vector<Case> cases = {
      {"", "", "&nbsp <a href=\"" + query + "\"> web_search </a>\r\n"},
      {"", "www.site.example",
       "&nbsp <a href=\"" + query + " site:www.site.example\"> www.site.example</a>\r\n" +
           "&nbsp <a href=\"" + query + "\"> web_search </a>\r\n"},
      {"dest.example", "",
       "&nbsp <a href=\"" + query + " site:dest.example\"> dest.example</a>\r\n" +
           "&nbsp <a href=\"" + query + "\"> web_search </a>\r\n"},
      {"dest.example", "www.site.example",
       "&nbsp <a href=\"" + query + " site:dest.example\"> dest.example</a>\r\n" +
           "&nbsp <a href=\"" + query + " site:www.site.example\"> www.site.example</a>\r\n" +
           "&nbsp <a href=\"" + query + "\"> web_search </a>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("destination '" + c.destination + "', target site '" + c.target_site + "'");
    pages.run.destination_address = c.destination;
    pages.run.target_site = c.target_site;
    std::string block = between(body(line_of_words(1, 2) + line_of_words(2, 1, 3)),
                                "Content (page_02.htm)</a>\r\n", "<br><br>\r\n");
    EXPECT_EQ(block, c.search_lines);
  }
}

TEST_F(SearchPageTest, LinkBlocksNameTheSecondLinesFirstWordThenTheLineTheyFollow) {
  std::string words = line_of_words(1, 2, 1) + line_of_words(2, 2, 11) + line_of_words(3, 2, 21);
  std::string text = body(words);
  // The first two blocks both name the first word of line 2; the Content link
  // names the page of the record that began the next line.
  EXPECT_EQ(occurrences(text,
                        "<a href=\"i_1.htm#id00000011\">i_1</a>\r\n"
                        "&nbsp <a href=\"index.htm#id00000011\">index</a>\r\n"),
            2);
  EXPECT_EQ(occurrences(text, ">i_1</a>\r\n"), 2);
  EXPECT_EQ(occurrences(text, "q=word_1 word_2 \"> web_search"), 2);
}

TEST_F(SearchPageTest, SameLineNumberOnTheNextPageContinuesTheLine) {
  std::string words = occurrence("page_02.htm", 5, "last", "id00000001") +
                      occurrence("page_03.htm", 5, "first", "id00000002") +
                      occurrence("page_03.htm", 6, "next", "id00000003");
  std::string text = body(words);
  EXPECT_TRUE(
      text.starts_with(" <span id=\"id00000001_1\"><a href=\"i_1.htm#id00000001\">last</a>"
                       "</span> <span id=\"id00000002_1\"><a href=\"i_1.htm#id00000002\">"
                       "first</a></span><br>\r\n"))
      << text;
  EXPECT_EQ(occurrences(text, "q=last first \"> web_search"), 1);
  EXPECT_EQ(occurrences(text, "Content (page_03.htm)"), 1);
}

TEST_F(SearchPageTest, PendingLineHoldingThePageEndIsLeftOut) {
  std::string words = occurrence("page_02.htm", 1, "</HTML>", "id00000001") +
                      occurrence("page_02.htm", 2, "after", "id00000002");
  // The first line holds </HTML> and is left out of the body, yet its link block is still written;
  // the longer test below leaves out a line holding </html>.
  std::string text = body(words);
  EXPECT_TRUE(text.starts_with("<a href=\"i_1.htm#id00000002\">i_1</a>\r\n")) << text;
  EXPECT_EQ(occurrences(text, "q=</HTML> \"> web_search"), 1);
}

TEST_F(SearchPageTest, LineOf28WordsSearchesForAllItsWords) {
  std::string expected;
  for (int i = 1; i <= 28; ++i)
    expected += "word_" + std::to_string(i) + " ";
  EXPECT_EQ(first_phrase(line_of_words(1, 28) + line_of_words(2, 1, 100)), expected);
}

// The words of a drawn phrase: each slot is one blank and one word.
std::vector<std::string> phrase_slots(const std::string& phrase) {
  std::vector<std::string> words;
  // Each slot begins at a blank and its word runs to the next blank or the end, so " a b" gives a
  // and b.
  for (std::size_t at = 0; at < phrase.size();) {
    EXPECT_EQ(phrase[at], ' ') << phrase;
    std::size_t end = phrase.find(' ', at + 1);
    if (end == std::string::npos) end = phrase.size();
    words.push_back(phrase.substr(at + 1, end - at - 1));
    at = end;
  }
  return words;
}

// A line's phrase words beyond what is held go to a work file, from which
// the phrase is read back: the same page, drawn from the same random source.
TEST_F(SearchPageTest, PhraseWordsBeyondTheHeldBytesGiveTheSamePage) {
  // The fixed seed makes the taken words, and so the pages, the same in every round.
  std::mt19937 words_random(1607);
  struct Taken {
    std::uint64_t line;
    std::string word;
    std::uint64_t id;
  };
  std::vector<Taken> taken;
  for (std::uint64_t line = 1; line <= 40; ++line) {
    // Lines of up to 28 words (all of them the phrase) and of more (drawn),
    // some of long words.
    std::size_t words =
        words_random() % 3 == 0 ? 1 + words_random() % 28 : 29 + words_random() % 300;
    for (std::size_t i = 0; i < words; ++i) {
      std::size_t length =
          words_random() % 10 == 0 ? 200 + words_random() % 500 : 3 + words_random() % 8;
      taken.push_back({line, std::string(length, static_cast<char>('a' + words_random() % 26)),
                       words_random() % 50});
    }
  }
  std::string expected;
  // The default limit, none, one byte and 700 bytes must all give the same page; the first round's
  // page is the reference.
  for (std::size_t held :
       {PhraseWords::kHeldBytes, std::size_t{0}, std::size_t{1}, std::size_t{700}}) {
    SCOPED_TRACE(held);
    // Each round gets a new source, so every round draws the same phrases.
    RandomSource fresh;
    SearchPage page(pages.run, 1, fresh, held);
    for (const Taken& t : taken)
      page.take({"page_02.htm", t.line, t.word, t.id, 1});
    page.close();
    std::string written = pages.folder.read("s_1.htm");
    if (expected.empty()) expected = written;
    // EXPECT_TRUE rather than EXPECT_EQ keeps the long pages out of the failure message.
    EXPECT_TRUE(written == expected);
    EXPECT_FALSE(pages.folder.exists("wrd_phrase_words.txt"));
  }
}

// A line that holds the end of a page's markup is taken back, also when it
// went on far beyond what a page holds in its buffer.
TEST_F(SearchPageTest, ALongLineHoldingThePageEndIsTakenBack) {
  std::string words = line_of_words(1, 3000) +
                      occurrence("page_02.htm", 1, "</html>", "id00000001") +
                      occurrence("page_02.htm", 2, "after", "id00000002");
  std::string text = body(words);
  EXPECT_TRUE(text.starts_with("<a href=\"i_1.htm#id00000002\">i_1</a>\r\n"))
      << text.substr(0, 200);
  EXPECT_EQ(occurrences(text, "word_1<"), 0);
  EXPECT_TRUE(text.ends_with("\"i_1.htm#id00000002\">after</a></span><br>\r\n"));
}

TEST_F(SearchPageTest, LineOf29WordsSearchesForRandomWordsButTheFirst) {
  std::string phrase = first_phrase(line_of_words(1, 29) + line_of_words(2, 1, 100));
  std::vector<std::string> words = phrase_slots(phrase);
  ASSERT_FALSE(words.empty());
  std::set<std::string> distinct(words.begin(), words.end());
  EXPECT_EQ(distinct.size(), words.size()) << phrase;
  for (const std::string& word : words) {
    EXPECT_NE(word, "word_1") << phrase;
    EXPECT_TRUE(word.starts_with("word_")) << phrase;
  }
}

}  // namespace
}  // namespace docbase
