#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// Finds the first occurrence of a pattern in a text that comes a piece at a
// time, however the text is cut into pieces: a line too long to be held.
class FirstMatch {
 public:
  // lowered: the text's ASCII letters count as lowered (the pattern is in
  // lower case then).
  FirstMatch(std::string_view pattern, bool lowered);

  // The next piece of the text; its first byte stands at 1-based position at.
  void take(std::string_view piece, std::uint64_t at);
  bool found() const { return position_ != 0; }
  // 1-based position of the first occurrence's first byte; 0 while none is found.
  std::uint64_t position() const { return position_; }
  // The byte before the first occurrence, lowered as the text is; 0 when it
  // begins the text.
  char byte_before() const { return byte_before_; }

 private:
  char folded(char c) const;
  void step(char c, std::uint64_t position);
  std::size_t candidate(std::string_view piece, std::size_t from) const;

  std::string pattern_;
  bool lowered_;
  std::vector<std::size_t> border_;  // of each prefix of the pattern: its longest proper border
  std::size_t matched_ = 0;          // bytes of the pattern matched up to here
  char before_start_ = 0;            // the byte before the bytes matched
  char last_ = 0;                    // the last byte taken
  std::uint64_t position_ = 0;
  char byte_before_ = 0;
};

}  // namespace docbase
