/*
 * Checks that RecordSorter returns items in the order a stable sort by key gives, whether they
 * stay in memory or spill into run files, here named file_s_*, that are merged in one or several
 * rounds. sorted_by feeds items through add and collects what finish hands back. stably_sorted
 * gives the reference from std::stable_sort. Other tests shrink the merge width, the open-file
 * allowance or the system's descriptor limit. When a merge cannot take even two runs, or a run
 * reads back out of order, the run ends with kExitSortFailed and a screen on output.
 */
#include "core/record_sort.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/run_end.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

// key is the sort key. arrival is the position in the input, so the result shows whether equal
// keys kept their order.
struct Item {
  std::uint32_t key;
  std::uint32_t arrival;
};

// Compares keys only, so ties are left to the sorter's stability.
bool by_key(const Item& a, const Item& b) {
  return a.key < b.key;
}

const SortFiles kFiles = {"in.txt", "out.txt"};

// Keys in a narrow range, so that many are equal, and texts of any length.
std::vector<std::pair<Item, std::string>> random_items(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::pair<Item, std::string>> items;
  items.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string text(random() % 12, static_cast<char>('a' + random() % 26));
    // Keys from 0 to 96: 5000 items give about fifty per key.
    items.push_back({{static_cast<std::uint32_t>(random() % 97), i}, text});
  }
  return items;
}

// What the sorter hands over, as "key.arrival.text" items.
std::vector<std::string> sorted_by(RunState& run,
                                   const std::vector<std::pair<Item, std::string>>& items,
                                   const MergeLimits& limits) {
  RecordSorter<Item> sorter(run, kFiles, by_key, limits);
  for (const auto& [item, text] : items)
    sorter.add(item, text);
  std::vector<std::string> out;
  sorter.finish([&out](const Item& item, std::string_view text) {
    out.push_back(std::to_string(item.key) + "." + std::to_string(item.arrival) + "." +
                  std::string(text));
  });
  return out;
}

std::vector<std::string> stably_sorted(std::vector<std::pair<Item, std::string>> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return by_key(a.first, b.first); });
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const auto& [item, text] : items)
    out.push_back(std::to_string(item.key) + "." + std::to_string(item.arrival) + "." + text);
  return out;
}

std::size_t run_files_in(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += entry.path().filename().string().starts_with("file_s_");
  return count;
}

// In memory, in one merge, in rounds of a narrow merge: the order a stable
// sort gives, equal keys in the order they came, and no run file left.
TEST(RecordSort, GivesTheOrderOfAStableSortHoweverMuchSpills) {
  struct Case {
    std::size_t items;
    std::size_t memory;
    std::size_t merge_width;
  } cases[] = {{0, kSortMemory, kMergeWidth},
               {1, kSortMemory, kMergeWidth},
               {5000, kSortMemory, kMergeWidth},
               {5000, 4096, kMergeWidth},
               {5000, 4096, 2},
               {5000, 4096, 3},
               {20000, 1024, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.memory) +
                 " bytes, width " + std::to_string(c.merge_width));
    FolderRun work;
    auto items = random_items(c.items, static_cast<unsigned>(c.items + c.memory));
    EXPECT_EQ(sorted_by(work.run, items, MergeLimits{c.merge_width, SIZE_MAX, c.memory}),
              stably_sorted(items));
    // Run files are removed once merged.
    EXPECT_EQ(run_files_in(work.folder.path()), 0u);
    EXPECT_EQ(work.captured.out(), "");
  }
}

TEST(RecordSort, MergesFewerRunsAtATimeWhenHandlesRunShort) {
  for (std::size_t open_files : {3u, 5u, 12u}) {
    SCOPED_TRACE(open_files);
    FolderRun work;
    auto items = random_items(20000, 11);
    // Unlimited width but few open files: merges have to take fewer runs at a time and still match
    // the stable order.
    EXPECT_EQ(sorted_by(work.run, items, MergeLimits{kMergeWidth, open_files, 2048}),
              stably_sorted(items));
    EXPECT_EQ(work.captured.out(), "");
  }
}

