#include "words/word_ids.h"

#include <algorithm>
#include <vector>

#include "core/field_order.h"
#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {

namespace {

// A key word's first eight bytes as one number, a shorter word filled up
// with double quotes: numbers compare as quoted_less compares the words,
// as far as those bytes go, for words that hold no double quote (the quote
// treatment of the word extraction leaves none).
std::uint64_t leading_bytes(std::string_view key) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i)
    value = value << 8 | static_cast<unsigned char>(i < key.size() ? key[i] : '"');
  return value;
}

struct SortedKey {
  std::uint64_t leading;
  std::size_t key;
};

}  // namespace

void number_key_words(RunState& run) {
  KeyList keys(run.own_file(kKeysFile));
  std::vector<SortedKey> order(keys.size());
  for (std::size_t key = 0; key < keys.size(); ++key)
    order[key] = {leading_bytes(keys.key(key)), key};
  // Key words compare as the sorted occurrence records compare them; most
  // comparisons end at the leading bytes.
  std::sort(order.begin(), order.end(), [&keys](const SortedKey& a, const SortedKey& b) {
    if (a.leading != b.leading) return a.leading < b.leading;
    return quoted_less(keys.key(a.key), keys.key(b.key));
  });
  std::vector<std::uint64_t> ids(keys.size());
  std::uint64_t first = 0;
  for (const SortedKey& sorted : order) {
    ids[sorted.key] = first;
    first += keys.occurrences(sorted.key);
  }
  BinaryWriter out(run.own_file(kWordIdsFile));
  for (std::uint64_t id : ids)
    out.number(id);
  out.close();
}

}  // namespace docbase
