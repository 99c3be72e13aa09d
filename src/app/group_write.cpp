#include "app/group_write.h"

#include <algorithm>

#include "core/work_files.h"
#include "index/contents_page.h"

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

GroupWrite::GroupWrite(RunState& run, const WordIdTexts& ids,
                       const std::vector<std::uint64_t>& groups)
    : run_(run),
      ids_(ids),
      navigation_(grouped_page_names(run)),
      annotated_(run, navigation_, before_page_),
      page_keys_(run) {
  page_names_.emplace_back();
  for (long long page = 1; page <= run.page_count; ++page)
    page_names_.push_back(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
  last_page_of_group_.assign(static_cast<std::size_t>(run.group_count) + 1, 0);
  for (std::size_t page = 1; page < groups.size(); ++page) {
    if (groups[page] != 0 && groups[page] < last_page_of_group_.size())
      last_page_of_group_[groups[page]] = page;
  }
}

void GroupWrite::write(const WalkedLines& lines) {
  for (const WalkedLines::Entry& entry : lines.entries) {
    if (entry.starts_page) {
      start_page(entry.page);
    } else {
      write_line(lines, entry);
    }
  }
}

void GroupWrite::finish() {
  finish_page();
}

void GroupWrite::start_page(const WalkedLines::Page& page) {
  finish_page();
  page_open_ = true;
  page_keys_.read_page(page.number);
  page_name_ = page_names_[page.number];
  annotated_page_ = page.group != 0;
  std::filesystem::path file = run_.own_file(page_name_);
  if (!annotated_page_) {
    plain_.emplace(file);
    return;
  }
  auto group = static_cast<long long>(page.group);
  while (group_ < group)
    annotated_.start_group(++group_);
  annotated_.start_page(page_name_, file, page.last_word_line,
                        page.number == last_page_of_group_[page.group]);
}

void GroupWrite::finish_page() {
  if (!page_open_) return;
  page_open_ = false;
  if (annotated_page_) {
    annotated_.finish_page();
  } else {
    plain_->close();
    run_.written.record(page_name_, plain_->size());
    plain_.reset();
  }
}

void GroupWrite::write_line(const WalkedLines& lines, const WalkedLines::Entry& line) {
  std::string_view text = lines.text(line.at, line.size);
  if (!annotated_page_) {
    plain_->write_line(text);
    return;
  }
  occurrences_.clear();
  for (std::size_t i = line.first_word; i < line.first_word + line.word_count; ++i) {
    const WalkedLines::Word& word = lines.words[i];
    std::uint64_t next = page_keys_.next_page(word.key);
    occurrences_.push_back({word.position, lines.text(word.at, word.size), page_name_,
                            ids_.id(word.key), word.occurrence, page_keys_.last_on_page(word.key),
                            next == 0 ? std::string_view() : page_names_[next]});
  }
  annotated_.take_line(text, occurrences_);
}

}  // namespace docbase
