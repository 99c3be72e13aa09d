/*
 * Rebuilds a run's word lists the literal way, for tests to compare against. Each word occurrence
 * becomes a quoted record line, and the lines are sorted as whole lines. Every later pass reads
 * fields back with fixed<N> and writes new lines. The constructor runs the passes in order: key
 * and sort, word ids, occurrence numbers, page groups, then each group's lists and all_words.
 * numbered_ stays behind so last_on_page can replay a word's occurrences.
 */
#include "unit/app/literal_data_path.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/page_numbers.h"
#include "platform/bytes.h"
#include "platform/names.h"
#include "words/leading_number.h"
#include "words/line_filter.h"
#include "words/line_scan.h"

namespace docbase {
namespace {

// Reads back a line made by record_line, which must begin with a quote. Example: for "ab","c" the
// first value ends at index 3, the next starts at 6, and the quote at 7 is the last byte, so the
// values are ab and c.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 1;
  for (;;) {
    std::size_t end = line.find('"', at);
    fields.push_back(line.substr(at, end - at));
    if (end + 1 >= line.size()) return fields;
    at = end + 3;  // past "," and the next opening quote
  }
}

// Only the first kFields values are kept, and the line must hold at least that many.
template <std::size_t kFields>
Fields<kFields> fixed(const std::string& line) {
  std::vector<std::string> values = fields_of(line);
  Fields<kFields> result;
  std::copy_n(values.begin(), kFields, result.begin());
  return result;
}

void sort_lines(std::vector<std::string>& lines) {
  std::sort(lines.begin(), lines.end());
}

// The sort tool's order: ASCII letters as lower case, ties bytewise.
void sort_as_the_tool_does(std::vector<std::string>& lines) {
  std::sort(lines.begin(), lines.end(), name_order_less);
}

// It is called with the index of a key's first record in the sorted list, so ids follow key order
// but skip numbers.
std::string word_id(std::size_t index) {
  return "id" + pad_number(static_cast<long long>(index), 8, '0');
}

// Higher counts give smaller keys, so they sort first: "3" gives 100000000 - 3 = 99999997 and "2"
// gives 99999998. A count of 100000000 or more would leave a key below 1, so that number is kept
// as it stands.
std::string reverse_count_key(const std::string& occurrence_number) {
  double key = 100000000 - std::round(leading_number(occurrence_number));
  if (key < 1) return occurrence_number;
  return pad_number(static_cast<long long>(key), 8, '0');
}

// wrd_01.txt: every word of every page, as the scan cuts it.
std::vector<std::string> occurrence_records(
    const std::vector<std::vector<std::string>>& prepared_pages) {
  std::vector<std::string> records;
  // This is shared across pages, so a tag left open at the end of one page carries into the next.
  // The filter, by contrast, starts over on each page.
  bool tag_carry = false;
  long long page_count = static_cast<long long>(prepared_pages.size());
  for (std::size_t page = 0; page < prepared_pages.size(); ++page) {
    std::string name =
        "page_" + padded_page_number(page_count, static_cast<long long>(page) + 1) + ".htm";
    LineFilter filter;
    long long line_number = 0;
    for (const std::string& line : prepared_pages[page]) {
      // The count comes before the filter, so skipped lines still take line numbers.
      ++line_number;
      if (filter.passes_over(line, to_lower(line))) continue;
      std::vector<LineWord> words;
      if (!extract_line_words(line, tag_carry, words)) continue;
      for (const LineWord& word : words) {
        records.push_back(
            record_line({word.text, name, pad_number(line_number, 10, ' '),
                         pad_number(static_cast<long long>(word.position), 6, ' '), word.text}));
      }
    }
  }
  return records;
}

}  // namespace

// No values give an empty line, and fields_of reads the result back as long as no value holds a
// quote.
std::string record_line(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ',';
    line += '"' + values[i] + '"';
  }
  return line;
}

