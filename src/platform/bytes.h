#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace docbase {

// Byte-string helpers. Blanks are the character 32 only; case changes touch
// the ASCII letters only.

inline char to_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// The bytes of text with their ASCII letters lowered, into out (text.size() bytes).
inline void lower_into(std::string_view text, char* out) {
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = to_lower(text[i]);
}

inline std::string to_lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    c = to_lower(c);
  return lowered;
}

inline std::string_view trim_trailing_blanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ')
    --end;
  return text.substr(0, end);
}

inline std::string_view trim_blanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ')
    ++start;
  return trim_trailing_blanks(text.substr(start));
}

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The first position at or after from where text holds part (in lower case)
// once the ASCII letters of text are lowered, npos when there is none; no
// lowered copy of text is made. Candidates are found with memchr.
inline std::size_t find_lowered(std::string_view text, std::string_view part,
                                std::size_t from = 0) {
  if (part.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (text.size() < part.size()) return std::string_view::npos;
  const char* data = text.data();
  const std::size_t last = text.size() - part.size();  // the last possible start
  const char lower = part[0];
  const char upper = (lower >= 'a' && lower <= 'z') ? static_cast<char>(lower - 32) : lower;
  auto next = [&](char c, std::size_t at) {
    if (at > last) return std::string_view::npos;
    const void* found = std::memchr(data + at, c, last - at + 1);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data)
                 : std::string_view::npos;
  };
  std::size_t at_lower = next(lower, from);
  std::size_t at_upper = upper == lower ? std::string_view::npos : next(upper, from);
  while (at_lower != std::string_view::npos || at_upper != std::string_view::npos) {
    std::size_t at = at_lower < at_upper ? at_lower : at_upper;
    std::size_t i = 1;
    while (i < part.size() && to_lower(data[at + i]) == part[i])
      ++i;
    if (i == part.size()) return at;
    if (at == at_lower) at_lower = next(lower, at + 1);
    if (at == at_upper) at_upper = next(upper, at + 1);
  }
  return std::string_view::npos;
}

inline bool contains_lowered(std::string_view text, std::string_view part) {
  return find_lowered(text, part) != std::string_view::npos;
}

// The decimal digits of value, right-aligned in width characters of fill;
// a longer number is written whole.
inline std::string pad_left(std::string_view digits, std::size_t width, char fill) {
  if (digits.size() >= width) return std::string(digits);
  return std::string(width - digits.size(), fill) + std::string(digits);
}

inline std::string pad_number(long long value, std::size_t width, char fill) {
  return pad_left(std::to_string(value), width, fill);
}

// A number printed after a text: one leading blank for non-negative values.
inline std::string number_text(long long value) {
  return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

}  // namespace docbase
