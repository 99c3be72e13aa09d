/*
 * Reads a source line in pieces to learn its prepared form without holding the line, then emits
 * the prepared line piece by piece. SourceLineReading::take tallies leading blanks, the last
 * non-blank, dropped bytes and three tag searches across calls. finish turns these into a
 * PreparedForm and moves the table state on. PreparedPieces then trims and filters each source
 * piece by that form.
 */
#include "words/piecewise_preparation.h"

#include <algorithm>

namespace docbase {
namespace {

constexpr std::string_view kPreformattedEnd = "</pre>";

}  // namespace

SourceLineReading::SourceLineReading() {
  head_.reserve(kPreformattedEnd.size());
}

void SourceLineReading::take(std::string_view piece) {
  // Each finder gets the 1-based position of the piece's first byte, so its positions are those of
  // the whole line.
  preformatted_.take(piece, taken_ + 1);
  table_start_.take(piece, taken_ + 1);
  table_end_.take(piece, taken_ + 1);
  for (std::size_t i = 0; i < piece.size(); ++i) {
    char c = piece[i];
    if (in_leading_blanks_ && c == ' ') {
      ++leading_blanks_;
      continue;
    }
    in_leading_blanks_ = false;
    if (head_.size() < kPreformattedEnd.size()) head_.push_back(c);
    if (c == ' ') continue;
    last_text_ = taken_ + i + 1;
    if (is_dropped_byte(c)) ++low_bytes_;
  }
  taken_ += piece.size();
}

PreparedForm SourceLineReading::finish(TableState& table) const {
  PreparedForm form;
  // Blanks at both ends removed: the bytes after the leading blanks up to
  // the last non-blank, which head_ begins with.
  std::uint64_t leading = last_text_ == 0 ? 0 : leading_blanks_;
  std::uint64_t trimmed_length = last_text_ - leading;
  std::string_view head(head_);
  if (preformatted_.found() ||
      (trimmed_length == kPreformattedEnd.size() && head == kPreformattedEnd)) {
    form.dropped = true;
    return form;
  }
  // "<table " ends in a blank: it counts when text follows it.
  if (table_start_.found() && table_start_.position() + 6 < last_text_) table.on = true;
  if (table_end_.found()) table.on = false;
  form.text_length = last_text_;
  if (table.on) {
    form.verbatim = true;
    form.length = last_text_;
    return form;
  }
  form.marked_blanks = leading;
  form.line_break =
      !(leading == 0 && head.substr(0, kPreparedLineBreak.size()) == kPreparedLineBreak);
  form.length =
      (form.line_break ? kPreparedLineBreak.size() : 0) + 6 * leading + last_text_ - low_bytes_;
  return form;
}

std::string_view PreparedPieces::kept(std::string_view source_piece) {
  std::uint64_t start = taken_;
  taken_ += source_piece.size();
  // Bytes past text_length are trailing blanks; taken_ still advances so that later pieces are
  // measured from the line start.
  if (start >= form_.text_length) return {};
  std::string_view piece =
      source_piece.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(
                                 source_piece.size(), form_.text_length - start)));
  // In the common case the source view itself is returned; only a piece holding dropped bytes is
  // copied into piece_, valid until the next call.
  if (form_.verbatim || std::none_of(piece.begin(), piece.end(), is_dropped_byte)) return piece;
  piece_.assign(piece);
  piece_.erase(std::remove_if(piece_.begin(), piece_.end(), is_dropped_byte), piece_.end());
  return piece_;
}

}  // namespace docbase
