/*
 * Tests LineFilter, which decides for each prepared line whether the word extraction passes over
 * it. It passes over lines from an opening script or style tag up to the line that closes the
 * block, and lines that link past page 2000 or that carry look_at: before a link. The filter keeps
 * its block state from one line to the next, so a page's lines must go through one filter in
 * order, and reset ends an open block at the page end. Each call takes the line and its
 * lower-cased copy.
 */
#include "words/line_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes.h"

namespace docbase {
namespace {

// One line of a page, and whether the filter must pass over it.
struct FilteredLine {
  const char* line;
  bool passed_over;
};

// Runs a page's lines through one filter, in order, as the extraction does.
void expect_filtered(const std::vector<FilteredLine>& page) {
  LineFilter filter;
  for (const FilteredLine& line : page) {
    SCOPED_TRACE(line.line);
    // The lower-cased copy is made here because passes_over takes both forms of the line.
    EXPECT_EQ(filter.passes_over(line.line, to_lower(line.line)), line.passed_over);
  }
}

TEST(LineFilter, PassesOverScriptBlocksFromOpeningToClosingLine) {
  expect_filtered({{"<br>before", false},
                   {"<br><script>", true},
                   {"<br>var x = 1;", true},
                   {"<br></script>", true},
                   {"<br>after", false}});
}

TEST(LineFilter, PassesOverAOneLineBlockAlone) {
  expect_filtered({{"<br><script>x()</script>", true},
                   {"<br>after", false},
                   {"<br><style>p {}</style>", true},
                   {"<br>after", false}});
}

// Since the upper-case tags open no block, the text line between them is kept too.
TEST(LineFilter, ScriptTagsMatchInLowerCaseOnly) {
  expect_filtered({{"<br><SCRIPT>", false}, {"<br>text", false}, {"<br></SCRIPT>", false}});
}

TEST(LineFilter, StyleTagsMatchInAnyCase) {
  expect_filtered(
      {{"<br><STYLE>", true}, {"<br>p { }", true}, {"<br></Style>", true}, {"<br>after", false}});
}

// The attribute comes first on the line, and the style tag after it on the same line still opens
// nothing.
TEST(LineFilter, AStyleAttributeNeverOpensAStyleBlock) {
  expect_filtered({{"<br><p style=\"x\"><style>", false}, {"<br>text", false}});
}

TEST(LineFilter, BlanksBetweenTheBracketAndTheKeywordStillOpen) {
  expect_filtered({{"<br>< script src=x>", true}, {"<br>inside", true}, {"<br></script>", true}});
  expect_filtered({{"<br>manu script", false}, {"<br>Manuscript <b>", false}});
}

TEST(LineFilter, AnUnclosedBlockEndsWithItsPage) {
  LineFilter filter;
  EXPECT_TRUE(filter.passes_over("<br><script>", "<br><script>"));
  // Without reset, the next page's first line would still count as inside the script block.
  filter.reset();
  EXPECT_FALSE(filter.passes_over("<br>next page", "<br>next page"));
}

TEST(LineFilter, PassesOverLinesLinkingPastPage2000) {
  // A link to page 2000 is kept, and links from 2001 up are passed over, in either case and with a
  // blank before the equals sign. Only the first link on a line counts, and a link to another file
  // never does. look_at: passes a line over only when it comes before a link.
  struct Case {
    const char* line;
    bool passed_over;
  } cases[] = {
      {"<br><a href=\"#2500\">x</a>", true},
      {"<br><a href=\"#2000\">x</a>", false},
      {"<br><a href=\"#2001\">x</a>", true},
      {"<br><A HREF=\"#3000\">x</A>", true},
      {"<br><a href =\"#2500\">x</a>", true},
      {"<br><a href =\"#12\">x</a>", false},
      {"<br><a href=\"#12\">two words</a> <a href=\"#2500\">", false},
      {"<br><a href=\"page.htm\">x</a>", false},
      {"<br>href=", false},
      {"<br>look_at: <a href=\"#3\">x</a>", true},
      {"<br><a href=\"#3\">look_at:</a>", false},
      {"<br>LOOK_AT: <a href =\"#3\">x</a>", true},
      {"<br>look_at: nothing linked", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A fresh filter for each case, so no block state crosses from one case to the next.
    LineFilter filter;
    EXPECT_EQ(filter.passes_over(c.line, to_lower(c.line)), c.passed_over);
  }
}

}  // namespace
}  // namespace docbase
