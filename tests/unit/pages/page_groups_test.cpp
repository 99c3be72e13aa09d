#include "pages/page_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/work_files.h"
#include "platform/binary_file.h"
#include "support/shell_run.h"
#include "unit/pages/pages_test_support.h"

namespace docbase {
namespace {

struct GroupCase {
  const char* name;
  long long input_count;
  std::vector<std::uint64_t> occurrences;  // of pages 1, 2, ...
  long long group_count;
  std::vector<std::string> group_pages;  // wrd_24_1.txt, wrd_24_2.txt, ...
};

TEST(FormPageGroups, FillsGroupsOfTheInputCountNeverComparingTheFirstPage) {
  const std::string p1 = "page_01.htm", p2 = "page_02.htm", p3 = "page_03.htm", p4 = "page_04.htm";
  const GroupCase cases[] = {
      {"one input file: both pages in group 1", 1, {3, 2}, 1, {lines_text({p1, p2})}},
      {"three files: group 2 holds the last page",
       3,
       {1, 2, 1, 2},
       2,
       {lines_text({p1, p2, p3}), lines_text({p4})}},
      {"three files, one without words: group 2 stays empty",
       3,
       {1, 1, 0, 1},
       2,
       {lines_text({p1, p2, p4}), ""}},
      {"no word at all: one group of an empty page name", 3, {0, 0, 0, 0}, 1, {lines_text({""})}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun shell_run;
    shell_run.run.input_count = c.input_count;
    shell_run.run.page_count = static_cast<long long>(c.occurrences.size());
    BinaryWriter pages(shell_run.folder.path() / kPagesFile);
    for (std::uint64_t occurrences : c.occurrences)
      write_record(pages, PageRecord{occurrences, 1});
    pages.close();
    form_page_groups(shell_run.run);
    EXPECT_EQ(shell_run.run.group_count, c.group_count);
    for (std::size_t g = 0; g < c.group_pages.size(); ++g) {
      std::string name = "wrd_24_" + std::to_string(g + 1) + ".txt";
      EXPECT_TRUE(shell_run.folder.exists(name)) << name;
      EXPECT_EQ(shell_run.folder.read(name), c.group_pages[g]) << name;
    }
    EXPECT_FALSE(shell_run.folder.exists("wrd_24_" + std::to_string(c.group_count + 1) + ".txt"));
    std::vector<std::uint64_t> groups =
        load_page_groups(shell_run.folder.path() / kGroupsFile, shell_run.run.page_count);
    for (std::size_t page = 1; page < groups.size(); ++page) {
      SCOPED_TRACE(page);
      EXPECT_EQ(groups[page] == 0, c.occurrences[page - 1] == 0);
    }
    EXPECT_EQ(shell_run.captured.out(), "");
  }
}

// The wrd_24 folder keeps a copy of every group's list; the working folder
// keeps its own.
TEST(Wrd24Folder, CopiesEveryGroupList) {
  ShellRun shell_run;
  shell_run.folder.write("wrd_24_1.txt", "page_01.htm\r\n");
  shell_run.folder.write("wrd_24_2.txt", "page_02.htm\r\n");
  shell_run.folder.write("wrd_24/stale.txt", "old");
  copy_to_wrd_24_folder(shell_run.run);
  EXPECT_EQ(shell_run.folder.read("wrd_24/wrd_24_1.txt"), "page_01.htm\r\n");
  EXPECT_EQ(shell_run.folder.read("wrd_24/wrd_24_2.txt"), "page_02.htm\r\n");
  EXPECT_FALSE(shell_run.folder.exists("wrd_24/stale.txt"));
  EXPECT_EQ(shell_run.folder.read("wrd_24_1.txt"), "page_01.htm\r\n");
}

}  // namespace
}  // namespace docbase
