#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "words/line_scan.h"
#include "words/scan_rules.h"

namespace docbase {

// Cuts the words of a prepared line that comes a piece at a time, as
// extract_line_words cuts a whole line: for a line the tag spans do not pass
// over, whose length and first "href=" are known. Every word goes to
// sink(position, text) as it is cut, its quotes treated, text valid during
// the call. What it holds is the bytes of the word being read.
template <typename Sink>
class PieceCutter {
 public:
  // tag_carry: the line begins inside a tag left open by the line before.
  PieceCutter(std::uint64_t length, std::uint64_t href_at, bool tag_carry, Sink& sink)
      : sink_(sink),
        scan_(length, href_at, cuts_),
        length_(length),
        in_tag_(tag_carry),
        carried_(tag_carry) {}
  PieceCutter(const PieceCutter&) = delete;
  PieceCutter& operator=(const PieceCutter&) = delete;

  void take(std::string_view piece);
  // After the last piece.
  void finish();

 private:
  // The scan's cuts, each the bytes read since the last outside blank or tag end.
  struct Cuts {
    PieceCutter* cutter;
    void operator()(const WordCut& cut) const { cutter->cut(cut); }
  };
  void cut(const WordCut& cut);
  void visit(std::uint64_t position, bool tag_start, bool tag_end, bool blank) {
    last_visit_ = position;
    if (!stopped_ && !scan_.visit(position, tag_start, tag_end, blank)) stopped_ = true;
  }
  void begin_run(std::uint64_t position) {
    run_.clear();
    run_start_ = position;
  }

  Sink& sink_;
  Cuts cuts_{this};
  Scan<Cuts> scan_;
  std::uint64_t length_;
  std::uint64_t taken_ = 0;
  bool in_tag_;
  bool carried_;  // the tag carried in is still to be visited at position 1
  bool stopped_ = false;
  std::uint64_t last_visit_ = 0;
  std::string run_;  // the bytes outside tags since the last blank or tag end
  std::uint64_t run_start_ = 1;
  std::string word_;
};

template <typename Sink>
void PieceCutter<Sink>::take(std::string_view piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    char c = piece[i];
    std::uint64_t position = taken_ + i + 1;
    if (carried_) {
      carried_ = false;
      visit(1, true, c == '>', false);
      if (c == '>') {
        in_tag_ = false;
        begin_run(2);
      }
      continue;
    }
    if (in_tag_) {
      if (c != '>') continue;
      visit(position, false, true, false);
      in_tag_ = false;
      begin_run(position + 1);
      continue;
    }
    if (c == ' ') {
      visit(position, false, false, true);
      begin_run(position + 1);
    } else if (c == '<') {
      // A "<" that ends the line is a tag of its own, begun and ended there.
      visit(position, true, position == length_, false);
      in_tag_ = position != length_;
      begin_run(position + 1);
    } else {
      run_.push_back(c);
    }
  }
  taken_ += piece.size();
}

template <typename Sink>
void PieceCutter<Sink>::finish() {
  // A tag left open ends with the line; text at the end is cut by it.
  if (in_tag_) {
    visit(length_, false, true, false);
  } else if (last_visit_ < length_) {
    visit(length_, false, false, false);
  }
}

template <typename Sink>
void PieceCutter<Sink>::cut(const WordCut& cut) {
  if (cut.end < cut.start) return;
  std::string_view run(run_);
  std::optional<WordBytes> word =
      trimmed_word(run.substr(cut.start - run_start_, cut.end - cut.start + 1), cut.start);
  if (!word) return;
  word_.assign(word->text);
  replace_quotes(word_.data(), word_.size());
  sink_(static_cast<std::uint64_t>(word->position), std::string_view(word_));
}

}  // namespace docbase
