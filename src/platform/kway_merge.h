#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace docbase {

// Merges sorted inputs into one sorted stream, the engine of every merge of
// the program. next(i, item) reads input i's next item into item and answers
// false at its end; less orders two items; emit takes each item in turn, the
// least head first. Of equal heads the input with the lower number goes
// first, so equal items keep the order of their inputs.
template <typename Item, typename Next, typename Less, typename Emit>
void merge_sorted(std::size_t inputs, Next next, Less less, Emit emit) {
  std::vector<Item> heads(inputs);
  std::vector<std::size_t> heap;
  heap.reserve(inputs);
  auto later = [&](std::size_t a, std::size_t b) {
    if (less(heads[b], heads[a])) return true;
    return !less(heads[a], heads[b]) && b < a;
  };
  for (std::size_t i = 0; i < inputs; ++i) {
    if (next(i, heads[i])) heap.push_back(i);
  }
  std::make_heap(heap.begin(), heap.end(), later);
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    std::size_t least = heap.back();
    emit(heads[least]);
    if (next(least, heads[least])) {
      std::push_heap(heap.begin(), heap.end(), later);
    } else {
      heap.pop_back();
    }
  }
}

}  // namespace docbase
