#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/prepared_lines.h"
#include "words/first_match.h"
#include "words/leading_number.h"

namespace docbase {

// What the word extraction and the annotated pages ask of a whole prepared
// line, found by reading a line too long to be held a piece at a time. The
// filter's questions have the names of WholeLineMarks (words/line_filter.h).
struct LineFacts {
  bool opens_script_tag = false;
  bool closes_script_tag = false;
  bool style_attribute = false;
  bool opens_style_tag = false;
  bool closes_style_tag = false;
  bool far_link = false;
  std::uint64_t link_mark = 0;  // the first "href=", or else the first "href ="
  std::uint64_t look_at_mark = 0;
  // The tags.
  bool has_tag_end = false;      // a ">" anywhere
  bool begins_with_tag = false;  // "<" first
  bool ends_in_tag = false;      // a tag left open at the end, the line's carry taken in
  std::uint64_t href_at = 0;     // the first "href=" in any case, 0 for none
  BodyMarks body;

  bool opens_script() const { return opens_script_tag; }
  bool closes_script() const { return closes_script_tag; }
  bool has_style_attribute() const { return style_attribute; }
  bool opens_style() const { return opens_style_tag; }
  bool closes_style() const { return closes_style_tag; }
  bool links_far(std::size_t& link_at) const {
    link_at = static_cast<std::size_t>(link_mark);
    return far_link;
  }
  std::size_t look_at() const { return static_cast<std::size_t>(look_at_mark); }
  bool operator==(const LineFacts&) const = default;
};

// Reads a prepared line a piece at a time for its facts, each as the whole
// line's tests decide it.
class LineFactsReading {
 public:
  // tag_carry: the line begins inside a tag left open by the line before.
  explicit LineFactsReading(bool tag_carry) : in_tag_(tag_carry) {}
  void take(std::string_view piece);
  LineFacts finish() const;

 private:
  // The "<" of the line: the first, the last, and the first byte that is not
  // a blank after the last (0 while there is none).
  struct Angles {
    std::uint64_t first_open = 0;
    std::uint64_t last_open = 0;
    std::uint64_t text_after_last_open = 0;
  };
  // The number that stands a few bytes after a mark, read as it comes.
  struct NumberAfter {
    const FirstMatch& mark;
    std::uint64_t distance;
    LeadingNumberReader reader;
    bool ended = false;
    void take(std::string_view piece, std::uint64_t at);
  };
  void follow_angles(std::string_view piece, std::uint64_t at);
  void follow_tags(std::string_view piece);
  bool opens_tag(const FirstMatch& keyword) const;

  std::uint64_t taken_ = 0;
  Angles angles_;
  bool has_tag_end_ = false;
  bool begins_with_tag_ = false;
  bool in_tag_;
  FirstMatch script_{"script", false};
  FirstMatch script_end_{"/script", false};
  FirstMatch style_attribute_{"style=", false};
  FirstMatch style_{"style", true};
  FirstMatch style_end_{"/style", true};
  FirstMatch href_{"href=", true};
  FirstMatch spaced_href_{"href =", true};
  FirstMatch look_at_{"look_at:", true};
  FirstMatch body_{"body", true};
  FirstMatch body_end_{"</body>", true};
  NumberAfter href_number_{href_, 7, {}};
  NumberAfter spaced_href_number_{spaced_href_, 8, {}};
};

}  // namespace docbase
