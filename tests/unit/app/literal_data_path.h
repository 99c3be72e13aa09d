#pragma once
#include <array>
#include <string>
#include <vector>

namespace docbase {

// A record of a record file: its values.
template <std::size_t kFields>
using Fields = std::array<std::string, kFields>;

// What the word lists of a run are, made the literal way: every occurrence
// written as a record line, sorted as whole lines, numbered and grouped by
// reading those lines back, one pass after another. The direct transcription
// that the run's near-linear data path must agree with.
struct LiteralDataPath {
  // The prepared pages, in page order (page 1 first): their lines.
  explicit LiteralDataPath(const std::vector<std::vector<std::string>>& prepared_pages,
                           long long input_count);

  long long group_count = 0;
  std::vector<std::string> grouped_pages;  // sorted: the contents page's list
  // Per group: page, line, position, word, word id, occurrence number, next
  // word page, in the order of the sort tool (the annotated pages' order).
  std::vector<std::vector<Fields<7>>> annotated;
  // Per group: page, line, position, word, word id, occurrence number, in the
  // order of the sort tool (the search page's order).
  std::vector<std::vector<Fields<6>>> searched;
  // Per group: word id, page, line, position, word, word id, occurrence
  // number, in the order of the sort tool (the word index page's order).
  std::vector<std::vector<Fields<7>>> indexed;
  // Every group's lines of occurrences (page, line, position, word, word id,
  // occurrence number), which the all-words index counts word ids in.
  std::vector<std::vector<std::string>> group_lines;
  // word id, group number, page, line, position, word, occurrence number,
  // sorted (the all-words index's order).
  std::vector<Fields<7>> all_words;
  // The last occurrence of a word id on a page, as the word's lines in
  // occurrence order give it.
  long long last_on_page(const std::string& word_id, const std::string& page) const;

 private:
  std::vector<std::string> numbered_;  // page, line, position, word, word id: in key order
};

// The text of a record line.
std::string record_line(const std::vector<std::string>& values);

}  // namespace docbase
