/*
 * Writes every page of the page list in order while reading three streams in step with it: pairs
 * and sorted next pages through PageKeys, the prepared lines, and the indexed words. Pages with
 * words and a group go through AnnotatedPageWriter, which is told each group start and whether the
 * page ends its group; the others are copied from their prepared lines. With two or more threads,
 * a WriteBehind is handed to the annotated writer, and finish waits on it. write_page needs
 * ascending page numbers, because every reader only moves forward.
 */
#include "app/group_write.h"

#include "core/work_files.h"
#include "index/contents_page.h"
#include "platform/record_file.h"

namespace docbase {

GroupWrite::PageKeys::PageKeys(RunState& run)
    : pairs_(run.own_file(kPairsFile)), next_pages_(run.own_file(kNextPagesSortedFile)) {
  // The first record of each file is read ahead. A flag is false when its file holds none.
  has_pair_ = read_record(pairs_, pair_);
  has_next_ = read_record(next_pages_, next_);
}

void GroupWrite::PageKeys::read_page(std::uint64_t page) {
  // Consumes every pair of this page and leaves the first pair of a later page for its call. This
  // needs the pairs in ascending page order.
  for (; has_pair_ && pair_.page == page; has_pair_ = read_record(pairs_, pair_)) {
    if (pair_.key >= last_.size()) {
      // The tables grow to the highest key seen. Keys absent from this page keep the values from
      // an earlier page.
      last_.resize(pair_.key + 1, 0);
      next_page_.resize(pair_.key + 1, 0);
    }
    last_[pair_.key] = pair_.last_occurrence;
    // Reset, so a key with no next-page record for this page reads 0, meaning no next page.
    next_page_[pair_.key] = 0;
  }
  for (; has_next_ && next_.page == page; has_next_ = read_record(next_pages_, next_)) {
    // A next-page record for a key beyond the table is passed over.
    if (next_.key < next_page_.size()) next_page_[next_.key] = next_.next_page;
  }
}

GroupWrite::GroupWrite(RunState& run, const GroupPages& pages)
    : run_(run),
      pages_(pages),
      navigation_(grouped_page_names(run)),
      behind_(run.threads >= 2 ? std::make_unique<WriteBehind>() : nullptr),
      annotated_(run, navigation_, before_page_, behind_.get()),
      page_keys_(run),
      lines_(run.own_file(kLinesFile)),
      words_(run.own_file(kWordsFile)) {}

void GroupWrite::write_page(std::uint64_t number) {
  page_keys_.read_page(number);
  if (pages_.annotated(number)) {
    write_annotated(number);
  } else {
    write_plain(pages_.names[number]);
  }
  // Called for plain pages too, so the words reader stays on the page boundary.
  words_.end_page();
}

void GroupWrite::finish() {
  if (behind_) behind_->finish();
}

namespace {

// The pieces of the long line begun in the prepared lines, as they are asked for.
class LongLineText : public LineText {
 public:
  // Hands out a long line's pieces one at a time in the shared line buffer, so each piece replaces
  // the one before.
  explicit LongLineText(PreparedLinesReader& lines, std::string& piece)
      : lines_(lines), piece_(piece) {}
  bool next(std::string_view& piece) override {
    // Once ended, it stays ended without reading further.
    if (ended_ || !lines_.piece(piece_)) {
      ended_ = true;
      return false;
    }
    piece = piece_;
    return true;
  }
  // Passes over the pieces nobody asked for.
  void finish() {
    // Drains the unread pieces, so the lines reader is past the long line before the next call to
    // next.
    std::string_view piece;
    while (next(piece)) {
    }
  }

 private:
  PreparedLinesReader& lines_;
  std::string& piece_;
  bool ended_ = false;
};

}  // namespace

void GroupWrite::write_plain(const std::string& name) {
  LineWriter out(run_.own_file(name));
  for (;;) {
    PreparedLinesReader::Next next = lines_.next(line_, marks_);
    if (next == PreparedLinesReader::Next::kPageEnd) break;
    // The pieces are written without line ends. The buffer is then cleared, so the write_line
    // below ends the joined line.
    if (next == PreparedLinesReader::Next::kLongLine) {
      while (lines_.piece(line_))
        out.write(line_);
      line_.clear();
    }
    out.write_line(line_);
  }
  out.close();
  // Records the page's name and written size in the run's list of written files.
  run_.written.record(name, out.size());
}

void GroupWrite::write_annotated(std::uint64_t number) {
  std::uint64_t group = pages_.group_of(number);
  // Starts every group from the one after the last started up to this page's group, including
  // groups no annotated page came for.
  while (group_ < static_cast<long long>(group))
    annotated_.start_group(++group_);
  const std::string& name = pages_.names[number];
  annotated_.start_page(name, run_.own_file(name), pages_.summaries[number].last_word_line,
                        number == pages_.last_pages[group]);
  std::uint64_t line_number = 0;
  for (;;) {
    PreparedLinesReader::Next next = lines_.next(line_, marks_);
    if (next == PreparedLinesReader::Next::kPageEnd) break;
    // Counts every prepared line, long ones included, so the count matches the line numbers in the
    // word records.
    ++line_number;
    if (next == PreparedLinesReader::Next::kLine) {
      // SIZE_MAX takes all of a short line's words at once.
      take_words(line_number, name, SIZE_MAX);
      annotated_.take_line(line_, occurrences_);
      continue;
    }
    // A long line: its text as far as its words need it, its words a part
    // at a time.
    LongLineText text(lines_, line_);
    annotated_.start_long_line(marks_, text);
    // Takes words kWordsAtOnce at a time. For example, 10000 words give batches of 4096, 4096 and
    // 1808, and then false.
    while (take_words(line_number, name, kWordsAtOnce))
      annotated_.take_long_words(occurrences_);
    annotated_.end_long_line();
    // Passes over whatever pieces the annotated writer did not ask for.
    text.finish();
  }
  annotated_.finish_page();
}

// The next words of the line, up to most of them, as its annotated page
// writes them; false when none are left.
bool GroupWrite::take_words(std::uint64_t line_number, std::string_view page, std::size_t most) {
  occurrences_.clear();
  std::size_t count = 0;
  // Stops at the first word of a later line or at most. words_of_line_ only grows and is reused
  // from call to call.
  for (; count < most && words_.next_line() == line_number; ++count) {
    if (count == words_of_line_.size()) words_of_line_.emplace_back();
    words_.word(words_of_line_[count]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const IndexedWord& word = words_of_line_[i];
    // 0 means no later page, which becomes an empty page name.
    std::uint64_t next = page_keys_.next_page(word.key);
    occurrences_.push_back({word.position, pages_.text(word), page, pages_.ids.id(word.key),
                            word.occurrence, page_keys_.last_on_page(word.key),
                            next == 0 ? std::string_view() : pages_.names[next]});
  }
  return count > 0;
}

}  // namespace docbase
