#pragma once
#include <string>

#include "core/run_state.h"

namespace docbase {

// Lower-cases every word into its key word and sorts the occurrences by key
// word: wrd_01.txt in, wrd_01_01.txt and wrd_01_02.txt out.
void sort_key_words(RunState& run);

// Gives every key word its word id and every occurrence its occurrence number:
// wrd_01_02.txt in, wrd_03.txt, wrd_07.txt and wrd_08.txt out (and the files
// between).
void number_words(RunState& run);

// 100000000 minus the occurrence number, in 8 digits, so that ascending keys
// list descending numbers; the number itself from 100000000 on.
std::string reverse_count_key(const std::string& occurrence_number);

}  // namespace docbase
