/*
 * Turns one source line into its prepared line. A preformatted-block mark gives nothing. A line
 * inside a table region is kept with only its trailing blanks cut. Any other line gets a leading
 * break and one mark per leading blank, and loses its low bytes. The table flag runs on between
 * calls in TableState.
 */
#include "words/line_preparation.h"

#include <algorithm>

#include "platform/bytes.h"

namespace docbase {
namespace {

bool is_preformatted_mark(std::string_view trimmed) {
  return contains(trimmed, "<pre>") || trimmed == "</pre>";
}

void follow_table_marks(std::string_view trimmed, TableState& table) {
  if (contains_lowered(trimmed, "<table ")) table.on = true;
  // The close test comes second, so a line holding both marks leaves the region closed and is
  // prepared as an ordinary line.
  if (contains_lowered(trimmed, "</table")) table.on = false;
}

std::size_t leading_blanks(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] == ' ')
    ++count;
  return count;
}

// Appends text whole, then, only when it held a low byte, closes the gaps.
void append_without_low_bytes(std::string& out, std::string_view text) {
  std::size_t start = out.size();
  out.append(text);
  bool any_low = false;
  for (char c : text)
    any_low |= is_dropped_byte(c);
  if (!any_low) return;
  // Only the range just appended is filtered, so the break and blank marks already in out stay.
  auto kept = std::remove_if(out.begin() + static_cast<long>(start), out.end(), is_dropped_byte);
  out.erase(kept, out.end());
}

}  // namespace

bool prepare_line(std::string_view line, TableState& table, std::string& prepared) {
  prepared.clear();
  std::string_view text = trim_trailing_blanks(line);
  std::string_view trimmed = trim_blanks(text);
  // This test comes before the table marks, so such a line never changes the table state.
  if (is_preformatted_mark(trimmed)) return false;
  follow_table_marks(trimmed, table);
  if (table.on) {
    prepared.assign(text);
    return true;
  }
  std::size_t blanks = leading_blanks(text);
  // Marked blanks come first, so a line with leading blanks never begins
  // with "<br>" and always gets its own.
  bool begins_with_break =
      blanks == 0 && trimmed.substr(0, kPreparedLineBreak.size()) == kPreparedLineBreak;
  if (!begins_with_break) prepared.append(kPreparedLineBreak);
  for (std::size_t i = 0; i < blanks; ++i)
    prepared.append(kPreparedBlankMark);
  append_without_low_bytes(prepared, text);
  return true;
}

std::optional<std::string> prepare_line(std::string_view line, TableState& table) {
  std::string prepared;
  if (!prepare_line(line, table, prepared)) return std::nullopt;
  return prepared;
}

}  // namespace docbase
