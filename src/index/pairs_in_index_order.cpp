/*
 * Sorts the pairs of the pairs file into index order by counting instead of comparing. Buckets
 * numbers each (group, key) cell so that bucket order is group first, then key in word id order. A
 * first read of the file fills each bucket's pair count and spelling byte count. Window turns
 * those counts into starting offsets for a run of buckets. A further read places each pair of that
 * run at its bucket's cursor, with its spelling copied into one shared string. The run's pairs are
 * then handed on in bucket order, and the next window starts where this one ended.
 */
#include "index/pairs_in_index_order.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/field_order.h"
#include "platform/binary_file.h"

namespace docbase {
namespace {

// A pair held in its bucket; group and key follow from the bucket.
struct HeldPair {
  std::uint64_t occurrence;
  std::uint32_t page;
  std::uint32_t count;  // the occurrences of a key on one page
  // The spelling's offset in the window's shared spelling string; spelling_size is its length. An
  // offset, unlike a view, stays valid when the string grows.
  std::uint32_t spelling_at;
  std::uint32_t spelling_size;
};

// Bucket b stands for group b / keys_ and for the key at word id place b % keys_. With 3 keys,
// group 2 and place 1 give bucket 7, and group_of(7) = 2, key_of(7) = by_rank_[1].
class Buckets {
 public:
  Buckets(const WordIdTexts& ids, const std::vector<std::uint64_t>& groups)
      : groups_(groups), keys_(ids.size()), rank_(ids.size()), by_rank_(ids.size()) {
    // The buckets of one group go by word id as the field sorts.
    std::iota(by_rank_.begin(), by_rank_.end(), 0);
    std::sort(by_rank_.begin(), by_rank_.end(), [&ids](std::uint32_t a, std::uint32_t b) {
      return word_id_less(ids.number(a), ids.number(b));
    });
    for (std::uint32_t place = 0; place < by_rank_.size(); ++place)
      rank_[by_rank_[place]] = place;
    // group_count_ ends as the largest group value rather than a count. Every group from 0 to that
    // value gets a row of keys_ buckets, even a value that no page has.
    for (std::uint64_t group : groups)
      group_count_ = std::max(group_count_, group);
    std::size_t buckets = static_cast<std::size_t>(group_count_ + 1) * keys_;
    pairs.assign(buckets, 0);
    bytes.assign(buckets, 0);
  }

  std::size_t of(const PairRecord& pair) const {
    // groups_ is indexed by the pair's page, so it needs an entry for every page in the file. It
    // is held by reference and must outlive the Buckets.
    return static_cast<std::size_t>(groups_[pair.page]) * keys_ + rank_[pair.key];
  }
  std::size_t size() const { return pairs.size(); }
  std::uint64_t group_of(std::size_t bucket) const { return bucket / keys_; }
  std::uint32_t key_of(std::size_t bucket) const { return by_rank_[bucket % keys_]; }

  std::vector<std::uint32_t> pairs;  // per bucket
  std::vector<std::uint64_t> bytes;  // per bucket: of the spellings its pairs keep

