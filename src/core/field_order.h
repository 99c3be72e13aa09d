#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace docbase {

// Numbers in the fields of the record files: the decimal digits right-aligned
// in a fixed width, padded with blanks (line 10, position 6, group number 5)
// or zeros (word id 8); a number too long for its width is written whole.
inline constexpr std::size_t kLineWidth = 10;
inline constexpr std::size_t kPositionWidth = 6;
inline constexpr std::size_t kGroupWidth = 5;
inline constexpr std::size_t kWordIdWidth = 8;

// The field of value: its digits right-aligned in width characters of fill.
void append_padded(std::string& out, std::uint64_t value, std::size_t width, char fill);

// 10 to the power of width: the first number too long for a field of width.
inline std::uint64_t first_too_long(std::size_t width) {
  constexpr std::uint64_t kPowersOfTen[] = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};
  return width < std::size(kPowersOfTen) ? kPowersOfTen[width] : UINT64_MAX;
}

// Whether the field of a comes before the field of b in byte order, as
// sorting the record files orders them: by value while both fit the width,
// as text when one of them is longer.
bool padded_text_less(std::uint64_t a, std::uint64_t b, std::size_t width, char fill);
inline bool padded_less(std::uint64_t a, std::uint64_t b, std::size_t width, char fill) {
  std::uint64_t limit = first_too_long(width);
  if (a < limit && b < limit) return a < b;
  return padded_text_less(a, b, width, fill);
}

// Whether value a comes before value b in the record files, where each value
// is followed by its closing double quote: byte order, except that a value
// that begins the other comes first only when the other goes on with a byte
// above the double quote.
bool quoted_less(std::string_view a, std::string_view b);

// "id" and the word id number in 8 digits.
void append_word_id(std::string& out, std::uint64_t id);
inline bool word_id_less(std::uint64_t a, std::uint64_t b) {
  return padded_less(a, b, kWordIdWidth, '0');
}

}  // namespace docbase
