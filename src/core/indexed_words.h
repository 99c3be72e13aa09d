#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/binary_file.h"

namespace docbase {

// An indexed word as kWordsFile keeps it.
struct IndexedWord {
  std::uint64_t position = 0;  // 1-based, of its first byte in its prepared line
  std::uint32_t key = 0;
  std::uint64_t occurrence = 0;
  // Its spelling; empty when it is the key word itself, which most are.
  std::string spelling;
};

// kWordsFile: the indexed words of every page, in page order, as the word
// extraction numbered them: for every line that holds any, its line number
// and its words in document order; a long line's words in several records
// of the same line number, one after another; every page ends with an end
// record.
class IndexedWordsWriter {
 public:
  explicit IndexedWordsWriter(const std::filesystem::path& path) : out_(path) {}
  // The next count words are of line.
  void start_words(std::uint64_t line, std::size_t count) {
    out_.number(line);
    out_.number(count);
  }
  // spelling: empty when it is the key word itself.
  void word(std::uint64_t position, std::uint32_t key, std::uint64_t occurrence,
            std::string_view spelling) {
    out_.number((position << 1) | (spelling.empty() ? 0U : 1U));
    out_.number(key);
    out_.number(occurrence);
    if (!spelling.empty()) out_.bytes(spelling);
  }
  void end_page() { out_.number(0); }
  void close() { out_.close(); }

 private:
  BinaryWriter out_;
};

class IndexedWordsReader {
 public:
  explicit IndexedWordsReader(const std::filesystem::path& path) : in_(path) {}
  // The line of the page's next word; 0 when the page has none left. Reads
  // nothing of the words themselves, so that it may be asked again.
  std::uint64_t next_line();
  // The next word; next_line() must not be 0.
  void word(IndexedWord& word);
  // Passes over what is left of the page's words and its end.
  void end_page();

 private:
  BinaryReader in_;
  std::uint64_t line_ = 0;
  std::uint64_t left_ = 0;  // words of line_ not yet read
  bool at_page_end_ = false;
};

}  // namespace docbase
