#include "core/field_order.h"

#include <algorithm>
#include <charconv>

namespace docbase {
namespace {

std::uint64_t power_of_ten(std::size_t exponent) {
  std::uint64_t value = 1;
  for (std::size_t i = 0; i < exponent && value <= UINT64_MAX / 10; ++i)
    value *= 10;
  return value;
}

}  // namespace

void append_padded(std::string& out, std::uint64_t value, std::size_t width, char fill) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, fill);
  out.append(digits, length);
}

bool padded_less(std::uint64_t a, std::uint64_t b, std::size_t width, char fill) {
  std::uint64_t limit = power_of_ten(width);
  if (a < limit && b < limit) return a < b;
  std::string first;
  std::string second;
  append_padded(first, a, width, fill);
  append_padded(second, b, width, fill);
  return first < second;
}

bool quoted_less(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  constexpr unsigned char kQuote = '"';
  if (a.size() < b.size()) return kQuote < static_cast<unsigned char>(b[common]);
  if (b.size() < a.size()) return static_cast<unsigned char>(a[common]) < kQuote;
  return false;
}

void append_word_id(std::string& out, std::uint64_t id) {
  out.append("id");
  append_padded(out, id, kWordIdWidth, '0');
}

}  // namespace docbase
