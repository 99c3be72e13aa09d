/*
 * Reads each listed page's source again through a page walker. For each page it appends an entry,
 * the prepared lines and, for annotated pages, their word occurrences to WalkedLines, and it feeds
 * each occurrence to the current group's search page. walk must be called once per page in
 * page-list order, since the summaries file yields one record per call and groups only open
 * forward. finish opens the search pages of the remaining groups and closes the last one.
 */
#include "app/group_walk.h"

#include <string>

#include "core/work_files.h"
#include "platform/record_file.h"

namespace docbase {

GroupWalk::GroupWalk(RunState& run, const WordIdTexts& ids,
                     const std::vector<std::uint64_t>& groups)
    : run_(run),
      ids_(ids),
      groups_(groups),
      walker_(keys_, PageWalker::Keys::kFind),
      summaries_(run.own_file(kPagesFile)) {
  // Fills keys_, which walker_ was built on in the initializer list; keys_ is declared before
  // walker_, so it already exists there.
  KeyList keys(run.own_file(kKeysFile));
  for (std::size_t key = 0; key < keys.size(); ++key)
    keys_.add(keys.key(key));
  page_names_.emplace_back();
  for (long long page = 1; page <= run.page_count; ++page)
    page_names_.push_back(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
}

bool GroupWalk::walk(const ListedPage& page, WalkedLines& lines, std::size_t stretch_bytes,
                     const std::function<bool(WalkedLines&)>& hand_over) {
  PageRecord summary;
  // One summary is read per call, so the nth call reads the nth page's record.
  read_record(summaries_, summary);
  std::uint64_t group = page.number < groups_.size() ? groups_[page.number] : 0;
  if (group != 0) open_group(static_cast<long long>(group));
  bool annotated = summary.occurrences > 0 && group != 0;
  WalkedLines::Entry start;
  start.starts_page = true;
  // Unannotated pages carry group 0 in their entry.
  start.page = {page.number, annotated ? group : 0, summary.last_word_line};
  lines.entries.push_back(start);
  walker_.start_page();
  LineReader source(page.source);
  std::string line;
  while (source.read_line(line)) {
    // Lines the walker does not take add no entry and no bytes.
    if (!walker_.take_line(line)) continue;
    add_line(lines, annotated, page_names_[page.number]);
    // A long page goes over in several stretches, so that no more than a
    // few of them are held.
    if (lines.bytes.size() >= stretch_bytes && !hand_over(lines)) return false;
  }
  return true;
}

void GroupWalk::add_line(WalkedLines& lines, bool annotated, std::string_view page_name) {
  const std::string& prepared = walker_.prepared_line();
  WalkedLines::Entry entry;
  // at and size locate the line inside lines.bytes; first_word and word_count locate its words in
  // lines.words.
  entry.at = lines.bytes.size();
  entry.size = prepared.size();
  entry.first_word = lines.words.size();
  lines.bytes.append(prepared);
  if (annotated) {
    for (const LineOccurrence& found : walker_.occurrences()) {
      std::string_view word = walker_.word(found);
      // Each word's text is appended after the line's bytes, so its offset is the size of bytes
      // before the append.
      lines.words.push_back(
          {found.position, lines.bytes.size(), word.size(), found.key, found.occurrence});
      lines.bytes.append(word);
      search_->take({page_name, walker_.line_number(), word, ids_.id(found.key), found.occurrence});
    }
  }
  entry.word_count = lines.words.size() - entry.first_word;
  lines.entries.push_back(entry);
}

void GroupWalk::finish() {
  while (group_ < run_.group_count)
    open_group(group_ + 1);
  if (search_) search_->close();
}

// Groups between the current one and the one asked for get their own, wordless, search pages. A
// group number at or below the current one changes nothing.
void GroupWalk::open_group(long long group) {
  while (group_ < group) {
    if (search_) search_->close();
    ++group_;
    search_ = std::make_unique<SearchPage>(run_, group_, random_);
  }
}

}  // namespace docbase
