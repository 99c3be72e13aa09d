/*
 * Tests PageWalker, which turns source lines into prepared lines and numbers the occurrences of
 * each line's words under their keys. A key's occurrence count runs on across lines and across
 * start_page. Within a line, a key's occurrences are numbered by spelling first and position
 * second. With Keys::kFind, words whose keys are not in the table are left out and the table is
 * not changed.
 */
#include "words/page_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/words/page_walker.h"

namespace docbase {
namespace {

// The occurrences of one prepared line as "word:position#number", in the
// order the walker gives them.
std::vector<std::string> walk_line(PageWalker& walker, const std::string& line) {
  walker.take_prepared_line(line);
  std::vector<std::string> found;
  for (const LineOccurrence& o : walker.occurrences()) {
    found.push_back(std::string(walker.word(o)) + ":" + std::to_string(o.position) + "#" +
                    std::to_string(o.occurrence));
  }
  return found;
}

TEST(PageWalk, NumbersAKeysOccurrencesBySpellingBeforePositionWithinALine) {
  KeyTable keys;
  PageWalker walker(keys, PageWalker::Keys::kAdd);
  walker.start_page();
  // All four spellings share one key. In byte order APPLE comes first (#1), then Apple (#2), then
  // the two apple by position (#3 and #4).
  EXPECT_EQ(walk_line(walker, "<br>apple Apple APPLE apple pear"),
            (std::vector<std::string>{"apple:5#3", "Apple:11#2", "APPLE:17#1", "apple:23#4",
                                      "pear:29#1"}));
  EXPECT_EQ(walk_line(walker, "<br>Apple"), std::vector<std::string>{"Apple:5#5"});
  walker.start_page();
  // start_page does not reset the counts: apple goes on at #6 and pear at #2.
  EXPECT_EQ(walk_line(walker, "<br>pear apple"),
            (std::vector<std::string>{"pear:5#2", "apple:10#6"}));
  EXPECT_EQ(keys.size(), 2u);
}

TEST(PageWalk, LeavesOutMarkedBlanksAndWordsOfUnknownKeys) {
  KeyTable keys;
  keys.add("text");
  PageWalker finder(keys, PageWalker::Keys::kFind);
  finder.start_page();
  // The &nbsp; marks and the words of keys not in the table are left out, and "text" is found at
  // 19.
  EXPECT_EQ(walk_line(finder, "<br>&nbsp;&nbsp;  text other x&NBSP;y"),
            std::vector<std::string>{"text:19#1"});
  EXPECT_EQ(keys.size(), 1u);
}

// Positions of seven digits and more sort as their fields do: "1000001"
// before "100005".
TEST(PageWalk, OrdersPositionsBeyondSixDigitsAsTheirFieldsSort) {
  std::string line = "<br>" + std::string(99994, 'x') + " same ";  // "same" at 100,000
  line += std::string(899995, 'y') + " same";  // y at 100,005, same at 1,000,001
  KeyTable keys;
  PageWalker walker(keys, PageWalker::Keys::kAdd);
  walker.start_page();
  std::vector<std::string> found = walk_line(walker, line);
  ASSERT_EQ(found.size(), 4u);
  // The x run is one word at 5 and the y run sits at 100,005. same's two occurrences are numbered
  // #1 and #2 by position, and the one at 1,000,001 is listed before y.
  EXPECT_EQ(found[0].substr(found[0].find(':')), ":5#1");
  EXPECT_EQ(found[1], "same:100000#1");
  EXPECT_EQ(found[2], "same:1000001#2");
  EXPECT_EQ(found[3].substr(found[3].find(':')), ":100005#1");
}

TEST(PageWalk, PreparesEachSourceLineAndCarriesATableAcrossPages) {
  KeyTable keys;
  PageWalker walker(keys, PageWalker::Keys::kAdd);
  walker.start_page();
  EXPECT_FALSE(walker.take_line("<pre>"));
  EXPECT_TRUE(walker.take_line("  two words  "));
  EXPECT_EQ(walker.prepared_line(), "<br>&nbsp;&nbsp;  two words");
  EXPECT_EQ(walker.line_number(), 1u);
  // The table opened on one page stays on after start_page. The next page's first line is taken as
  // a table line, without <br> and with its tab kept, and it is numbered 1.
  EXPECT_TRUE(walker.take_line("<table border=1>"));
  walker.start_page();
  EXPECT_TRUE(walker.take_line("cell\tkept"));
  EXPECT_EQ(walker.prepared_line(), "cell\tkept");
  EXPECT_EQ(walker.line_number(), 1u);
}

}  // namespace
}  // namespace docbase
