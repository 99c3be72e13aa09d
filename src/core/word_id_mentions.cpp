/*
 * Collects the word ids written in a text: after each "id", the digits that follow are built into
 * a number one digit at a time, and each prefix long enough to be an id is kept once, in
 * first-seen order.
 */
#include "core/word_id_mentions.h"

#include <algorithm>

#include "core/field_order.h"

namespace docbase {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A linear search keeps the first-seen order that a set would lose.
void add_once(std::vector<std::uint64_t>& ids, std::uint64_t id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void word_ids_in(std::string_view text, std::vector<std::uint64_t>& ids) {
  ids.clear();
  // The longest digit run whose value still fits: no word id is larger.
  constexpr std::size_t kMostDigits = 19;
  // Stepping one past each match also finds an "id" that overlaps another.
  for (std::size_t at = text.find("id"); at != std::string_view::npos;
       at = text.find("id", at + 1)) {
    std::size_t digits = 0;
    while (at + 2 + digits < text.size() && is_digit(text[at + 2 + digits]))
      ++digits;
    if (digits < kWordIdWidth) continue;
    std::string_view run = text.substr(at + 2, std::min(digits, kMostDigits));
    std::uint64_t value = 0;
    // With a width of 8, a run 1234567890 adds 12345678, 123456789 and 1234567890, while a run
    // 0123456789 adds only 1234567, the value of 01234567.
    for (std::size_t length = 1; length <= run.size(); ++length) {
      value = value * 10 + static_cast<std::uint64_t>(run[length - 1] - '0');
      if (length == kWordIdWidth) add_once(ids, value);
      if (length > kWordIdWidth && run[0] != '0') add_once(ids, value);
    }
  }
}

}  // namespace docbase
