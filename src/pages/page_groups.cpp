#include "pages/page_groups.h"

#include <optional>
#include <string>

#include "core/command_runner.h"
#include "core/work_files.h"
#include "platform/binary_file.h"
#include "platform/file_io.h"
#include "platform/record_file.h"

namespace docbase {

namespace {

// The groups as they fill: kGroupsFile and each group's list of pages.
class GroupWriter {
 public:
  explicit GroupWriter(RunState& run) : run_(run), groups_(run.own_file(kGroupsFile)) {}

  void add(std::uint64_t page) {
    if (group_ == 0) open(1);
    write_record(groups_, GroupedPage{page, group_});
    pages_->write_line(page == 0 ? std::string() : numbered_page_name(run_.page_count, page));
    ++pages_in_group_;
    // The first page is not compared with the group size.
    if (!past_first_) {
      past_first_ = true;
      return;
    }
    if (pages_in_group_ == run_.input_count) open(group_ + 1);
  }

  long long finish() {
    if (group_ == 0) add(0);
    pages_->close();
    groups_.close();
    return static_cast<long long>(group_);
  }

 private:
  void open(std::uint64_t group) {
    if (pages_) pages_->close();
    group_ = group;
    pages_in_group_ = 0;
    pages_.emplace(run_.own_file("wrd_24_" + std::to_string(group) + ".txt"));
  }

  RunState& run_;
  BinaryWriter groups_;
  std::optional<LineWriter> pages_;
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

void copy_to_wrd_24_folder(RunState& run) {
  // The probe answers yes for any name holding "wrd_24": the folder itself must be there too.
  if (probe_folder_short(run, "dir /b *.  > dir_01.txt", "dir_01.txt", "wrd_24") &&
      is_real_folder(run.file("wrd_24"))) {
    run.shell("dir > wrd_24\\f_01.txt");
    run.shell("del /q wrd_24\\*.txt > out_null.list");
  } else {
    run.shell("md wrd_24 > out_null.list");
  }
  run.shell("copy wrd_24*.txt wrd_24\\ > out_null.list");
  run.shell("copy wrd_24\\*.txt > out_null.list");
}

}  // namespace docbase
