#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/prepared_lines.h"
#include "core/run_state.h"
#include "pages/navigation.h"
#include "pages/word_span.h"
#include "platform/record_file.h"
#include "platform/write_behind.h"

namespace docbase {

// Whether a page line starts the page body (a "<body" tag, in any case).
bool starts_body(std::string_view line);

// The text of a page line too long to be held, read a piece at a time.
class LineText {
 public:
  virtual ~LineText() = default;
  // The next piece of the line; false at its end.
  virtual bool next(std::string_view& piece) = 0;
};

// Writes the annotated pages of the groups, fed line by line: each page's
// lines are copied, its indexed words cut out of their lines and written as
// word spans, with the highlight script and the navigation links around the
// body. The lines up to the last that holds a word are copied on the way to
// the words (the body line found among them gets the script and the top
// links before it); the lines after it finish the page (a line that ends the
// body gets the bottom links before it).
class AnnotatedPageWriter {
 public:
  // before_page is the Before page of the navigation links, carried from
  // page to page and from group to group; empty until a lookup finds one.
  // With behind, the pages' bytes are written on its thread.
  AnnotatedPageWriter(RunState& run, const Navigation& navigation, std::string& before_page,
                      WriteBehind* behind = nullptr)
      : run_(run), navigation_(navigation), before_page_(before_page), behind_(behind) {}

  // A group begins: its first page begins with an empty line.
  void start_group(long long group);
  // last_word_line: the page's last line that holds a word; last_of_group:
  // no further page of the group follows.
  void start_page(std::string_view page, const std::filesystem::path& file,
                  std::uint64_t last_word_line, bool last_of_group);
  // The next line of the page, with its occurrences in document order.
  void take_line(std::string_view line, std::span<const PageOccurrence> occurrences);
  // The same in parts, so that a line of many words needs no list of them
  // all: the line (which must stay in place until end_line), its
  // occurrences a part at a time, in document order, then its end.
  void start_line(std::string_view line);
  void take_words(std::span<const PageOccurrence> occurrences);
  void end_line();
  // A line too long to be held: its body marks, its text, read as far as
  // its words need it (text must stay until end_long_line, and may be left
  // unread at the end), and its occurrences a part at a time, in document
  // order. The bytes are those take_line writes for the whole line.
  void start_long_line(const BodyMarks& marks, LineText& text);
  void take_long_words(std::span<const PageOccurrence> occurrences);
  void end_long_line();
  void finish_page();

 private:
  bool begin_line(bool ends_body, bool starts_body);
  void walk_text_to(std::uint64_t column, bool write);
  void skip_text_to(std::uint64_t column);
  void copy_text_to(std::uint64_t column);
  void write_top();
  void write_bottom(bool group_ends);
  void look_up();

  RunState& run_;
  const Navigation& navigation_;
  std::string& before_page_;
  WriteBehind* behind_;
  GroupLinks group_{0};
  bool group_started_ = false;
  std::string page_;
  std::optional<LineWriter> out_;
  std::uint64_t lines_read_ = 0;
  std::string_view line_;     // the line in progress
  LineText* text_ = nullptr;  // of the long line in progress
  std::string_view piece_;    // its piece read last, from column piece_column_
  std::uint64_t piece_column_ = 1;
  std::uint64_t text_column_ = 1;  // its first column not yet written or passed over
  std::optional<std::uint64_t> word_end_;
  bool line_written_ = false;  // whole, as no word of it is written
  std::uint64_t last_word_line_ = 0;
  bool body_found_ = false;
  bool group_ends_ = false;
  std::string next_page_;
};

}  // namespace docbase
