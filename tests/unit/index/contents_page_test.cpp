/*
 * Checks that files_list.htm matches a stored fixture, with the date and time lines masked so the
 * clock cannot decide the result, and checks the reading of grouped page names from the groups
 * file. Each test builds a PageRun on a fresh folder, calls the writer or reader, and compares
 * what it leaves in the folder.
 */
#include "index/contents_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/work_files.h"
#include "page_test_support.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

TEST(ContentsPage, ListsEveryGroupedPageWithItsAnchor) {
  PageRun pages;
  write_contents_page(pages.run, {"page_01.htm", "page_02.htm", "page_04.htm"});
  EXPECT_EQ(masked_clock(pages.folder.read("files_list.htm")), index_fixture("files_list.htm"));
}

TEST(ContentsPage, NoGroupedPageGivesNoListLines) {
  PageRun pages;
  write_contents_page(pages.run, {});
  std::string expected = index_fixture("files_list.htm");
  // These are the fixture's lines for the three pages of the first test, so removing exactly them
  // gives what an empty list must produce; each line has to occur in the fixture in this exact
  // form.
  for (const char* name : {"page_01.htm", "page_02.htm", "page_04.htm"}) {
    std::string line = std::string("<a href=\"") + name + "\"><span id = \"" + name + "\" >" +
                       name + "</span></a><br>\r\n";
    expected.erase(expected.find(line), line.size());
  }
  EXPECT_EQ(masked_clock(pages.folder.read("files_list.htm")), expected);
}

TEST(ContentsPage, WritingAgainReplacesThePage) {
  PageRun pages;
  // A longer old file is put in place first, so any tail of it left after the writer runs would
  // show as a mismatch.
  pages.folder.write("files_list.htm", std::string(10000, 'x'));
  write_contents_page(pages.run, {"page_01.htm", "page_02.htm", "page_04.htm"});
  EXPECT_EQ(masked_clock(pages.folder.read("files_list.htm")), index_fixture("files_list.htm"));
}

// The grouped pages by their numbered names, padded by the page count; page
// 0 stands for the empty name of a run without words.
TEST(GroupedPageNames, NameEveryGroupedPageInOrder) {
  PageRun pages;
  pages.run.page_count = 12;
  BinaryWriter groups(pages.folder.path() / kGroupsFile);
  for (GroupedPage grouped : {GroupedPage{1, 1}, GroupedPage{2, 1}, GroupedPage{12, 2}})
    write_record(groups, grouped);
  groups.close();
  EXPECT_EQ(grouped_page_names(pages.run),
            (std::vector<std::string>{"page_001.htm", "page_002.htm", "page_012.htm"}));
  BinaryWriter empty(pages.folder.path() / kGroupsFile);
  write_record(empty, GroupedPage{0, 1});
  empty.close();
  EXPECT_EQ(grouped_page_names(pages.run), std::vector<std::string>{""});
}

}  // namespace
}  // namespace docbase
