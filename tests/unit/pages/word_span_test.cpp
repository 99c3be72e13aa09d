/*
 * Checks write_occurrence, which writes a word's span and, when find word is on, its hidden link
 * group. The group holds the occurrence number, a link to the next occurrence on the page, the i,
 * s and c links, a link to the next page holding the word when there is one, and an anchor span.
 * written renders occurrences in order through one writer with GroupLinks(1), whose group number
 * shows in the i_1.htm and s_1.htm links.
 */
#include "pages/word_span.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "unit/pages/pages_test_support.h"

namespace docbase {
namespace {

// The lines written for the occurrences.
std::string written(const std::vector<PageOccurrence>& occurrences, bool find_word = true) {
  TempFolder folder;
  LineWriter out(folder.path() / "out.htm");
  for (const PageOccurrence& o : occurrences)
    write_occurrence(out, o, GroupLinks(1), find_word);
  out.close();
  return folder.read("out.htm");
}

// Apple, word id 123, on page_02.htm, whose last occurrence there is 6.
PageOccurrence apple(std::uint64_t number, std::string_view next) {
  // Position 5, occurrence number and next page as given, and 6 as the last occurrence on the
  // page.
  return {5, "Apple", "page_02.htm", 123, number, 6, next};
}

const char kAppleSpan[] =
    "<span id=\"id00000123\" type = \"text/javascript\"ondblclick = "
    "\"window.open('page_02.htm#id00000123'); window.event.cancelbubble = true;\">Apple</span>";

TEST(WordSpan, WritesTheExampleLinesOfAnOccurrenceWithALaterOneOnThePage) {
  // Occurrence 5 links to 6 and, having a next page, ends with a link to page_03.htm; occurrence 6
  // is the last on its page, so its link is empty and points at itself, and c) closes the group.
  EXPECT_EQ(written({apple(5, "page_03.htm"), apple(6, "")}),
            lines_text(
                {kAppleSpan, "<span hidden id=\"id00000123\">",
                 "(5)(<a href=\"#id00000123_6\">&gt;</a>,", "<a href=\"i_1.htm#id00000123\">i</a>,",
                 "<a href=\"s_1.htm#id00000123_5\">s</a>,", "<a href=\"files_list.htm\">c</a>,",
                 "<a href=\"page_03.htm#id00000123\">&gt;&gt;)</a></span>",
                 "<span id=\"id00000123_5\"></span>", kAppleSpan, "<span hidden id=\"id00000123\">",
                 "(6)(<a href=\"#id00000123_6\"></a>", "<a href=\"i_1.htm#id00000123\">i</a>,",
                 "<a href=\"s_1.htm#id00000123_6\">s</a>,",
                 "<a href=\"files_list.htm\">c)</a></span>", "<span id=\"id00000123_6\"></span>"}));
}

// The occurrence-number line of each link group written.
std::vector<std::string> number_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Takes every line starting with '(' after a CRLF; the span line itself never does.
  while ((at = text.find("\r\n(", at)) != std::string::npos) {
    at += 2;
    lines.push_back(text.substr(at, text.find("\r\n", at) - at));
  }
  return lines;
}

TEST(WordSpan, LinksEachOccurrenceToTheNextOnItsPageUpToTheLast) {
  // Each occurrence links to its number plus one until 6, the last on the page.
  std::string text = written({apple(4, ""), apple(5, ""), apple(6, "")});
  EXPECT_EQ(number_lines(text), (std::vector<std::string>{"(4)(<a href=\"#id00000123_5\">&gt;</a>,",
                                                          "(5)(<a href=\"#id00000123_6\">&gt;</a>,",
                                                          "(6)(<a href=\"#id00000123_6\"></a>"}));
}

TEST(WordSpan, GivesAnOccurrenceLastOnItsPageTheEmptyLinkWhateverItsNumber) {
  PageOccurrence once = apple(3, "");
  // The default last_on_page is 6; setting it to 3 makes occurrence 3 the last.
  once.last_on_page = 3;
  EXPECT_EQ(number_lines(written({once})),
            std::vector<std::string>{"(3)(<a href=\"#id00000123_3\"></a>"});
}

TEST(WordSpan, WritesWordIdsOfNineDigitsWhole) {
  PageOccurrence large = apple(1, "");
  // Nine digits exceed the eight-digit padding and are written unpadded.
  large.word_id = 123456789;
  std::string text = written({large});
  EXPECT_NE(text.find("<span id=\"id123456789\""), std::string::npos) << text;
  EXPECT_NE(text.find("<span id=\"id123456789_1\"></span>"), std::string::npos) << text;
}

TEST(WordSpan, WritesOnlyTheSpanForPagesListOrWithFindWordOff) {
  struct Case {
    const char* word;
    bool find_word;
    bool link_group;
  };
  // Only the exact spelling Pages_list drops the link group, while other cases of it keep the
  // group; find word off drops it for any word.
  const Case cases[] = {{"Pages_list", true, false},
                        {"pages_list", true, true},
                        {"PAGES_LIST", true, true},
                        {"Apple", false, false},
                        {"Apple", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + (c.find_word ? " on" : " off"));
    PageOccurrence o = apple(1, "page_03.htm");
    o.word = c.word;
    std::string text = written({o}, c.find_word);
    // Builds the expected span by putting the case's word in place of Apple.
    std::string span =
        std::string(kAppleSpan).replace(std::string(kAppleSpan).find(">Apple<") + 1, 5, c.word);
    EXPECT_EQ(text.substr(0, span.size() + 2), span + "\r\n");
    // Any text after the span line means a link group was written.
    EXPECT_EQ(text.size() > span.size() + 2, c.link_group);
    EXPECT_EQ(text.find("<span id=\"id00000123_1\"></span>") != std::string::npos, c.link_group);
  }
}

}  // namespace
}  // namespace docbase
