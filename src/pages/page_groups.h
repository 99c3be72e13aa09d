#pragma once
#include "core/run_state.h"

namespace docbase {

// Divides the pages that hold words into page groups of the input count, in
// page order (kPagesFile in, kGroupsFile out); sets the group count. The
// first page is not counted against the group size; a group fills up when
// its page count reaches it, and the next one is opened at once, so that a
// last group may stay empty. Without any word at all, one group holds an
// empty page name (page 0).
// Each group's pages are also listed in wrd_24_[G].txt, one name a line,
// which the wrd_24 folder keeps a copy of.
void form_page_groups(RunState& run);

// Keeps a copy of the wrd_24_[G].txt files in the folder wrd_24.
void copy_to_wrd_24_folder(RunState& run);

}  // namespace docbase
