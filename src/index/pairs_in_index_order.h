#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "core/work_files.h"

namespace docbase {

// A (page, key) pair as the word index pages take it.
struct IndexPair {
  std::uint64_t group = 0;
  std::uint64_t word_id = 0;
  std::uint64_t page = 0;
  std::uint64_t count = 0;
  std::uint64_t occurrence = 0;
  std::uint64_t key = 0;
};

// Hands every pair of kPairsFile to take, with the spelling of its first
// occurrence, in the order of the word index pages: group, word id (as the
// field sorts), page. The pairs come in page order, so this is a counting
// sort into the buckets of (group, word id) with no comparison of pairs:
// one read of the file counts the buckets, then the pairs of as many
// buckets as memory bytes allow are placed by a further read and handed on,
// window after window.
void for_each_pair_in_index_order(
    RunState& run, const WordIdTexts& ids, const KeyList& keys,
    const std::vector<std::uint64_t>& groups, std::size_t memory,
    const std::function<void(const IndexPair&, std::string_view)>& take);

}  // namespace docbase
