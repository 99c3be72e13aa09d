#include "core/field_order.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace docbase {

void append_padded(std::string& out, std::uint64_t value, std::size_t width, char fill) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, fill);
  out.append(digits, length);
}

namespace {

// The field of value in buf (at least width + 20 bytes), without a string.
std::string_view padded_field(char* buf, std::uint64_t value, std::size_t width, char fill) {
  char digits[24];
  auto length =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  std::size_t padding = length < width ? width - length : 0;
  std::fill_n(buf, padding, fill);
  std::copy_n(digits, length, buf + padding);
  return {buf, padding + length};
}

}  // namespace

bool padded_text_less(std::uint64_t a, std::uint64_t b, std::size_t width, char fill) {
  // Fields are short: a width beyond this is never asked for.
  constexpr std::size_t kWidest = 32;
  char first[kWidest + 24];
  char second[kWidest + 24];
  std::size_t field = std::min(width, kWidest);
  return padded_field(first, a, field, fill) < padded_field(second, b, field, fill);
}

bool quoted_less(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  if (common > 0) {
    if (int order = std::memcmp(a.data(), b.data(), common); order != 0) return order < 0;
  }
  constexpr unsigned char kQuote = '"';
  if (a.size() < b.size()) return kQuote < static_cast<unsigned char>(b[common]);
  if (b.size() < a.size()) return static_cast<unsigned char>(a[common]) < kQuote;
  return false;
}

void append_word_id(std::string& out, std::uint64_t id) {
  if (id >= first_too_long(kWordIdWidth)) {
    out.append("id");
    append_padded(out, id, kWordIdWidth, '0');
    return;
  }
  // The common case, written digit by digit from the right without a call.
  char text[2 + kWordIdWidth] = {'i', 'd'};
  for (std::size_t at = sizeof text; at > 2; id /= 10)
    text[--at] = static_cast<char>('0' + id % 10);
  out.append(text, sizeof text);
}

}  // namespace docbase
