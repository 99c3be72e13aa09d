#include "app/group_pass.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/work_files.h"
#include "index/contents_page.h"
#include "index/search_page.h"
#include "pages/annotated_page_writer.h"
#include "pages/navigation.h"
#include "platform/binary_file.h"
#include "platform/random.h"
#include "platform/record_file.h"
#include "words/key_table.h"
#include "words/listed_pages.h"
#include "words/page_walk.h"

namespace docbase {
namespace {

// The last occurrence number and the next page of every key of one page,
// read with the page from the pairs and the sorted next pages.
class PageKeys {
 public:
  explicit PageKeys(RunState& run)
      : pairs_(run.own_file(kPairsFile)), next_pages_(run.own_file(kNextPagesSortedFile)) {
    has_pair_ = read_record(pairs_, pair_);
    has_next_ = read_record(next_pages_, next_);
  }

  void read_page(std::uint64_t page) {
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
  std::uint64_t last_on_page(std::uint32_t key) const {
    return key < last_.size() ? last_[key] : 0;
  }
  std::uint64_t next_page(std::uint32_t key) const {
    return key < next_page_.size() ? next_page_[key] : 0;
  }

 private:
  BinaryReader pairs_;
  BinaryReader next_pages_;
  PairRecord pair_;
  NextPageRecord next_;
  bool has_pair_ = false;
  bool has_next_ = false;
  std::vector<std::uint64_t> last_;       // per key, valid for the keys of the page
  std::vector<std::uint64_t> next_page_;  // per key, valid for the keys of the page
};

class GroupPass {
 public:
  explicit GroupPass(RunState& run)
      : run_(run),
        walker_(keys_, PageWalker::Keys::kFind),
        ids_(load_word_ids(run.own_file(kWordIdsFile))),
        groups_(load_page_groups(run.own_file(kGroupsFile), run.page_count)),
        navigation_(grouped_page_names(run)),
        annotated_(run, navigation_, before_page_),
        page_keys_(run),
        summaries_(run.own_file(kPagesFile)) {
    KeyList keys(run.own_file(kKeysFile));
    for (std::size_t key = 0; key < keys.size(); ++key)
      keys_.add(keys.key(key));
    page_names_.emplace_back();
    for (long long page = 1; page <= run.page_count; ++page)
      page_names_.push_back(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
    last_page_of_group_.assign(static_cast<std::size_t>(run.group_count) + 1, 0);
    for (std::size_t page = 1; page < groups_.size(); ++page) {
      if (groups_[page] != 0) last_page_of_group_[groups_[page]] = page;
    }
  }

  void write_page(const ListedPage& page) {
    PageRecord summary;
    read_record(summaries_, summary);
    std::uint64_t group = groups_[page.number];
    if (group != 0) open_group(static_cast<long long>(group));
    page_keys_.read_page(page.number);
    const std::string& name = page_names_[page.number];
    std::filesystem::path file = run_.own_file(name);
    bool annotated = summary.occurrences > 0 && group != 0;
    std::optional<LineWriter> plain;
    if (annotated) {
      annotated_.start_page(name, file, summary.last_word_line,
                            page.number == last_page_of_group_[group]);
    } else {
      plain.emplace(file);
    }
    walker_.start_page();
    LineReader source(page.source);
    std::string line;
    while (source.read_line(line)) {
      if (!walker_.take_line(line)) continue;
      if (!annotated) {
        plain->write_line(walker_.prepared_line());
        continue;
      }
      take_occurrences(name);
      annotated_.take_line(walker_.prepared_line(), occurrences_);
    }
    if (annotated) annotated_.finish_page();
    if (plain) {
      plain->close();
      run_.written.record(name, plain->size());
    }
  }

  void finish() {
    while (group_ < run_.group_count)
      open_group(group_ + 1);
    if (search_) search_->close();
  }

 private:
  void open_group(long long group) {
    while (group_ < group) {
      if (search_) search_->close();
      ++group_;
      search_ = std::make_unique<SearchPage>(run_, group_, random_);
      annotated_.start_group(group_);
    }
  }

  void take_occurrences(const std::string& page) {
    occurrences_.clear();
    for (const LineOccurrence& found : walker_.occurrences()) {
      std::uint64_t next = page_keys_.next_page(found.key);
      PageOccurrence occurrence{found.position,
                                walker_.word(found),
                                page,
                                ids_[found.key],
                                found.occurrence,
                                page_keys_.last_on_page(found.key),
                                next == 0 ? std::string_view() : page_names_[next]};
      occurrences_.push_back(occurrence);
      search_->take({page, walker_.line_number(), occurrence.word, occurrence.word_id,
                     occurrence.occurrence});
    }
  }

  RunState& run_;
  KeyTable keys_;
  PageWalker walker_;
  std::vector<std::uint64_t> ids_;
  std::vector<std::uint64_t> groups_;
  std::vector<std::string> page_names_;
  std::vector<std::uint64_t> last_page_of_group_;
  Navigation navigation_;
  std::string before_page_;
  AnnotatedPageWriter annotated_;
  PageKeys page_keys_;
  BinaryReader summaries_;
  RandomSource random_;
  long long group_ = 0;
  std::unique_ptr<SearchPage> search_;
  std::vector<PageOccurrence> occurrences_;
};

}  // namespace

void write_groups(RunState& run) {
  GroupPass pass(run);
  for_each_listed_page(run, "group pass",
                       [&pass](const ListedPage& page) { pass.write_page(page); });
  pass.finish();
}

}  // namespace docbase
