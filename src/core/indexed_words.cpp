/*
 * Reads back the records of IndexedWordsWriter: line headers, then one word per call, skipping to
 * the next page on request.
 */
#include "core/indexed_words.h"

namespace docbase {

std::uint64_t IndexedWordsReader::next_line() {
  while (left_ == 0 && !at_page_end_) {
    line_ = in_.number();
    // A zero line is the page's end record; a line whose count is zero is passed over by the loop.
    if (line_ == 0) {
      at_page_end_ = true;
      break;
    }
    left_ = in_.number();
  }
  return left_ == 0 ? 0 : line_;
}

void IndexedWordsReader::word(IndexedWord& word) {
  --left_;
  std::uint64_t position = in_.number();
  // The low bit tells whether a spelling follows: position 5 with a spelling was stored as 11.
  word.position = position >> 1;
  word.key = static_cast<std::uint32_t>(in_.number());
  word.occurrence = in_.number();
  word.spelling.clear();
  if ((position & 1U) != 0) in_.bytes(word.spelling);
}

void IndexedWordsReader::end_page() {
  IndexedWord skipped;
  while (next_line() != 0)
    word(skipped);
  // Cleared so that the next call to next_line reads the following page.
  at_page_end_ = false;
}

}  // namespace docbase
