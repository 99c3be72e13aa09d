#include "index/all_words_index.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/field_order.h"
#include "core/word_id_mentions.h"
#include "core/work_files.h"
#include "index/page_pieces.h"
#include "platform/binary_file.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

struct GroupWord {
  std::uint64_t word_id;
  std::uint64_t group;
  std::uint64_t key;
  std::uint64_t count;
};

// A type of its own, so that the sort's comparisons are inlined.
struct ByWordIdAndGroup {
  bool operator()(const GroupWord& a, const GroupWord& b) const {
    if (a.word_id != b.word_id) return word_id_less(a.word_id, b.word_id);
    return padded_less(a.group, b.group, kGroupWidth, ' ');
  }
};

// Lines of a group's word list that hold a word id without being that
// word's own lines: a word that holds the id, or a longer word id that
// begins with it.
class ForeignMentions {
 public:
  void add(std::uint64_t word_id, std::uint64_t group, std::uint64_t lines) {
    counts_[Slot{word_id, group}] += lines;
  }
  std::uint64_t lines(std::uint64_t word_id, std::uint64_t group) const {
    auto found = counts_.find(Slot{word_id, group});
    return found == counts_.end() ? 0 : found->second;
  }

 private:
  struct Slot {
    std::uint64_t word_id;
    std::uint64_t group;
    bool operator==(const Slot&) const = default;
  };
  struct SlotHash {
    std::size_t operator()(const Slot& slot) const {
      return std::hash<std::uint64_t>{}(slot.word_id * 0x9e3779b97f4a7c15ULL ^ slot.group);
    }
  };
  std::unordered_map<Slot, std::uint64_t, SlotHash> counts_;
};

// The word ids in the text of a word id: itself and, from the
// hundred-millionth on, the shorter ids its digits begin with.
std::vector<std::uint64_t> ids_in_word_id(std::uint64_t word_id) {
  std::string text;
  append_word_id(text, word_id);
  std::vector<std::uint64_t> ids;
  word_ids_in(text, ids);
  return ids;
}

ForeignMentions count_foreign_mentions(RunState& run) {
  ForeignMentions mentions;
  std::vector<std::uint64_t> ids = load_word_ids(run.own_file(kWordIdsFile));
  std::vector<std::uint64_t> groups = load_page_groups(run.own_file(kGroupsFile), run.page_count);
  {
    BinaryReader in(run.own_file(kMentionsFile));
    MentionRecord mention;
    while (read_record(in, mention)) {
      std::vector<std::uint64_t> own = ids_in_word_id(ids[mention.key]);
      for (std::uint64_t id : mention.ids) {
        if (std::find(own.begin(), own.end(), id) == own.end())
          mentions.add(id, groups[mention.page], 1);
      }
    }
  }
  // Every line of a word whose id holds a shorter id holds that one too.
  BinaryReader in(run.own_file(kGroupWordsSortedFile));
  GroupWordRecord word;
  while (read_record(in, word)) {
    if (word.word_id < 100'000'000) continue;
    for (std::uint64_t id : ids_in_word_id(word.word_id)) {
      if (id != word.word_id) mentions.add(id, word.group, word.count);
    }
  }
  return mentions;
}

void write_link(LineWriter& page, const GroupWordRecord& word, const std::string* count) {
  std::string line = "&nbsp;&nbsp;<a href=\"i_";
  line.append(std::to_string(word.group)).append(".htm#");
  append_word_id(line, word.word_id);
  line.append("\" id=\"");
  append_word_id(line, word.word_id);
  line.append("\">(i_").append(std::to_string(word.group));
  if (count != nullptr) line.append(",&nbsp;&nbsp;").append(*count);
  line.append(")</a>");
  page.write_line(line);
}

void write_words(LineWriter& page, RunState& run) {
  ForeignMentions mentions = count_foreign_mentions(run);
  BinaryReader in(run.own_file(kGroupWordsSortedFile));
  GroupWordRecord current;
  if (!read_record(in, current)) {
    // Nothing indexed: an empty word and a last link without a group.
    page.write_line("");
    page.write_line("&nbsp;&nbsp;<a href=\"i_0.htm#\" id=\"\">(i_0)</a>");
    return;
  }
  page.write_line(current.first_spelling);
  GroupWordRecord next;
  while (read_record(in, next)) {
    std::string count =
        std::to_string(current.count + mentions.lines(current.word_id, current.group));
    write_link(page, current, &count);
    if (next.word_id != current.word_id) {
      page.write_line("<br>");
      page.write_line(next.first_spelling);
    }
    std::swap(current, next);
  }
  // The very last link goes without a count.
  write_link(page, current, nullptr);
}

}  // namespace

void sort_all_words(RunState& run, const MergeLimits& limits) {
  RecordSorter<GroupWord, ByWordIdAndGroup> sorter(
      run, {std::string(kGroupWordsFile), std::string(kGroupWordsSortedFile)}, ByWordIdAndGroup{},
      limits);
  {
    BinaryReader in(run.own_file(kGroupWordsFile));
    GroupWordRecord word;
    while (read_record(in, word))
      sorter.add({word.word_id, word.group, word.key, word.count}, word.first_spelling);
  }
  BinaryWriter out(run.own_file(kGroupWordsSortedFile));
  sorter.finish([&out](const GroupWord& word, std::string_view spelling) {
    write_record(out, GroupWordRecord{word.word_id, word.group, word.key, word.count,
                                      std::string(spelling)});
  });
  out.close();
}

void write_all_words_page(RunState& run) {
  LineWriter page(run.file("index.htm"));
  write_page_head(page, run, "<title>index of key words</title>");
  write_information_lines(page);
  write_details_lines(page);
  write_date_and_time_lines(page);
  page.write_line("<br><br>");
  page.write_line("Use a combination of two keys (CTRL + F) to search.");
  page.write_line("<br><br>");
  write_words(page, run);
  page.write_line("</body>");
  page.write_line("</html>");
  page.close();
  run.written.record("index.htm", page.size());
}

}  // namespace docbase
