/*
 * Gathers the facts of one prepared line that arrives in pieces, so that they match what the
 * whole-line tests would find. Each take gives the piece, with the 1-based position of its first
 * byte, to several readers in turn: the first-match searches, the number readers after the two
 * link marks, the "<" tracker and the tag toggle. finish then combines what they found into a
 * LineFacts. The matches take each piece before the number readers, so a mark found in this very
 * piece already starts its number here.
 */
#include "words/line_facts.h"

#include <cstring>

#include "words/line_filter.h"

namespace docbase {
namespace {

// Index in piece of the first byte c from index from on, or the piece's size.
std::size_t find_byte(std::string_view piece, char c, std::size_t from) {
  if (from >= piece.size()) return piece.size();
  const void* found = std::memchr(piece.data() + from, c, piece.size() - from);
  return found == nullptr
             ? piece.size()
             : static_cast<std::size_t>(static_cast<const char*>(found) - piece.data());
}

}  // namespace

void LineFactsReading::NumberAfter::take(std::string_view piece, std::uint64_t at) {
  // A mark not yet found, or a number already ended, leaves nothing to read. Example: "href=" at
  // 10 with distance 7 starts the number at 17, the same byte number_from reads on the whole line.
  if (ended || !mark.found()) return;
  std::uint64_t start = mark.position() + distance;
  std::uint64_t end = at + piece.size();
  // Reading starts inside this piece when the number's first byte lies in it, else at the piece's
  // first byte; a start past the piece's end reads nothing.
  for (std::uint64_t position = std::max(start, at); position < end; ++position) {
    if (!reader.take(piece[position - at])) {
      ended = true;
      return;
    }
  }
}

void LineFactsReading::take(std::string_view piece) {
  if (piece.empty()) return;
  // 1-based position in the line of the piece's first byte.
  std::uint64_t at = taken_ + 1;
  if (taken_ == 0) begins_with_tag_ = piece[0] == '<';
  for (FirstMatch* match : {&script_, &script_end_, &style_attribute_, &style_, &style_end_, &href_,
                            &spaced_href_, &look_at_, &body_, &body_end_})
    match->take(piece, at);
  href_number_.take(piece, at);
  spaced_href_number_.take(piece, at);
  follow_angles(piece, at);
  if (!has_tag_end_) has_tag_end_ = find_byte(piece, '>', 0) < piece.size();
  follow_tags(piece);
  taken_ += piece.size();
}

void LineFactsReading::follow_angles(std::string_view piece, std::uint64_t at) {
  std::size_t from = 0;
  // The last "<" restarts the search for text after it. With no "<" in the piece, a search left
  // open by an earlier piece goes on from this piece's start, so blanks that run across pieces are
  // skipped.
  const void* last = memrchr(piece.data(), '<', piece.size());
  if (last != nullptr) {
    auto index = static_cast<std::size_t>(static_cast<const char*>(last) - piece.data());
    if (angles_.first_open == 0) angles_.first_open = at + find_byte(piece, '<', 0);
    angles_.last_open = at + index;
    angles_.text_after_last_open = 0;
    from = index + 1;
  }
  if (angles_.last_open == 0 || angles_.text_after_last_open != 0) return;
  for (std::size_t i = from; i < piece.size(); ++i) {
    if (piece[i] != ' ') {
      angles_.text_after_last_open = at + i;
      return;
    }
  }
}

// Tags from "<" to ">", a tag carried in ending at the first ">".
void LineFactsReading::follow_tags(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size()) {
    i = find_byte(piece, in_tag_ ? '>' : '<', i);
    if (i == piece.size()) return;
    in_tag_ = !in_tag_;
    ++i;
  }
}

// The tag test of words/opening_tag.h, from the line's angles and the first
// occurrence of the keyword (which holds neither "<" nor a blank).
bool LineFactsReading::opens_tag(const FirstMatch& keyword) const {
  // Example: "a < script" has its first and last "<" at 3 and its first text after it at 5, the
  // keyword's position, so it passes. In "x <b> script" the text after the last "<" is at 4, so it
  // fails.
  if (angles_.first_open == 0 || !keyword.found()) return false;
  std::uint64_t at = keyword.position();
  if (angles_.first_open >= at) return false;
  if (keyword.byte_before() == '<') return true;
  if (angles_.last_open >= at) return false;
  return angles_.text_after_last_open == at;
}

LineFacts LineFactsReading::finish() const {
  LineFacts facts;
  facts.opens_script_tag = opens_tag(script_);
  facts.closes_script_tag = opens_tag(script_end_);
  facts.style_attribute = style_attribute_.found();
  facts.opens_style_tag = opens_tag(style_);
  facts.closes_style_tag = opens_tag(style_end_);
  // "href =" gives the link mark and its number only when no "href=" is found, as in
  // WholeLineMarks::links_far.
  if (href_.found()) {
    facts.link_mark = href_.position();
    facts.far_link = href_number_.reader.value() > kLastLinkedPage;
  } else if (spaced_href_.found()) {
    facts.link_mark = spaced_href_.position();
    facts.far_link = spaced_href_number_.reader.value() > kLastLinkedPage;
  }
  facts.look_at_mark = look_at_.position();
  facts.has_tag_end = has_tag_end_;
  facts.begins_with_tag = begins_with_tag_;
  facts.ends_in_tag = in_tag_;
  facts.href_at = href_.position();
  facts.body = {opens_tag(body_), body_end_.found()};
  return facts;
}

}  // namespace docbase
