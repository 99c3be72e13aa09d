#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_state.h"

namespace docbase {

// A page of the page list: where its source stands and its number (from 1).
struct ListedPage {
  std::filesystem::path source;
  std::uint64_t number = 0;
};

// The pages of the page list (kPageSourcesFile), in order.
std::vector<ListedPage> listed_pages(RunState& run);

// Hands every listed page, in order, to take; a pass over the pages, whose
// progress line shows what and the pages done of all. It names them pages:
// the advertising page is one of them, so there is one more than the
// "number of files" the user confirmed.
template <typename Take>
void for_each_listed_page(RunState& run, std::string_view what, Take take) {
  long long done = 0;
  for (const ListedPage& page : listed_pages(run)) {
    run.console.show_progress(what, done++, run.page_count, "pages");
    take(page);
  }
}

}  // namespace docbase
