#pragma once
#include <cstdint>
#include <memory>

#include "app/group_pages.h"
#include "core/indexed_words.h"
#include "core/run_state.h"
#include "core/work_files.h"
#include "index/search_page.h"
#include "platform/binary_file.h"
#include "platform/random.h"

namespace docbase {

// One half of the group pass: the search page of every group, written from
// the words of the group's pages in page order (its state and the random
// source run on from page to page).
class GroupSearch {
 public:
  GroupSearch(RunState& run, const GroupPages& pages);
  // The next page of the page list, number being its number.
  void search_page(std::uint64_t number);
  // The search pages of the groups no page came for, and the last one's end.
  void finish();

 private:
  void open_group(long long group);

  RunState& run_;
  const GroupPages& pages_;
  IndexedWordsReader words_;
  IndexedWord word_;
  RandomSource random_;
  long long group_ = 0;
  std::unique_ptr<SearchPage> search_;
};

}  // namespace docbase
