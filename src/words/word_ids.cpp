#include "words/word_ids.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/field_order.h"
#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {

void number_key_words(RunState& run) {
  KeyList keys(run.own_file(kKeysFile));
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Key words compare as the sorted occurrence records compare them.
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return quoted_less(keys.key(a), keys.key(b)); });
  std::vector<std::uint64_t> ids(keys.size());
  std::uint64_t first = 0;
  for (std::size_t k : order) {
    ids[k] = first;
    first += keys.occurrences(k);
  }
  BinaryWriter out(run.own_file(kWordIdsFile));
  for (std::uint64_t id : ids)
    out.number(id);
  out.close();
}

}  // namespace docbase
