#include "words/first_match.h"

#include <cstring>

#include "platform/bytes.h"

namespace docbase {

FirstMatch::FirstMatch(std::string_view pattern, bool lowered)
    : pattern_(pattern), lowered_(lowered), border_(pattern.size() + 1, 0) {
  for (std::size_t i = 2; i <= pattern_.size(); ++i) {
    std::size_t k = border_[i - 1];
    while (k > 0 && pattern_[k] != pattern_[i - 1])
      k = border_[k];
    border_[i] = pattern_[k] == pattern_[i - 1] ? k + 1 : 0;
  }
}

char FirstMatch::folded(char c) const {
  return lowered_ ? to_lower(c) : c;
}

// Where in piece, from index from on, the pattern could begin: a byte equal
// to its first byte (in either case when lowered).
std::size_t FirstMatch::candidate(std::string_view piece, std::size_t from) const {
  if (from >= piece.size()) return piece.size();
  char first = pattern_[0];
  const char* data = piece.data() + from;
  std::size_t size = piece.size() - from;
  const void* at = std::memchr(data, first, size);
  std::size_t found =
      at == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(at) - data);
  if (lowered_ && first >= 'a' && first <= 'z') {
    const void* upper = std::memchr(data, first - 32, found);
    if (upper != nullptr) found = static_cast<std::size_t>(static_cast<const char*>(upper) - data);
  }
  return from + found;
}

void FirstMatch::take(std::string_view piece, std::uint64_t at) {
  if (found() || pattern_.empty()) return;
  std::size_t i = 0;
  while (i < piece.size()) {
    if (matched_ == 0) {
      // Nothing begun: on to the next byte that could begin the pattern.
      std::size_t next = candidate(piece, i);
      if (next == piece.size()) {
        last_ = folded(piece.back());
        return;
      }
      if (next > i) last_ = folded(piece[next - 1]);
      i = next;
    }
    step(piece[i], at + i);
    last_ = folded(piece[i]);
    ++i;
    if (found()) return;
  }
}

void FirstMatch::step(char c, std::uint64_t position) {
  c = folded(c);
  while (matched_ > 0 && pattern_[matched_] != c) {
    // The match goes on from its longest border: it begins further on, after
    // bytes of the pattern itself.
    std::size_t shift = matched_ - border_[matched_];
    before_start_ = pattern_[shift - 1];
    matched_ = border_[matched_];
  }
  if (pattern_[matched_] != c) return;
  if (matched_ == 0) before_start_ = last_;
  if (++matched_ < pattern_.size()) return;
  position_ = position + 1 - pattern_.size();
  byte_before_ = before_start_;
}

}  // namespace docbase
