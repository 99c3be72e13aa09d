#pragma once
#include "core/run_state.h"

namespace docbase {

// The page list: the advertising page is page 1, the pages of htm_in follow
// in listing order, each under its name lower-cased. Writes where the source
// of every page stands into kPageSourcesFile and sets the page count. Each
// page is prepared and cut into words as it is read, by the word extraction
// and again by the group pass, so that no prepared copy of it is written.
void list_pages(RunState& run);

}  // namespace docbase
