#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// What the walk of the group pass hands to its page writer: a stretch of
// pages, each begun by a page entry, then its prepared lines, each with the
// indexed words it holds in document order. The bytes of lines and words lie
// in one buffer, so that a stretch costs no allocation once its buffers have
// grown; the walk fills one while the writer writes another.
struct WalkedLines {
  struct Page {
    std::uint64_t number = 0;
    std::uint64_t group = 0;  // 0: the page holds no words and is written as prepared
    std::uint64_t last_word_line = 0;
  };
  struct Word {
    std::size_t position = 0;  // 1-based, in its line
    std::size_t at = 0;        // its bytes in bytes
    std::size_t size = 0;
    std::uint32_t key = 0;
    std::uint64_t occurrence = 0;
  };
  struct Entry {
    bool starts_page = false;
    Page page;           // when it starts a page
    std::size_t at = 0;  // a line: its bytes in bytes
    std::size_t size = 0;
    std::size_t first_word = 0;  // and its words in words
    std::size_t word_count = 0;
  };

  // Enough for the writer to run well behind the walk without a wait.
  static constexpr std::size_t kFullAt = std::size_t{1} << 18;

  std::string bytes;
  std::vector<Entry> entries;
  std::vector<Word> words;

  void clear() {
    bytes.clear();
    entries.clear();
    words.clear();
  }
  std::string_view text(std::size_t at, std::size_t size) const {
    return std::string_view(bytes).substr(at, size);
  }
};

}  // namespace docbase
