#include "pages/annotated_page_writer.h"

#include <algorithm>

#include "core/highlight_script.h"
#include "platform/bytes.h"

namespace docbase {
namespace {

// The bytes of line from column `from` up to, not including, column `to`
// (columns count from 1); columns outside the line are clamped to it.
std::string_view columns(std::string_view line, std::uint64_t from, std::uint64_t to) {
  auto clamp = [&](std::uint64_t column) {
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(column, 1, line.size() + 1) - 1);
  };
  std::size_t start = clamp(from);
  std::size_t end = clamp(to);
  return end <= start ? std::string_view() : line.substr(start, end - start);
}

// Whether the lowered line holds "</body>".
bool ends_body(std::string_view line) {
  constexpr std::string_view kEnd = "</body>";
  for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
    if (line.size() - at < kEnd.size()) return false;
    std::size_t i = 1;
    while (i < kEnd.size() && to_lower(line[at + i]) == kEnd[i])
      ++i;
    if (i == kEnd.size()) return true;
  }
  return false;
}

}  // namespace

bool starts_body(std::string_view line) {
  std::string lowered = to_lower(line);
  std::size_t first_tag = lowered.find('<');
  std::size_t body = lowered.find("body");
  if (first_tag == std::string::npos || body == std::string::npos || first_tag >= body) {
    return false;
  }
  if (lowered[body - 1] == '<') return true;
  if (lowered.find('<', body) != std::string::npos) return false;
  std::size_t tag = lowered.rfind('<', body - 1);
  return std::all_of(lowered.begin() + static_cast<long>(tag) + 1,
                     lowered.begin() + static_cast<long>(body), [](char c) { return c == ' '; });
}

void AnnotatedPageWriter::start_group(long long group) {
  group_ = GroupLinks(group);
  group_started_ = false;
  next_page_.clear();
}

void AnnotatedPageWriter::start_page(std::string_view page, const std::filesystem::path& file,
                                     std::uint64_t last_word_line, bool last_of_group) {
  page_ = page;
  out_.emplace(file, behind_);
  lines_read_ = 0;
  last_word_line_ = last_word_line;
  group_ends_ = last_of_group;
  body_found_ = false;
  // The group's first page is begun from an empty line in progress.
  if (!group_started_) out_->write_line();
  group_started_ = true;
}

void AnnotatedPageWriter::take_line(std::string_view line,
                                    std::span<const PageOccurrence> occurrences) {
  start_line(line);
  take_words(occurrences);
  end_line();
}

void AnnotatedPageWriter::start_line(std::string_view line) {
  line_ = line;
  if (!begin_line(false, false)) return;
  out_->write_line(line);
  line_written_ = true;
}

// The start of the next line, whose body tests are asked only where they
// count; true when the line is to be written whole, the bottom links already
// before it where they go.
bool AnnotatedPageWriter::begin_line(bool ends_body_mark, bool starts_body_mark) {
  ++lines_read_;
  word_end_.reset();
  line_written_ = false;
  bool long_line = text_ != nullptr;
  if (lines_read_ > last_word_line_) {
    if (long_line ? ends_body_mark : ends_body(line_)) write_bottom(group_ends_);
    return true;
  }
  if (!body_found_ && (long_line ? starts_body_mark : starts_body(line_))) {
    body_found_ = true;
    write_top();
  }
  return false;
}

void AnnotatedPageWriter::start_long_line(const BodyMarks& marks, LineText& text) {
  text_ = &text;
  piece_ = {};
  piece_column_ = text_column_ = 1;
  if (!begin_line(marks.ends_body, marks.starts_body)) return;
  copy_text_to(UINT64_MAX);
  out_->write_line();
  line_written_ = true;
}

void AnnotatedPageWriter::take_long_words(std::span<const PageOccurrence> occurrences) {
  if (line_written_) return;
  LineWriter& out = *out_;
  for (const PageOccurrence& occurrence : occurrences) {
    std::uint64_t from = word_end_.value_or(1);
    if (occurrence.position > from) {
      skip_text_to(from);
      copy_text_to(occurrence.position);
    }
    out.write_line();
    write_occurrence(out, occurrence, group_, run_.find_word);
    std::uint64_t end = occurrence.position + occurrence.word.size();
    word_end_ = word_end_ ? std::max(*word_end_, end) : end;
  }
}

void AnnotatedPageWriter::end_long_line() {
  if (!line_written_) {
    skip_text_to(word_end_.value_or(1));
    copy_text_to(UINT64_MAX);
    out_->write_line();
  }
  text_ = nullptr;
}

// Moves through the long line's text up to, not including, column (its end
// at most), writing what it passes when told to.
void AnnotatedPageWriter::walk_text_to(std::uint64_t column, bool write) {
  while (text_column_ < column) {
    std::uint64_t piece_end = piece_column_ + piece_.size();
    if (text_column_ >= piece_end) {
      piece_column_ = piece_end;
      if (!text_->next(piece_)) return;
      continue;
    }
    std::uint64_t end = std::min(column, piece_end);
    if (write) out_->write(piece_.substr(text_column_ - piece_column_, end - text_column_));
    text_column_ = end;
  }
}

void AnnotatedPageWriter::skip_text_to(std::uint64_t column) {
  walk_text_to(column, false);
}

void AnnotatedPageWriter::copy_text_to(std::uint64_t column) {
  walk_text_to(column, true);
}

void AnnotatedPageWriter::take_words(std::span<const PageOccurrence> occurrences) {
  if (line_written_) return;
  LineWriter& out = *out_;
  for (const PageOccurrence& occurrence : occurrences) {
    out.write_line(columns(line_, word_end_.value_or(1), occurrence.position));
    write_occurrence(out, occurrence, group_, run_.find_word);
    // A word that begins inside the one before it must not move the end back,
    // or the bytes between would be written twice.
    std::uint64_t end = occurrence.position + occurrence.word.size();
    word_end_ = word_end_ ? std::max(*word_end_, end) : end;
  }
}

void AnnotatedPageWriter::end_line() {
  if (line_written_) return;
  if (!word_end_) {
    out_->write_line(line_);
    return;
  }
  out_->write_line(columns(line_, *word_end_, line_.size() + 1));
}

void AnnotatedPageWriter::finish_page() {
  out_->close();
  run_.written.record(page_, out_->size());
  out_.reset();
}

void AnnotatedPageWriter::write_top() {
  LineWriter& out = *out_;
  write_highlight_script(out, run_);
  out.write_line("<br>");
  look_up();
  write_navigation_links(out, before_page_, next_page_, true);
}

void AnnotatedPageWriter::write_bottom(bool group_ends) {
  out_->write_line("<br>");
  if (!group_ends) look_up();
  write_navigation_links(*out_, before_page_, next_page_, group_ends);
}

void AnnotatedPageWriter::look_up() {
  navigation_.look_up(page_, before_page_, next_page_);
}

}  // namespace docbase
