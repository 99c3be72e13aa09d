#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_order.h"
#include "platform/binary_file.h"
#include "words/key_table.h"

namespace docbase {

// The words of a line too long to be held, numbered as LineNumbering numbers
// the words of a whole line, in two passes that hold no list of them.
// While the line is cut, each word is counted by its spelling and kept in a
// work file of its position's number of digits. Then the words come back in
// document order: by their positions' fields, in which a position too long
// for the width sorts as text, so that the longer positions come interleaved
// with the shorter ones, one ordered run per number of digits. Each comes
// with its rank among the occurrences of its key in the line, by spelling,
// then position. Memory: the distinct spellings of the line.
class LongLineWords {
 public:
  // work_file: the path of the work file for the positions of a number of
  // digits beyond the width (0: those that fit it).
  using WorkFile = std::function<std::filesystem::path(std::size_t longer_by)>;
  explicit LongLineWords(WorkFile work_file, std::size_t position_width = kPositionWidth);
  ~LongLineWords();
  LongLineWords(const LongLineWords&) = delete;
  LongLineWords& operator=(const LongLineWords&) = delete;

  // A word of the line, in the order of the cut (ascending position). One
  // whose key holds "&nbsp;" is layout, and left out.
  void add(std::uint64_t position, std::string_view word);
  // After the last word: take(position, word, rank) for every word kept, in
  // document order; rank counts from 0.
  void take_all(const std::function<void(std::uint64_t, std::string_view, std::uint64_t)>& take);
  // The work files used so far, for their removal.
  std::size_t work_files() const { return work_files_; }

 private:
  struct Spelling {
    std::uint64_t count = 0;
    std::uint64_t rank = 0;  // of its next occurrence
  };
  std::size_t longer_by(std::uint64_t position) const;
  void rank_spellings();

  WorkFile work_file_;
  std::size_t width_;
  std::string key_;
  KeyTable spellings_;            // each numbered as it first came
  std::vector<Spelling> counts_;  // by spelling number
  std::size_t work_files_ = 0;
  std::vector<std::unique_ptr<BinaryWriter>> writers_;  // by longer_by; null when none came
};

}  // namespace docbase
