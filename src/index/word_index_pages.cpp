/*
 * Writes the word index page of every group by streaming (page, key) pairs, ordered by group, word
 * id and page, into GroupPages. That class opens one WordIndexPage at a time in ascending group
 * order, and any group number with no pairs still gets a page holding its empty entry. Alongside
 * the pages, it keeps one GroupWordRecord per word and group and writes it to kGroupWordsFile when
 * the word changes or the page closes. The entry counter it owns runs across all pages.
 */
#include "index/word_index_pages.h"

#include <memory>
#include <string>
#include <vector>

#include "core/field_order.h"
#include "core/word_id_texts.h"
#include "core/work_files.h"
#include "index/contents_page.h"
#include "index/pairs_in_index_order.h"
#include "index/word_index_page.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

// The pages of the groups, one after another, and each group's words.
class GroupPages {
 public:
  GroupPages(RunState& run, const WordIdTexts& ids, std::vector<std::string> contents)
      : run_(run),
        ids_(ids),
        contents_(std::move(contents)),
        words_(run.own_file(kGroupWordsFile)) {
    // Names for pages 0 to page_count inclusive, so pair.page can index the vector directly.
    for (long long page = 0; page <= run.page_count; ++page)
      page_names_.push_back(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
    // Group 1 is opened at once, so a run with no pairs still writes its page.
    open(1);
  }

  void take(const IndexPair& pair, std::string_view word) {
    // Pairs must come in ascending group order. A pair of group 3 arriving while group 1 is open
    // closes 1, writes 2 as an empty page and opens 3.
    while (static_cast<long long>(pair.group) > group_)
      open(group_ + 1);
    page_->add({ids_.id(pair.key), page_names_[pair.page], std::string(word), pair.count,
                pair.occurrence});
    // Later pages of the same word add to its count; the first pair's key and spelling are kept.
    if (has_word_ && word_.word_id == pair.word_id) {
      word_.count += pair.count;
      return;
    }
    hand_on_word();
    word_ = {pair.word_id, pair.group, pair.key, pair.count, std::string(word)};
    has_word_ = true;
  }

  void finish() {
    // Groups after the last pair are opened so that each gets its page.
    while (group_ < run_.group_count)
      open(group_ + 1);
    close_page();
    words_.close();
  }

 private:
  void open(long long group) {
    close_page();
    group_ = group;
    // The contents page goes with the last word index page, whose writing of
    // it is the one the document base keeps.
    bool last = group == run_.group_count || run_.group_count < 1;
    page_ =
        std::make_unique<WordIndexPage>(run_, group, entry_counter_, last ? &contents_ : nullptr);
  }

  void close_page() {
    // The held word is written before the page closes, so a word found in two groups yields one
    // record per group.
    hand_on_word();
    if (page_) page_->close();
    page_.reset();
  }

  void hand_on_word() {
    if (has_word_) write_record(words_, word_);
    has_word_ = false;
  }

  RunState& run_;
  const WordIdTexts& ids_;
  std::vector<std::string> contents_;
  std::vector<std::string> page_names_;  // by page number
  BinaryWriter words_;
  long long group_ = 0;
  long long entry_counter_ = 0;
  std::unique_ptr<WordIndexPage> page_;
  GroupWordRecord word_;
  bool has_word_ = false;
};

}  // namespace

void write_word_index_pages(RunState& run, std::size_t memory) {
  KeyList keys(run.own_file(kKeysFile));
  WordIdTexts ids(load_word_ids(run.own_file(kWordIdsFile)));
  std::vector<std::uint64_t> groups = load_page_groups(run.own_file(kGroupsFile), run.page_count);
  GroupPages pages(run, ids, grouped_page_names(run));
  for_each_pair_in_index_order(
      run, ids, keys, groups, memory,
      [&pages](const IndexPair& pair, std::string_view word) { pages.take(pair, word); });
  pages.finish();
}

}  // namespace docbase
