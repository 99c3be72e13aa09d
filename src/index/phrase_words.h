#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/binary_file.h"
#include "platform/positioned_reader.h"
#include "platform/record_file.h"
#include "platform/working_folder.h"

namespace docbase {

// The words of a search page's text line, each with blanks removed at both
// ends and followed by one blank, which its search phrase is made of. Held
// up to held_bytes; beyond that they go on in a work file, from which a
// random phrase reads back only the words it draws.
class PhraseWords {
 public:
  static constexpr std::size_t kHeldBytes = std::size_t{1} << 20;
  PhraseWords(WorkingFolder& folder, std::filesystem::path work_file,
              std::size_t held_bytes = kHeldBytes);
  ~PhraseWords();
  PhraseWords(const PhraseWords&) = delete;
  PhraseWords& operator=(const PhraseWords&) = delete;

  void add(std::string_view word);
  std::uint64_t size() const { return size_; }
  // All of them, one after another.
  void write_to(LineWriter& out);
  // The slot of a draw (index/search_phrase.h): the first blank at or after
  // 0-based index from, when it stands before end, and the word after it
  // with that blank in front; empty otherwise.
  std::string slot(std::uint64_t from, std::uint64_t end);
  // The next line's words begin.
  void clear();

 private:
  void spill();
  // The last of them into the work file, which is then read.
  void finish_spill();
  // From the work file: the first blank at or after index from (npos: none).
  std::uint64_t blank_in_file(std::uint64_t from);

  WorkingFolder& folder_;
  std::filesystem::path work_file_;
  std::size_t held_bytes_;
  std::string held_;
  std::uint64_t size_ = 0;
  bool spilled_ = false;
  std::optional<BinaryWriter> spill_;
  std::optional<PositionedReader> reader_;  // of the spilled words, once written whole
  std::string piece_;
};

}  // namespace docbase
