#include "app/group_write.h"

#include "core/work_files.h"
#include "index/contents_page.h"
#include "platform/record_file.h"

namespace docbase {

GroupWrite::PageKeys::PageKeys(RunState& run)
    : pairs_(run.own_file(kPairsFile)), next_pages_(run.own_file(kNextPagesSortedFile)) {
  has_pair_ = read_record(pairs_, pair_);
  has_next_ = read_record(next_pages_, next_);
}

void GroupWrite::PageKeys::read_page(std::uint64_t page) {
  for (; has_pair_ && pair_.page == page; has_pair_ = read_record(pairs_, pair_)) {
    if (pair_.key >= last_.size()) {
      last_.resize(pair_.key + 1, 0);
      next_page_.resize(pair_.key + 1, 0);
    }
    last_[pair_.key] = pair_.last_occurrence;
    next_page_[pair_.key] = 0;
  }
  for (; has_next_ && next_.page == page; has_next_ = read_record(next_pages_, next_)) {
    if (next_.key < next_page_.size()) next_page_[next_.key] = next_.next_page;
  }
}

GroupWrite::GroupWrite(RunState& run, const GroupPages& pages)
    : run_(run),
      pages_(pages),
      navigation_(grouped_page_names(run)),
      annotated_(run, navigation_, before_page_),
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
  words_.end_page();
}

void GroupWrite::write_plain(const std::string& name) {
  LineWriter out(run_.own_file(name));
  while (lines_.next(line_, marks_) == PreparedLinesReader::Next::kLine)
    out.write_line(line_);
  out.close();
  run_.written.record(name, out.size());
}

void GroupWrite::write_annotated(std::uint64_t number) {
  std::uint64_t group = pages_.group_of(number);
  while (group_ < static_cast<long long>(group))
    annotated_.start_group(++group_);
  const std::string& name = pages_.names[number];
  annotated_.start_page(name, run_.own_file(name), pages_.summaries[number].last_word_line,
                        number == pages_.last_pages[group]);
  std::uint64_t line_number = 0;
  while (lines_.next(line_, marks_) == PreparedLinesReader::Next::kLine) {
    take_words(++line_number, name);
    annotated_.take_line(line_, occurrences_);
  }
  annotated_.finish_page();
}

// The words of the line, as its annotated page writes them.
void GroupWrite::take_words(std::uint64_t line_number, std::string_view page) {
  occurrences_.clear();
  std::size_t count = 0;
  for (; words_.next_line() == line_number; ++count) {
    if (count == words_of_line_.size()) words_of_line_.emplace_back();
    words_.word(words_of_line_[count]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const IndexedWord& word = words_of_line_[i];
    std::uint64_t next = page_keys_.next_page(word.key);
    occurrences_.push_back({word.position, pages_.text(word), page, pages_.ids.id(word.key),
                            word.occurrence, page_keys_.last_on_page(word.key),
                            next == 0 ? std::string_view() : pages_.names[next]});
  }
}

}  // namespace docbase
