#include "pages/next_word_pages.h"

#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

struct NextPage {
  std::uint64_t page;
  std::uint64_t key;
  std::uint64_t next_page;
};

bool by_page_and_key(const NextPage& a, const NextPage& b) {
  return a.page != b.page ? a.page < b.page : a.key < b.key;
}

}  // namespace

void sort_next_word_pages(RunState& run, const MergeLimits& limits) {
  RecordSorter<NextPage> sorter(run,
                                {std::string(kNextPagesFile), std::string(kNextPagesSortedFile)},
                                by_page_and_key, limits);
  {
    BinaryReader in(run.own_file(kNextPagesFile));
    NextPageRecord record;
    while (read_record(in, record))
      sorter.add({record.page, record.key, record.next_page});
  }
  BinaryWriter out(run.own_file(kNextPagesSortedFile));
  sorter.finish([&out](const NextPage& next, std::string_view /*text*/) {
    write_record(out, NextPageRecord{next.page, next.key, next.next_page});
  });
  out.close();
}

}  // namespace docbase
