#include "app/group_pass.h"

#include <functional>
#include <vector>

#include "app/group_walk.h"
#include "app/group_write.h"
#include "app/walked_lines.h"
#include "core/work_files.h"
#include "platform/two_stages.h"
#include "words/listed_pages.h"

namespace docbase {
void write_groups(RunState& run, std::atomic<long long>& pages_done, std::size_t stretch_bytes) {
  WordIdTexts ids(load_word_ids(run.own_file(kWordIdsFile)));
  std::vector<std::uint64_t> groups = load_page_groups(run.own_file(kGroupsFile), run.page_count);
  std::vector<ListedPage> pages = listed_pages(run);
  GroupWalk walk(run, ids, groups);
  GroupWrite write(run, ids, groups);
  // The walk on this thread; the writing, with more than one thread, on another.
  auto produce = [&](auto& hand_over) {
    WalkedLines lines;
    std::function<bool(WalkedLines&)> give = hand_over;
    for (const ListedPage& page : pages) {
      if (!walk.walk(page, lines, stretch_bytes, give)) return;
      ++pages_done;
    }
    if (hand_over(lines)) walk.finish();
  };
  run_two_stages<WalkedLines>(
      run.threads >= 2, produce, [&write](const WalkedLines& lines) { write.write(lines); },
      [&write] { write.finish(); });
}

}  // namespace docbase
