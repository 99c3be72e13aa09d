/*
 * Reads the number at the front of a text, in two ways. leading_number finds the longest prefix of
 * blanks, sign, digits, point, fraction and an e, E, d or D exponent in a whole string, then hands
 * that prefix to strtod. LeadingNumberReader takes the same form one byte at a time through its
 * states, keeping at most 800 significant digits and a capped exponent, so a number of any length
 * can be read without holding it. value then builds a 0.DIGITS e N string for strtod. A prefix
 * without digits reads as 0.
 */
#include "words/leading_number.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace docbase {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at]))
    ++at;
  return at;
}

// Where the exponent part starting at `at` ends; `at` itself when there is none.
std::size_t exponent_end(std::string_view text, std::size_t at) {
  if (at >= text.size()) return at;
  char mark = text[at];
  if (mark != 'e' && mark != 'E' && mark != 'd' && mark != 'D') return at;
  std::size_t digits = at + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  std::size_t end = skip_digits(text, digits);
  // A mark without digits is not part of the number: in "2e+x" the number ends before the e.
  return end > digits ? end : at;
}

}  // namespace

double leading_number(std::string_view text) {
  std::size_t start = 0;
  // Only spaces are skipped, not tabs.
  while (start < text.size() && text[start] == ' ')
    ++start;
  std::size_t at = start;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t mantissa = at;
  at = skip_digits(text, at);
  bool whole_digits = at > mantissa;
  if (at < text.size() && text[at] == '.') {
    std::size_t fraction = skip_digits(text, at + 1);
    // The point joins the number only beside a digit: "5." and ".5" take it, "." alone does not.
    if (whole_digits || fraction > at + 1) at = fraction;
  }
  // Text such as "-." or "abc" gives 0.
  if (!whole_digits && at == mantissa) return 0;
  at = exponent_end(text, at);
  // The program never changes the C locale, so strtod reads "." as the
  // decimal point; it knows no "d" exponent, so that becomes "e".
  std::string number(text.substr(start, at - start));
  // " 12.5D3x" gives the prefix "12.5D3", read as 12.5e3, which is 12500.
  for (char& c : number)
    if (c == 'd' || c == 'D') c = 'e';
  return std::strtod(number.c_str(), nullptr);
}

namespace {

constexpr std::size_t kSignificantKept = 800;
// 1e17 times 10 plus a digit still fits in 64 bits, so the exponent cannot overflow.
constexpr std::uint64_t kExponentCap = 100000000000000000ULL;  // 1e17

bool is_exponent_mark(char c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

}  // namespace

bool LeadingNumberReader::take(char c) {
  switch (state_) {
    case State::kBlanks:
      if (c == ' ') return true;
      state_ = State::kWhole;
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        return true;
      }
      // The first byte after the blanks and the sign is taken again in the whole-number state.
      return take(c);
    case State::kWhole:
      if (is_digit(c)) {
        mantissa_digit(c, false);
        return true;
      }
      if (c == '.') {
        state_ = State::kFraction;
        return true;
      }
      // A byte other than a digit or a point goes on to the exponent check, so "12e3" reaches the
      // mark straight from the whole digits.
      [[fallthrough]];
    case State::kFraction:
      if (is_digit(c)) {
        mantissa_digit(c, true);
        return true;
      }
      // Digits must come first: "e5" is no number.
      if (has_digits_ && is_exponent_mark(c)) {
        state_ = State::kExponentMark;
        return true;
      }
      return end();
    case State::kExponentMark:
      if (c == '+' || c == '-') {
        exponent_negative_ = c == '-';
        state_ = State::kExponentSign;
        return true;
      }
      // A mark followed by a digit, as in "1e5", takes that digit at once.
      [[fallthrough]];
    case State::kExponentSign:
    case State::kExponent:
      // With "1e+" followed by "x" no exponent digit was read, so value ignores the exponent and
      // gives 1, as leading_number does.
      if (!is_digit(c)) return end();
      state_ = State::kExponent;
      exponent_read_ = true;
      exponent_ = std::min(kExponentCap, exponent_ * 10 + static_cast<std::uint64_t>(c - '0'));
      return true;
    case State::kDone:
      return false;
  }
  return false;
}

void LeadingNumberReader::mantissa_digit(char c, bool fraction) {
  has_digits_ = true;
  // Leading zeros are not kept; in the fraction they are counted, so "0.005" keeps "5" with 2
  // zeros.
  if (significant_.empty() && c == '0') {
    if (fraction && whole_significant_ == 0) ++fraction_zeros_;
    return;
  }
  if (!fraction) ++whole_significant_;
  if (significant_.size() < kSignificantKept) {
    significant_.push_back(c);
  } else if (c != '0') {
    // Digits past the limit are not stored, but whole_significant_ still counts them, so the scale
    // stays right; a dropped nonzero digit makes value append a 1 so that rounding sees more than
    // the kept digits.
    more_significant_ = true;
  }
}

double LeadingNumberReader::value() const {
  // Without a significant digit the value is zero, signed as read.
  if (significant_.empty()) return negative_ ? -0.0 : 0.0;
  // 0.DIGITS times ten to the power of where the point stands after the
  // first significant digit, moved by the exponent when one was read whole.
  auto point = static_cast<long long>(whole_significant_ > 0 ? whole_significant_ : 0) -
               static_cast<long long>(whole_significant_ > 0 ? 0 : fraction_zeros_);
  long long exponent = 0;
  // The exponent counts only when one of its digits was read.
  if (exponent_read_) {
    exponent = static_cast<long long>(exponent_);
    if (exponent_negative_) exponent = -exponent;
  }
  std::string number = negative_ ? "-0." : "0.";
  number += significant_;
  if (more_significant_) number += '1';
  number += 'e';
  number += std::to_string(point + exponent);
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace docbase
