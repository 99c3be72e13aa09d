#pragma once
#include "core/run_state.h"

namespace docbase {

// Gives every key word its word id: the place of its first occurrence among
// all occurrences in key word order (kKeysFile in, kWordIdsFile out).
void number_key_words(RunState& run);

}  // namespace docbase
