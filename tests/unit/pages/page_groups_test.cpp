/*
 * Checks form_page_groups, which reads the pages file of PageRecord entries, sets run.group_count
 * and writes the groups file that maps each page number to its group. Each case writes one record
 * per page with its occurrence count, then loads the groups table and compares it from index 1.
 */
#include "pages/page_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/work_files.h"
#include "platform/binary_file.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

struct GroupCase {
  const char* name;
  long long input_count;
  std::vector<std::uint64_t> occurrences;  // of pages 1, 2, ...
  long long group_count;
  std::vector<std::uint64_t> groups;  // of pages 1, 2, ...; 0 for none
};

TEST(FormPageGroups, FillsGroupsOfTheInputCountNeverComparingTheFirstPage) {
  // The cases show pages without words getting group 0; a group closes when its page count meets
  // the input count, but with one input file both pages stay in group 1, and three files with
  // words on pages 1, 2 and 4 still count an empty group 2.
  const GroupCase cases[] = {
      {"one input file: both pages in group 1", 1, {3, 2}, 1, {1, 1}},
      {"three files: group 2 holds the last page", 3, {1, 2, 1, 2}, 2, {1, 1, 1, 2}},
      {"three files, one without words: group 2 stays empty", 3, {1, 1, 0, 1}, 2, {1, 1, 0, 1}},
      {"no word at all: one group of an empty page name", 3, {0, 0, 0, 0}, 1, {0, 0, 0, 0}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    FolderRun folder_run;
    folder_run.run.input_count = c.input_count;
    folder_run.run.page_count = static_cast<long long>(c.occurrences.size());
    BinaryWriter pages(folder_run.folder.path() / kPagesFile);
    for (std::uint64_t occurrences : c.occurrences)
      write_record(pages, PageRecord{occurrences, 1});
    pages.close();
    form_page_groups(folder_run.run);
    EXPECT_EQ(folder_run.run.group_count, c.group_count);
    std::vector<std::uint64_t> groups =
        load_page_groups(folder_run.folder.path() / kGroupsFile, folder_run.run.page_count);
    // Index 0 of the loaded table is unused, so it is dropped before comparing.
    EXPECT_EQ(std::vector<std::uint64_t>(groups.begin() + 1, groups.end()), c.groups);
    EXPECT_EQ(folder_run.captured.out(), "");
  }
}

}  // namespace
}  // namespace docbase
