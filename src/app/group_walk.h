#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/walked_lines.h"
#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "index/search_page.h"
#include "platform/binary_file.h"
#include "platform/random.h"
#include "words/key_table.h"
#include "words/listed_pages.h"
#include "words/page_walk.h"

namespace docbase {

// The first half of the group pass: reads every page again as the word
// extraction read it, writes each group's search page on the way (its state
// and the random source run on from page to page) and hands the prepared
// lines with their words to the page writer.
class GroupWalk {
 public:
  GroupWalk(RunState& run, const WordIdTexts& ids, const std::vector<std::uint64_t>& groups);
  // Appends the page's entry and lines to lines, handing them over whenever
  // they reach stretch_bytes; false when hand_over answered false (the
  // writer stopped).
  bool walk(const ListedPage& page, WalkedLines& lines, std::size_t stretch_bytes,
            const std::function<bool(WalkedLines&)>& hand_over);
  // The search pages of the groups no page came for, and the last one's end.
  void finish();

 private:
  void open_group(long long group);
  void add_line(WalkedLines& lines, bool annotated, std::string_view page_name);

  RunState& run_;
  const WordIdTexts& ids_;
  const std::vector<std::uint64_t>& groups_;
  KeyTable keys_;
  PageWalker walker_;
  BinaryReader summaries_;
  std::vector<std::string> page_names_;
  RandomSource random_;
  long long group_ = 0;
  std::unique_ptr<SearchPage> search_;
};

}  // namespace docbase
