#pragma once
#include <cstddef>
#include <string_view>

namespace docbase {

// Links to pages numbered above this are navigation, not text.
inline constexpr double kLastLinkedPage = 2000;

// The filter's questions about one line, answered from the whole line as
// they are asked. Answers found by reading a long line a piece at a time
// (words/line_facts.h) come with the same names.
class WholeLineMarks {
 public:
  // lowered is the line with its ASCII letters lowered.
  WholeLineMarks(std::string_view line, std::string_view lowered)
      : line_(line), lowered_(lowered) {}
  bool opens_script() const;
  bool closes_script() const;
  bool has_style_attribute() const;
  bool opens_style() const;
  bool closes_style() const;
  // Whether the line links past the first pages; link_at: where its first
  // link mark stands, 0 when there is none.
  bool links_far(std::size_t& link_at) const;
  // 1-based position of the first "look_at:", 0 when there is none.
  std::size_t look_at() const;

 private:
  std::string_view line_;
  std::string_view lowered_;
};

// Decides which lines of a page the word extraction passes over: lines of
// script and style blocks, lines linking past the first pages, and "look_at:"
// lines with a link after the mark. Holds the block flags of one page.
class LineFilter {
 public:
  // lowered is the line with its ASCII letters lowered.
  bool passes_over(std::string_view line, std::string_view lowered) {
    return passes_over(WholeLineMarks(line, lowered));
  }
  template <typename Marks>
  bool passes_over(const Marks& marks);
  // A new page starts outside every block.
  void reset() { *this = LineFilter(); }

 private:
  struct Block {
    bool opened = false;
    bool closed = false;
  };
  template <typename Closes>
  static bool inside_block(Block& block, bool opens, Closes closes);
  Block script_;
  Block style_;
};

template <typename Closes>
bool LineFilter::inside_block(Block& block, bool opens, Closes closes) {
  if (!block.opened && !block.closed && opens) block.opened = true;
  if (block.opened && !block.closed && closes()) block.closed = true;
  if (block.opened && !block.closed) return true;
  if (block.opened && block.closed) {
    block = Block();
    return true;
  }
  return false;
}

template <typename Marks>
bool LineFilter::passes_over(const Marks& marks) {
  bool opens_script = !script_.opened && !script_.closed && marks.opens_script();
  if (inside_block(script_, opens_script, [&] { return marks.closes_script(); })) return true;
  bool opens_style =
      !style_.opened && !style_.closed && !marks.has_style_attribute() && marks.opens_style();
  if (inside_block(style_, opens_style, [&] { return marks.closes_style(); })) return true;
  std::size_t link_at = 0;
  if (marks.links_far(link_at)) return true;
  std::size_t look_at = marks.look_at();
  return look_at != 0 && link_at > look_at;
}

}  // namespace docbase