TEST(RecordSort, ShowsTheFileHandleScreenWhenNotEvenTwoRunsCanBeMerged) {
  struct Case {
    std::size_t open_files;
    const char* failed_file;
  } cases[] = {{0, "file_s_1.txt"}, {1, "file_s_2.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open_files);
    FolderRun work;
    auto items = random_items(3000, 5);
    EXPECT_EQ(outcome([&] {
                sorted_by(work.run, items, MergeLimits{kMergeWidth, c.open_files, 8192});
              }),
              kExitSortFailed);
    // file.max: the runs the failed merge was to merge.
    std::string out = work.captured.out();
    // Eleven is the length of "file.max = ".
    std::size_t count_at = out.find("file.max = ") + 11;
    std::size_t count_end = out.find('\n', count_at);
    EXPECT_GT(std::stoul(out.substr(count_at, count_end - count_at)), 1u) << out;
    EXPECT_EQ(out.substr(0, count_at - 11),
              "---------- sort error ----------\nnumber of files > file.max\n");
    EXPECT_EQ(out.substr(count_end),
              std::string("\nsort.input$ = in.txt\nsort.output$ = out.txt\nfile.name.02$ = ") +
                  c.failed_file + "\nfile.num.02 =  0\n");
  }
}

// A run read back out of order: the merge that reads it finds it.
TEST(RecordSort, StopsWithSortErrorWhenARunIsOutOfOrder) {
  FolderRun work;
  // 64 bytes of memory make ten items spill into at least two runs, which the assert below checks.
  RecordSorter<Item> sorter(work.run, kFiles, by_key, MergeLimits{kMergeWidth, SIZE_MAX, 64});
  for (std::uint32_t key : {5u, 1u, 9u, 3u, 7u, 2u, 8u, 4u, 6u, 0u})
    sorter.add({key, 0});
  ASSERT_GE(run_files_in(work.folder.path()), 2u);
  // Overwrites run 1 with keys 9 then 1, descending. Each is written as the Item's raw bytes
  // followed by an empty text.
  BinaryWriter broken(work.folder.path() / run_file_name(1));
  for (std::uint32_t key : {9u, 1u}) {
    Item item{key, 0};
    broken.raw(std::string_view(reinterpret_cast<const char*>(&item), sizeof item));
    broken.bytes("");
  }
  broken.close();
  EXPECT_EQ(outcome([&] { sorter.finish([](const Item&, std::string_view) {}); }), kExitSortFailed);
  EXPECT_EQ(work.captured.out(), "sort error\n");
}

// The lowest descriptor the system would give now: descriptors from it on
// are free.
rlim_t next_free_descriptor() {
  // dup returns the lowest free descriptor, which is released again at once.
  int fd = ::dup(0);
  ::close(fd);
  return static_cast<rlim_t>(fd);
}

// The same through the system's own limit, in a child process so that the
// test process keeps its handles.
int sorted_with_free_handles(rlim_t free_handles) {
  int status = 0;
  {
    FolderRun work;
    auto items = random_items(20000, 13);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    rlimit narrowed = limit;
    // Leaves exactly free_handles new descriptors under the limit.
    narrowed.rlim_cur = next_free_descriptor() + free_handles;
    setrlimit(RLIMIT_NOFILE, &narrowed);
    std::vector<std::string> got;
    status = outcome([&] {
      got = sorted_by(work.run, items, MergeLimits{kMergeWidth, SIZE_MAX, 1024});
    });
    // The folder's removal needs handles of its own.
    setrlimit(RLIMIT_NOFILE, &limit);
    // -1 means the sort returned; the exit code then tells whether its order matched (0) or not
    // (99).
    if (status == -1) status = got == stably_sorted(items) ? 0 : 99;
  }
  return status;
}

TEST(RecordSortDeathTest, NarrowsTheMergeAtTheSystemsHandleLimit) {
  // Four free handles are enough to finish the sort, but two make it fail with kExitSortFailed.
  EXPECT_EXIT(std::_Exit(sorted_with_free_handles(4)), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(std::_Exit(sorted_with_free_handles(2)), ::testing::ExitedWithCode(kExitSortFailed),
              "");
}

}  // namespace
}  // namespace docbase
