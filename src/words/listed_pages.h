#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/run_state.h"

namespace docbase {

// A page of the page list (dir_01.txt): where its source stands and its
// number (its place among the lines that name a page, from 1).
struct ListedPage {
  std::filesystem::path source;
  std::uint64_t number = 0;
};

// Writes where the source of every page of the page list (dir_01.txt)
// stands, in page order, into kPageSourcesFile. The list is lower-cased while
// the files of htm_in keep their spelling: the sorted listing dir_03.txt,
// read in step, gives each page its name as it is on disk, so that no page
// has to be looked up by a scan of the folder.
void write_page_sources(RunState& run);

// The pages of kPageSourcesFile, in order.
std::vector<ListedPage> listed_pages(RunState& run);

}  // namespace docbase
