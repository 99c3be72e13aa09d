#include "app/group_pass.h"

#include <string>

#include "index/search_page.h"
#include "index/word_index_page.h"
#include "pages/annotated_pages.h"
#include "platform/random.h"

namespace docbase {

void write_groups(RunState& run) {
  // What one group's pages leave to the next group's.
  std::string before_page;
  long long entry_counter = 0;
  RandomSource random;
  for (long long group = 1; group <= run.group_count; ++group) {
    annotate_group(run, group, before_page);
    write_word_index_page(run, group, entry_counter);
    write_search_page(run, group, random);
  }
}

}  // namespace docbase