 private:
  const std::vector<std::uint64_t>& groups_;
  std::size_t keys_;
  std::vector<std::uint32_t> rank_;     // per key: its place in word id order
  std::vector<std::uint32_t> by_rank_;  // the keys in word id order
  std::uint64_t group_count_ = 0;
};

// The held pairs of buckets first to end, each bucket's in page order.
class Window {
 public:
  // cursor_ starts as each bucket's offset in held_, a running sum of the counts: counts 2, 0, 3
  // give offsets 0, 2, 2.
  Window(const Buckets& buckets, std::size_t first, std::size_t end)
      : first_(first), end_(end), cursor_(end - first) {
    std::size_t pairs = 0;
    std::size_t bytes = 0;
    for (std::size_t b = first; b < end; ++b) {
      cursor_[b - first] = pairs;
      pairs += buckets.pairs[b];
      bytes += buckets.bytes[b];
    }
    held_.resize(pairs);
    spellings_.reserve(bytes);
  }
  bool holds(std::size_t bucket) const { return first_ <= bucket && bucket < end_; }
  void place(std::size_t bucket, const PairRecord& pair) {
    auto at = static_cast<std::uint32_t>(spellings_.size());
    spellings_.append(pair.first_spelling);
    // Each place advances its bucket's cursor. After every pair is placed, cursor_[b] is where
    // bucket b + 1 starts, which end_of reads. Pairs of one bucket keep the order the file gives
    // them.
    held_[cursor_[bucket - first_]++] = {pair.first_occurrence,
                                         static_cast<std::uint32_t>(pair.page),
                                         static_cast<std::uint32_t>(pair.count), at,
                                         static_cast<std::uint32_t>(pair.first_spelling.size())};
  }
  std::size_t end_of(std::size_t bucket) const { return cursor_[bucket - first_]; }
  const HeldPair& held(std::size_t at) const { return held_[at]; }
  std::string_view spelling(const HeldPair& pair) const {
    return std::string_view(spellings_).substr(pair.spelling_at, pair.spelling_size);
  }

 private:
  std::size_t first_;
  std::size_t end_;
  std::vector<std::size_t> cursor_;  // per bucket: where its next pair goes
  std::vector<HeldPair> held_;
  std::string spellings_;
};

}  // namespace

void for_each_pair_in_index_order(
    RunState& run, const WordIdTexts& ids, const KeyList& keys,
    const std::vector<std::uint64_t>& groups, std::size_t memory,
    const std::function<void(const IndexPair&, std::string_view)>& take) {
  Buckets buckets(ids, groups);
  {
    // This first read only counts: pairs and spelling bytes per bucket, which size the windows.
    BinaryReader in(run.own_file(kPairsFile));
    PairRecord pair;
    while (read_record(in, pair)) {
      std::size_t bucket = buckets.of(pair);
      ++buckets.pairs[bucket];
      buckets.bytes[bucket] += pair.first_spelling.size();
    }
  }
  std::size_t first = 0;
  while (first < buckets.size()) {
    // As many buckets as the memory holds, one at least.
    std::size_t end = first;
    std::size_t bytes = 0;
    // The do-while takes the first bucket even when that bucket alone exceeds memory, so the loop
    // always advances. With memory 100 and bucket costs 60, 30, 20, the window holds the first two
    // (90 bytes), because adding the third would reach 110.
    do {
      bytes += buckets.pairs[end] * sizeof(HeldPair) + buckets.bytes[end];
      ++end;
    } while (end < buckets.size() &&
             bytes + buckets.pairs[end] * sizeof(HeldPair) + buckets.bytes[end] <= memory);
    Window window(buckets, first, end);
    // Each window rereads the whole file and keeps only its own buckets' pairs.
    BinaryReader in(run.own_file(kPairsFile));
    PairRecord pair;
    while (read_record(in, pair)) {
      std::size_t bucket = buckets.of(pair);
      if (window.holds(bucket)) window.place(bucket, pair);
    }
    // held_ lays the window's buckets end to end, so one index walks all of them, and each bucket
    // stops at its end.
    std::size_t at = 0;
    for (std::size_t bucket = first; bucket < end; ++bucket) {
      std::uint32_t key = buckets.key_of(bucket);
      std::uint64_t group = buckets.group_of(bucket);
      for (; at < window.end_of(bucket); ++at) {
        const HeldPair& held = window.held(at);
        std::string_view spelling = window.spelling(held);
        // A pair with an empty spelling gets the key's text from keys instead.
        take({group, ids.number(key), held.page, held.count, held.occurrence, key},
             spelling.empty() ? keys.key(key) : spelling);
      }
    }
    first = end;
  }
}

}  // namespace docbase