LiteralDataPath::LiteralDataPath(const std::vector<std::vector<std::string>>& prepared_pages,
                                 long long input_count) {
  // Key words, sorted by whole lines.
  std::vector<std::string> keyed;
  for (const std::string& line : occurrence_records(prepared_pages)) {
    Fields<5> r = fixed<5>(line);
    std::string key = to_lower(r[0]);
    if (contains(key, "&nbsp;")) continue;
    // The lower-cased key leads, so the whole-line sort puts case variants of a word together,
    // then orders them by page, line and original word.
    keyed.push_back(record_line({key, r[1], r[2], r[0], r[3], r[4]}));
  }
  sort_lines(keyed);
  // Word ids: the index of a key's first record.
  std::string group_key;
  std::string id;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    Fields<6> r = fixed<6>(keyed[i]);
    // A new id starts at the first record and at each key change. Keys a, a, b take ids from
    // indexes 0, 0 and 2.
    if (i == 0 || r[0] != group_key) {
      id = word_id(i);
      group_key = r[0];
    }
    numbered_.push_back(record_line({r[1], r[2], r[4], r[3], id}));
  }
  // Occurrence numbers in that order, then document order.
  std::vector<std::string> counted;
  std::string previous_id;
  long long count = 0;
  for (const std::string& line : numbered_) {
    Fields<5> r = fixed<5>(line);
    // Records of one id are adjacent, so the count restarts at 1 on each new id and numbers a
    // word's occurrences in key order.
    count = r[4] == previous_id ? count + 1 : 1;
    previous_id = r[4];
    counted.push_back(record_line({r[0], r[1], r[2], r[3], r[4], std::to_string(count)}));
  }
  sort_lines(counted);
  std::vector<std::string> by_count;
  for (const std::string& line : counted) {
    Fields<6> r = fixed<6>(line);
    by_count.push_back(
        record_line({reverse_count_key(r[5]), r[4], r[0], r[1], r[2], r[3], r[4], r[5]}));
  }
  // Page groups, in document order, each page once.
  std::vector<std::vector<std::string>> group_pages(1);
  std::vector<std::string> grouped;
  long long in_group = 0;
  // by_count is still in document order here, so pages are met in page order. It is sorted only
  // after the grouping.
  for (const std::string& line : by_count) {
    std::string page = fixed<8>(line)[2];
    if (std::find(grouped.begin(), grouped.end(), page) != grouped.end()) continue;
    grouped.push_back(page);
    group_pages.back().push_back(page);
    ++in_group;
    // A group closes once it holds input_count pages, but never after the first page alone. With
    // input_count 2, five pages form groups 1-2, 3-4 and 5, while four pages leave a last empty
    // group that still counts.
    if (grouped.size() > 1 && in_group == input_count) {
      group_pages.emplace_back();
      in_group = 0;
    }
  }
  // Having no words still gives one group holding one empty page name.
  if (grouped.empty()) {
    grouped.emplace_back();
    group_pages.back().emplace_back();
  }
  group_count = static_cast<long long>(group_pages.size());
  grouped_pages = grouped;
  sort_lines(grouped_pages);
  sort_lines(by_count);
  // The group word files, and the records of all groups together.
  std::vector<std::string> all_groups;
  for (std::size_t g = 0; g < group_pages.size(); ++g) {
    std::string group_field = pad_number(static_cast<long long>(g) + 1, 5, ' ');
    std::vector<std::string> by_page;
    std::vector<std::string> by_word;
    for (const std::string& page : group_pages[g]) {
      for (const std::string& line : by_count) {
        Fields<8> r = fixed<8>(line);
        if (r[2] != page) continue;
        by_page.push_back(record_line({r[2], r[3], r[4], r[5], r[6], r[7]}));
        by_word.push_back(record_line({r[1], r[2], r[3], r[4], r[5], r[6], r[7]}));
        all_groups.push_back(record_line({r[1], group_field, r[2], r[3], r[4], r[5], r[7]}));
      }
    }
    // group_lines keeps each page's records in the sorted by_count order, taken before by_page is
    // re-sorted.
    group_lines.push_back(by_page);
    sort_as_the_tool_does(by_page);
    sort_as_the_tool_does(by_word);
    searched.emplace_back();
    annotated.emplace_back();
    for (const std::string& line : by_page) {
      Fields<6> r = fixed<6>(line);
      searched.back().push_back(r);
      // The next word page: the page after the run of this page among the
      // word's lines.
      std::vector<Fields<5>> lines_of_word;
      for (const std::string& n : numbered_) {
        if (fixed<5>(n)[4] == r[4]) lines_of_word.push_back(fixed<5>(n));
      }
      std::string next;
      for (std::size_t k = 0; k < lines_of_word.size() && next.empty(); ++k) {
        if (lines_of_word[k][0] != r[0]) continue;
        std::size_t end = k;
        while (end < lines_of_word.size() && lines_of_word[end][0] == r[0])
          ++end;
        std::string ending = end < lines_of_word.size() ? lines_of_word[end][0] : "";
        // The next word page is the one right after this page's run among the word's lines, kept
        // only when it sorts later. Lines on pages 1, 1, 3 give 3 for page 1 and nothing for page
        // 3.
        if (ending > r[0]) next = ending;
        k = end - 1;
      }
      annotated.back().push_back({r[0], r[1], r[2], r[3], r[4], r[5], next});
    }
    indexed.emplace_back();
    for (const std::string& line : by_word)
      indexed.back().push_back(fixed<7>(line));
  }
  sort_lines(all_groups);
  for (const std::string& line : all_groups)
    all_words.push_back(fixed<7>(line));
}

// Returns the word's count at the last line of the page's first run, or the word's total when the
// page never appears. Lines on pages A, A, B give 2 for A, 3 for B and 3 for any other page.
long long LiteralDataPath::last_on_page(const std::string& word_id, const std::string& page) const {
  long long counted = 0;
  long long last = 0;
  bool in_run = false;
  bool over = false;
  for (const std::string& line : numbered_) {
    Fields<5> r = fixed<5>(line);
    if (r[4] != word_id) continue;
    ++counted;
    if (r[0] == page && !over) {
      last = counted;
      in_run = true;
    } else if (in_run) {
      over = true;
    }
  }
  return in_run ? last : counted;
}

}  // namespace docbase
