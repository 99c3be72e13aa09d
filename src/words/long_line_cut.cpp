/*
 * Cuts one over-long source line by reading it from its page three times. The filter decision, the
 * tag carry and the href position all come from the facts of the whole prepared line. The facts
 * pass must therefore finish before the last pass, which writes the prepared pieces and feeds them
 * to the cutter.
 */
#include "words/long_line_cut.h"

#include <algorithm>

#include "words/line_facts.h"
#include "words/piece_cutter.h"
#include "words/piecewise_preparation.h"

namespace docbase {

template <typename Each>
void LongLineCut::read(PositionedReader& source, const LineSpan& span, Each each) {
  piece_.resize(piece_bytes_);
  for (std::uint64_t at = 0; at < span.length;) {
    std::size_t size =
        static_cast<std::size_t>(std::min<std::uint64_t>(piece_bytes_, span.length - at));
    // The last piece is shorter: a 150000-byte line read in 65536-byte pieces gives 65536, 65536
    // and 18928 bytes.
    source.read_exactly(span.offset + at, piece_.data(), size);
    each(std::string_view(piece_.data(), size));
    at += size;
  }
}

// Whether the line is cut, as LineCutter decides it: the line filter, then
// a tag carried in that never ends, or a line that is nothing but an open tag.
bool LongLineCut::cuts_words(CutState& state, const LineFacts& facts) {
  // The filter sees every line first, so its block state advances. A line it passes over leaves
  // the tag carry as it was.
  if (state.filter.passes_over(facts)) return false;
  if (state.tag_carry && !facts.has_tag_end) return false;
  bool only_an_open_tag = !state.tag_carry && facts.begins_with_tag && !facts.has_tag_end;
  state.tag_carry = facts.ends_in_tag;
  return !only_an_open_tag;
}

bool LongLineCut::cut(CutState& state, PositionedReader& source, const LineSpan& span,
                      PreparedLinesWriter& prepared, const Take& take) {
  SourceLineReading reading;
  read(source, span, [&](std::string_view piece) { reading.take(piece); });
  PreparedForm form = reading.finish(state.table);
  // A dropped line is not counted in the line number.
  if (form.dropped) return false;
  ++state.line_number;

  LineFactsReading facts_reading(state.tag_carry);
  {
    PreparedPieces pieces(form);
    auto take_facts = [&](std::string_view piece) { facts_reading.take(piece); };
    pieces.start(take_facts);
    read(source, span, [&](std::string_view piece) { pieces.take(piece, take_facts); });
  }
  LineFacts facts = facts_reading.finish();
  // The cutter needs the carry the line began with, and cuts_words replaces it with the carry the
  // line leaves.
  bool carried_in = state.tag_carry;
  bool cutting = cuts_words(state, facts);

  prepared.start_long_line(facts.body);
  auto add = [this](std::uint64_t position, std::string_view word) { words_.add(position, word); };
  PieceCutter cutter(form.length, facts.href_at, carried_in, add);
  PreparedPieces pieces(form);
  auto take_piece = [&](std::string_view piece) {
    prepared.piece(piece);
    if (cutting) cutter.take(piece);
  };
  pieces.start(take_piece);
  read(source, span, [&](std::string_view piece) { pieces.take(piece, take_piece); });
  prepared.end_long_line();
  // A line that is not cut is still written as a prepared line, so it still counts as given.
  if (!cutting) return true;
  cutter.finish();
  words_.take_all(take);
  return true;
}

}  // namespace docbase
