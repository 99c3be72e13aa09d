#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace docbase {

// The word ids whose text stands somewhere in text, each once, in the order
// they first appear: "id" followed by eight digits (leading zeros and all),
// or by nine digits or more that do not begin with a zero, as the ids of the
// hundred-millionth record on are written. A count of the lines that hold a
// word id counts the lines whose words hold it too.
void word_ids_in(std::string_view text, std::vector<std::uint64_t>& ids);

}  // namespace docbase
