/*
 * Pads page numbers with zeros to a width chosen by the page count.
 */
#include "core/page_numbers.h"

#include "platform/bytes.h"

namespace docbase {

std::string page_padding(long long n) {
  constexpr long long kLowestCountOfLength[] = {2, 11, 101, 1001, 10001, 100001, 1000001};
  std::size_t zeros = 0;
  for (long long lowest : kLowestCountOfLength) {
    // The first threshold gives two zeros and each later one adds one: n = 150 passes 2, 11 and
    // 101, giving 4.
    if (n >= lowest) zeros = zeros == 0 ? 2 : zeros + 1;
  }
  return std::string(zeros, '0');
}

std::string padded_page_number(long long n, long long k) {
  // Only the padding's length is used, as the width for k.
  return pad_number(k, page_padding(n).size(), '0');
}

}  // namespace docbase
