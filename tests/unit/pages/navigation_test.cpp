/*
 * Checks Navigation::look_up against a lookup that reads the whole list from its start for each
 * page, using fixed cases and random lists with repeats and capitals, and checks
 * write_navigation_links by the lines it writes. Before and Next are in-out arguments: a lookup
 * may leave Before from an earlier call in place, so both sides keep theirs across lookups.
 */
#include "pages/navigation.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/bytes.h"
#include "support/temp_folder.h"
#include "unit/pages/pages_test_support.h"

namespace docbase {
namespace {

// The lookup as it reads the list from its start: the first line equal to
// the page, lower-cased, gives Next (the line after) and Before (the line
// before, kept for the first line); a page not listed empties Next.
void reference_look_up(const std::vector<std::string>& sorted_pages, std::string_view page,
                       std::string& before, std::string& next) {
  std::string wanted = to_lower(page);
  std::string previous;
  for (std::size_t i = 0; i < sorted_pages.size(); ++i) {
    std::string lowered = to_lower(sorted_pages[i]);
    if (lowered == wanted) {
      // Before changes only when the match is not the first line, so a first-line match keeps the
      // caller's Before.
      if (i > 0) before = previous;
      next = i + 1 < sorted_pages.size() ? to_lower(sorted_pages[i + 1]) : "";
      return;
    }
    // Kept lowered, so a Before set here is always lower case.
    previous = lowered;
  }
  // A missing page clears Next but leaves Before.
  next.clear();
}

TEST(Navigation, FindsTheNeighboursOfThePageInTheSortedList) {
  struct Case {
    const char* page;
    const char* before_was;
    const char* before;
    const char* next;
  };
  const Case cases[] = {
      {"page_01.htm", "", "", "page_02.htm"},  // first line: Before kept
      {"page_01.htm", "page_07.htm", "page_07.htm", "page_02.htm"},
      {"page_02.htm", "", "page_01.htm", "page_03.htm"},  // the list's capitals lowered
      {"PAGE_03.HTM", "x", "page_02.htm", ""},            // last line: no Next
      {"page_09.htm", "page_01.htm", "page_01.htm", ""},  // not listed: Next empty, Before kept
  };
  // PAGE_02.htm shows that the list's names are lowered in the results.
  Navigation navigation({"page_01.htm", "PAGE_02.htm", "page_03.htm"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::string before = c.before_was;
    // Next starts as "stale" so each case proves it is overwritten.
    std::string next = "stale";
    navigation.look_up(c.page, before, next);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(next, c.next);
  }
}

TEST(Navigation, MatchesReadingTheListFromItsStartForEveryLookup) {
  // A fixed seed gives the same trials on every run.
  std::mt19937 random(5);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto any_page = [&] {
    std::string page = "page_0" + std::to_string(pick(1, 7)) + ".htm";
    // One page in five gets a capital P, so matching must ignore case.
    if (pick(0, 4) == 0) page[0] = 'P';
    return page;
  };
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    std::vector<std::string> list;
    // Lists of 0 to 6 pages are drawn from seven names, so repeats are common and the first equal
    // line must win.
    for (int i = pick(0, 6); i > 0; --i)
      list.push_back(any_page());
    Navigation navigation(list);
    // These persist across the eight lookups, so a Before kept from an earlier lookup must match
    // too.
    std::string before, next, reference_before, reference_next;
    for (int lookup = 0; lookup < 8; ++lookup) {
      std::string page = any_page();
      navigation.look_up(page, before, next);
      reference_look_up(list, page, reference_before, reference_next);
      EXPECT_EQ(before, reference_before) << page;
      EXPECT_EQ(next, reference_next) << page;
    }
  }
}

TEST(NavigationLinks, WriteBeforeAndNextOnlyWhenKnown) {
  struct Case {
    const char* before;
    const char* next;
    bool blank_after_next;
    std::string lines;
  };
  const std::string content = "<a href=\"files_list.htm\"> Content </a><br>";
  // Before and Next lines appear only when their page is not empty; blank_after_next adds the
  // trailing space after Next only, Before always has it, and the Content line is always written.
  const Case cases[] = {
      {"page_01.htm", "page_03.htm", true,
       lines_text({"<a href=\"page_01.htm\"> Before </a> ", "<a href=\"page_03.htm\"> Next </a> ",
                   content})},
      {"page_01.htm", "page_03.htm", false,
       lines_text({"<a href=\"page_01.htm\"> Before </a> ", "<a href=\"page_03.htm\"> Next </a>",
                   content})},
      {"", "page_02.htm", true, lines_text({"<a href=\"page_02.htm\"> Next </a> ", content})},
      {"page_02.htm", "", false, lines_text({"<a href=\"page_02.htm\"> Before </a> ", content})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    TempFolder folder;
    {
      LineWriter out(folder.path() / "links.htm");
      write_navigation_links(out, c.before, c.next, c.blank_after_next);
      out.close();
    }
    EXPECT_EQ(folder.read("links.htm"), c.lines);
  }
}

}  // namespace
}  // namespace docbase
