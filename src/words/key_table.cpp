/*
 * Numbers lowered words as keys in a hash table with linear probing. The key bytes lie back to
 * back in one string, bounded by offsets in ends_, and a slot holds a key's number plus one, so 0
 * marks a free slot. add and find both go through slot_of, which stops at the key's slot or at the
 * first free one. grow doubles the slots once more than half are taken, placing the keys again
 * from their stored hashes, so key numbers never change.
 */
#include "words/key_table.h"

#include <functional>

#include "platform/bytes.h"

namespace docbase {
namespace {

std::uint32_t hash_of(std::string_view key) {
  std::uint64_t hash = std::hash<std::string_view>{}(key);
  // The 64-bit hash is folded to 32 bits by xoring its halves, so both halves count.
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// A power of two, since slot_of and grow mask with size minus 1; doubling keeps it one.
constexpr std::size_t kFirstSlots = 1024;

constexpr std::string_view kMarkedBlank = "&nbsp;";

}  // namespace

bool key_of_word(std::string_view word, std::string& key) {
  key.resize(word.size());
  lower_into(word, key.data());
  // The cheap test for '&' spares most words the substring search; "A&NBSP;b" gives false because
  // the key is already lowered.
  return key.find('&') == std::string::npos || !contains(key, kMarkedBlank);
}

// The leading 0 is key 0's start, so size() is ends_.size() minus 1.
KeyTable::KeyTable() : ends_{0}, slots_(kFirstSlots, 0) {}

std::size_t KeyTable::slot_of(std::string_view key, std::uint64_t hash) const {
  std::size_t mask = slots_.size() - 1;
  // The probe always ends, as add keeps at most half the slots taken.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    std::uint32_t held = slots_[slot];
    if (held == 0) return slot;
    if (hashes_[held - 1] == hash && this->key(held - 1) == key) return slot;
  }
}

std::uint32_t KeyTable::find(std::string_view key) const {
  std::uint32_t held = slots_[slot_of(key, hash_of(key))];
  return held == 0 ? kAbsent : held - 1;
}

std::uint32_t KeyTable::add(std::string_view key) {
  std::uint32_t hash = hash_of(key);
  std::size_t slot = slot_of(key, hash);
  if (slots_[slot] != 0) return slots_[slot] - 1;
  std::uint32_t number = size();
  bytes_.append(key);
  ends_.push_back(bytes_.size());
  hashes_.push_back(hash);
  slots_[slot] = number + 1;
  // At most half the slots taken keeps the probes short.
  if (2 * (static_cast<std::size_t>(number) + 1) > slots_.size()) grow();
  return number;
}

void KeyTable::grow() {
  std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
  std::size_t mask = slots.size() - 1;
  for (std::uint32_t number = 0; number < size(); ++number) {
    // The keys are distinct, so only a free slot is sought and no bytes are compared.
    std::size_t slot = hashes_[number] & mask;
    while (slots[slot] != 0)
      slot = (slot + 1) & mask;
    slots[slot] = number + 1;
  }
  slots_.swap(slots);
}

}  // namespace docbase
