// Throughput of the run's external sort on records shaped like the (page,
// key) pairs the word index pages are written from: all in memory, and
// spilled in sorted runs of 1 MB and merged.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "core/record_sort.h"
#include "core/run_state.h"
#include "platform/console.h"
#include "platform/working_folder.h"

namespace docbase {
namespace {

// The record being sorted: four 64-bit fields, of which the comparison reads three.
struct Pair {
  std::uint64_t group;
  std::uint64_t word_id;
  std::uint64_t page;
  std::uint64_t count;
};

// Orders by group, word id and page; count is not compared, so pairs equal in all three may come
// out in any order.
bool in_index_order(const Pair& a, const Pair& b) {
  if (a.group != b.group) return a.group < b.group;
  if (a.word_id != b.word_id) return a.word_id < b.word_id;
  return a.page < b.page;
}

void BM_RecordSort(benchmark::State& state) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("docbase_sort_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::FILE* sink = std::fopen("/dev/null", "w");
  Console console(-1, sink, sink);
  WorkingFolder working(folder);
  RunState run(console, working);
  auto records = static_cast<std::size_t>(state.range(0));
  MergeLimits limits;
  // A nonzero second argument caps sort memory at 1 << 20 = 1048576 bytes, forcing sorted runs to
  // be spilled and merged; otherwise MergeLimits keeps its defaults.
  if (state.range(1) != 0) limits.memory = std::size_t{1} << 20;
  // Seeded once and not reset, so each iteration sorts a different set of records.
  std::mt19937_64 random(7);
  for (auto _ : state) {
    RecordSorter<Pair> sorter(run, {"in", "out"}, in_index_order, limits);
    for (std::size_t i = 0; i < records; ++i)
      sorter.add({1, random() % 200000, 1 + i / 5000, 1 + random() % 9}, "spelling");
    std::uint64_t total = 0;
    // Summing the counts as finish hands records back keeps the sort from being optimized away.
    sorter.finish([&total](const Pair& pair, std::string_view) { total += pair.count; });
    benchmark::DoNotOptimize(total);
  }
  // Items counted are records times iterations.
  state.SetItemsProcessed(static_cast<std::int64_t>(records) * state.iterations());
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::fclose(sink);
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_RecordSort)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace docbase
