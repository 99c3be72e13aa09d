#pragma once
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// A random source or prepared line made of the pieces the line rules look
// at: tags, quotes, blanks and tabs, links with their numbers, "look_at:",
// script, style, body, table and preformatted marks in any case, and now and
// then a long run of one byte.
std::string random_line(std::mt19937& random, std::size_t most_pieces = 16);

// A random line of words: spellings of a few keys, quoted words, marked
// blanks, one- and two-byte words, with a tag or a link now and then.
std::string random_words(std::mt19937& random, std::size_t most_words);

// The ways a test cuts a line into pieces: whole, at each single boundary,
// into single bytes, and at a few random boundaries.
std::vector<std::vector<std::string_view>> cuttings(std::string_view line, std::mt19937& random);

}  // namespace docbase
