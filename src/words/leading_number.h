#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace docbase {

// The number a text begins with, read as a decimal floating-point number after
// leading blanks: sign, digits, decimal point and exponent ("e", "E", "d" or
// "D") as far as they go; 0 when no digits are found.
double leading_number(std::string_view text);

// The same for a text that comes a byte at a time and may run on for ever,
// in a fixed budget: of a longer number, the digits beyond the first 800
// significant ones only tell whether any of them is not 0, which is all the
// nearest double depends on. The same value as leading_number for any text.
class LeadingNumberReader {
 public:
  // False once the number has ended: the bytes after it change nothing.
  bool take(char c);
  double value() const;

 private:
  enum class State { kBlanks, kWhole, kFraction, kExponentMark, kExponentSign, kExponent, kDone };
  void mantissa_digit(char c, bool fraction);
  bool end() {
    state_ = State::kDone;
    return false;
  }

  State state_ = State::kBlanks;
  bool negative_ = false;
  bool has_digits_ = false;
  std::string significant_;              // the first significant digits
  bool more_significant_ = false;        // a digit beyond them that is not 0
  std::uint64_t whole_significant_ = 0;  // significant digits before the point
  std::uint64_t fraction_zeros_ = 0;     // zeros after the point before the first significant digit
  bool exponent_read_ = false;           // a mark and at least one digit
  bool exponent_negative_ = false;
  std::uint64_t exponent_ = 0;  // saturated far beyond any line's length
};

}  // namespace docbase
