#pragma once
#include <string>

namespace docbase {

// The zeros that page numbers are padded with, chosen from the page count n.
std::string page_padding(long long n);
// Page number k padded by the padding of page count n.
std::string padded_page_number(long long n, long long k);

}  // namespace docbase
