/*
 * Numbers the pages of kPagesFile from 1 and writes each page that holds occurrences with its
 * group into kGroupsFile, setting the group count. GroupWriter starts at group 1 and skips the
 * size check for the very first page. Otherwise it opens a new group whenever the page count
 * reaches run.input_count.
 */
#include "pages/page_groups.h"

#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {

namespace {

// The groups as they fill, into kGroupsFile.
class GroupWriter {
 public:
  explicit GroupWriter(RunState& run) : run_(run), groups_(run.own_file(kGroupsFile)) {}

  void add(std::uint64_t page) {
    if (group_ == 0) group_ = 1;
    write_record(groups_, GroupedPage{page, group_});
    ++pages_in_group_;
    // The first page is not compared with the group size.
    if (!past_first_) {
      past_first_ = true;
      return;
    }
    // With input count 2, the first two pages fill group 1; the third page goes to group 2, and
    // the fourth opens group 3.
    if (pages_in_group_ == run_.input_count) {
      ++group_;
      pages_in_group_ = 0;
    }
  }

  long long finish() {
    // With no page at all, page 0 is written as the only group, so the count is 1.
    if (group_ == 0) add(0);
    groups_.close();
    return static_cast<long long>(group_);
  }

 private:
  RunState& run_;
  BinaryWriter groups_;
  std::uint64_t group_ = 0;
  long long pages_in_group_ = 0;
  bool past_first_ = false;
};

}  // namespace

void form_page_groups(RunState& run) {
  BinaryReader pages(run.own_file(kPagesFile));
  GroupWriter groups(run);
  PageRecord summary;
  for (std::uint64_t page = 1; read_record(pages, summary); ++page) {
    if (summary.occurrences > 0) groups.add(page);
  }
  run.group_count = groups.finish();
}

}  // namespace docbase
