#include "pages/next_word_pages.h"

#include <vector>

#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

// A next page held under the page it is the next page of.
struct HeldNext {
  std::uint32_t key;
  std::uint32_t next_page;
};

// The records of every page, counted by a first read of the file.
std::vector<std::size_t> records_per_page(RunState& run) {
  std::vector<std::size_t> records;
  BinaryReader in(run.own_file(kNextPagesFile));
  NextPageRecord record;
  while (read_record(in, record)) {
    if (record.page >= records.size()) records.resize(record.page + 1, 0);
    ++records[record.page];
  }
  return records;
}

}  // namespace

void sort_next_word_pages(RunState& run, std::size_t memory) {
  std::vector<std::size_t> records = records_per_page(run);
  BinaryWriter out(run.own_file(kNextPagesSortedFile));
  std::vector<HeldNext> held;
  std::vector<std::size_t> cursor;
  for (std::size_t first = 0; first < records.size();) {
    // As many pages as the memory holds, one at least.
    std::size_t end = first;
    std::size_t count = 0;
    do {
      count += records[end++];
    } while (end < records.size() && (count + records[end]) * sizeof(HeldNext) <= memory);
    held.resize(count);
    cursor.assign(end - first + 1, 0);
    for (std::size_t page = first; page < end; ++page)
      cursor[page - first + 1] = cursor[page - first] + records[page];
    BinaryReader in(run.own_file(kNextPagesFile));
    NextPageRecord record;
    while (read_record(in, record)) {
      if (record.page < first || record.page >= end) continue;
      held[cursor[record.page - first]++] = {static_cast<std::uint32_t>(record.key),
                                             static_cast<std::uint32_t>(record.next_page)};
    }
    std::size_t at = 0;
    for (std::size_t page = first; page < end; ++page) {
      for (; at < cursor[page - first]; ++at)
        write_record(out, NextPageRecord{page, held[at].key, held[at].next_page});
    }
    first = end;
  }
  out.close();
}

}  // namespace docbase
