/*
 * Builds the search phrase of a long line from 28 random draws over the first length_mark bytes of
 * its phrase words, whether those words are held in a string or in a PhraseWords. Both overloads
 * reject a blank at or past length_mark, so they give the same slots for the same words.
 */
#include "index/search_phrase.h"

#include <array>
#include <cmath>

namespace docbase {
namespace {

constexpr std::size_t kPhraseSlots = 28;

// The phrase of 28 draws: each a 1-based position p, then the blank at or
// after it and the word that follows that blank (slot_at(p - 1)).
template <typename SlotAt>
std::string drawn_phrase(std::uint64_t length_mark, RandomSource& random, SlotAt slot_at) {
  std::array<std::string, kPhraseSlots> slots;
  for (auto& slot : slots) {
    // p is floor(r * length_mark), raised to 1 when it comes out lower. With length_mark 50 and r
    // 0.5, p is 25 and the slot is read from index 24.
    double scaled = std::floor(random.next() * static_cast<double>(length_mark));
    std::uint64_t p = scaled < 1.0 ? 1 : static_cast<std::uint64_t>(scaled);
    slot = slot_at(p - 1);
  }
  // A later slot equal to an earlier one is emptied, so only the first draw of each word keeps its
  // place. Empty slots also compare equal, and they simply stay empty.
  for (std::size_t i = 0; i + 1 < kPhraseSlots; ++i) {
    for (std::size_t j = i + 1; j < kPhraseSlots; ++j) {
      if (slots[j] == slots[i]) slots[j].clear();
    }
  }
  std::string phrase;
  // Slots join in draw order. Each nonempty slot starts with its blank, so the words come out
  // separated and the phrase begins with a blank.
  for (const auto& slot : slots)
    phrase += slot;
  return phrase;
}

}  // namespace

std::string random_phrase(std::string_view phrase_words, std::size_t length_mark,
                          RandomSource& random) {
  return drawn_phrase(length_mark, random, [&](std::uint64_t from) -> std::string {
    std::size_t blank = phrase_words.find(' ', static_cast<std::size_t>(from));
    // blank + 1 > length_mark means blank >= length_mark, the same bound that PhraseWords::slot
    // puts on end.
    if (blank == std::string_view::npos || blank + 1 > length_mark) return {};
    std::size_t next_blank = phrase_words.find(' ', blank + 1);
    if (next_blank == std::string_view::npos) return {};
    return std::string(phrase_words.substr(blank, next_blank - blank));
  });
}

std::string random_phrase(PhraseWords& phrase_words, std::uint64_t length_mark,
                          RandomSource& random) {
  return drawn_phrase(length_mark, random,
                      [&](std::uint64_t from) { return phrase_words.slot(from, length_mark); });
}

}  // namespace docbase
