#pragma once
#include <string>
#include <string_view>

namespace docbase {

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits. Kept here
// so that recorded results need no library beyond the standard one.
std::string sha256_hex(std::string_view bytes);

}  // namespace docbase
