/*
 * Answers the line filter's questions from a whole line held in memory. The "script" tests and the
 * style attribute are searched in the line as given; the style tags, link marks and "look_at:" are
 * searched in the lowered copy.
 */
#include "words/line_filter.h"

#include "platform/bytes.h"
#include "words/leading_number.h"
#include "words/opening_tag.h"

namespace docbase {
namespace {

// 1-based position of the first occurrence of part, 0 when there is none.
std::size_t position_of(std::string_view text, std::string_view part) {
  std::size_t at = text.find(part);
  return at == std::string_view::npos ? 0 : at + 1;
}

// The number standing at 1-based position from on.
double number_from(std::string_view line, std::size_t from) {
  // A position past the line's end gives 0. The lowered copy keeps each byte's position, so a mark
  // found there reads its number from the line as given. Example: "href=" at 10 reads from 17,
  // which is index 16.
  return from > line.size() ? 0 : leading_number(line.substr(from - 1));
}

}  // namespace

bool WholeLineMarks::opens_script() const {
  return passes_tag_test(line_, "script");
}

bool WholeLineMarks::closes_script() const {
  return passes_tag_test(line_, "/script");
}

bool WholeLineMarks::has_style_attribute() const {
  return contains(line_, "style=");
}

bool WholeLineMarks::opens_style() const {
  return passes_tag_test(lowered_, "style");
}

bool WholeLineMarks::closes_style() const {
  return passes_tag_test(lowered_, "/style");
}

bool WholeLineMarks::links_far(std::size_t& link_at) const {
  link_at = position_of(lowered_, "href=");
  if (link_at != 0) return number_from(line_, link_at + 7) > kLastLinkedPage;
  link_at = position_of(lowered_, "href =");
  if (link_at != 0) return number_from(line_, link_at + 8) > kLastLinkedPage;
  return false;
}

std::size_t WholeLineMarks::look_at() const {
  return position_of(lowered_, "look_at:");
}

}  // namespace docbase
