/*
 * Loads the tables that both halves of the group pass look pages up in. Page summaries and page
 * names are indexed by page number from 1, with slot 0 left empty, and each group's last page is
 * found from the page groups.
 */
#include "app/group_pages.h"

namespace docbase {

GroupPages::GroupPages(RunState& run)
    : keys(run.own_file(kKeysFile)),
      ids(load_word_ids(run.own_file(kWordIdsFile))),
      groups(load_page_groups(run.own_file(kGroupsFile), run.page_count)) {
  summaries.emplace_back();
  BinaryReader summaries_file(run.own_file(kPagesFile));
  for (PageRecord summary; read_record(summaries_file, summary);)
    summaries.push_back(summary);
  // Pads with empty records when the pages file holds fewer than page_count records.
  summaries.resize(static_cast<std::size_t>(run.page_count) + 1);
  names.emplace_back();
  for (long long page = 1; page <= run.page_count; ++page)
    names.push_back(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
  last_pages.assign(static_cast<std::size_t>(run.group_count) + 1, 0);
  for (std::size_t page = 1; page < groups.size(); ++page) {
    // Pages are visited in ascending order, so each group keeps its highest page number.
    if (groups[page] != 0 && groups[page] < last_pages.size()) last_pages[groups[page]] = page;
  }
}

}  // namespace docbase
