#pragma once
#include <cstddef>

#include "core/run_state.h"
#include "words/long_line_cut.h"

namespace docbase {

// Enough for the counting to run well behind the cutting without a wait.
inline constexpr std::size_t kCutStretchBytes = std::size_t{1} << 18;

// The sizes the extraction works in; tests make them small.
struct ExtractionSizes {
  // Of the cut words handed from the cutting to the numbering and the counting at once.
  std::size_t stretch_bytes = kCutStretchBytes;
  // Of the longest line held whole; a longer one is read in pieces of piece_bytes.
  std::size_t long_line_bytes = kLongLineBytes;
  std::size_t piece_bytes = kLinePieceBytes;
};

// Reads every page of the page list as the index sees it and counts its
// words: every key word with its occurrences (kKeysFile), every page
// (kPagesFile), every (page, key) pair (kPairsFile), the next page of a key
// (kNextPagesFile) and the words that hold a word id (kMentionsFile), and
// what the group pass writes the pages from (kLinesFile, kWordsFile); sets
// the number of occurrences the index lists. With more than one thread the
// lines are cut on this thread, their words numbered on another and counted
// on a third, handed over in stretches; the files are the same.
void extract_words(RunState& run, const ExtractionSizes& sizes = {});

}  // namespace docbase
