#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// The key of a word: the word lowered into key; false for a word that holds
// a marked blank, which is layout, not a word.
bool key_of_word(std::string_view word, std::string& key);

// The key words of a run, each numbered (its key) in the order it was first
// added. Memory grows with the number of distinct key words, about 20 bytes
// and the word's own bytes each.
class KeyTable {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  KeyTable();
  // The key of word, added when it is new.
  std::uint32_t add(std::string_view key);
  // The key of word, or kAbsent.
  std::uint32_t find(std::string_view key) const;
  std::string_view key(std::uint32_t number) const {
    return std::string_view(bytes_).substr(ends_[number], ends_[number + 1] - ends_[number]);
  }
  std::uint32_t size() const { return static_cast<std::uint32_t>(ends_.size() - 1); }

 private:
  std::size_t slot_of(std::string_view key, std::uint64_t hash) const;
  void grow();

  std::string bytes_;                  // every key's bytes, one after another
  std::vector<std::uint64_t> ends_;    // key k is bytes_[ends_[k], ends_[k + 1])
  std::vector<std::uint32_t> hashes_;  // of each key, so that growing needs no rehash of bytes
  std::vector<std::uint32_t> slots_;   // key + 1, or 0 for a free slot
};

}  // namespace docbase
