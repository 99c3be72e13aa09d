/*
 * Writes each group's search page from the indexed words of its annotated pages. Pages must be
 * taken in page-list order, because the words reader and the group number only move forward.
 * open_group closes the current search page and opens every group up to the one asked for, so a
 * group without pages still gets a page.
 */
#include "app/group_search.h"

namespace docbase {

GroupSearch::GroupSearch(RunState& run, const GroupPages& pages)
    : run_(run), pages_(pages), words_(run.own_file(kWordsFile)) {}

void GroupSearch::search_page(std::uint64_t number) {
  std::uint64_t group = pages_.group_of(number);
  if (group != 0) open_group(static_cast<long long>(group));
  if (pages_.annotated(number)) {
    std::string_view name = pages_.names[number];
    for (std::uint64_t line = words_.next_line(); line != 0; line = words_.next_line()) {
      words_.word(word_);
      search_->take({name, line, pages_.text(word_), pages_.ids.id(word_.key), word_.occurrence});
    }
  }
  // Called for every page, annotated or not, so the words reader stays on page boundaries.
  words_.end_page();
}

void GroupSearch::finish() {
  while (group_ < run_.group_count)
    open_group(group_ + 1);
  if (search_) search_->close();
}

void GroupSearch::open_group(long long group) {
  while (group_ < group) {
    if (search_) search_->close();
    ++group_;
    search_ = std::make_unique<SearchPage>(run_, group_, random_);
  }
}

}  // namespace docbase
