#pragma once
#include "core/run_state.h"

namespace docbase {

// Divides the pages that hold words into page groups of the input count, in
// page order (kPagesFile in, kGroupsFile out); sets the group count. The
// first page is not counted against the group size; a group fills up when
// its page count reaches it, and the next one is opened at once, so that a
// last group may stay empty. Without any word at all, one group holds an
// empty page name (page 0).
void form_page_groups(RunState& run);

}  // namespace docbase
