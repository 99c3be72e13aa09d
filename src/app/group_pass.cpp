#include "app/group_pass.h"

#include <atomic>

#include "app/group_pages.h"
#include "app/group_search.h"
#include "app/group_write.h"
#include "platform/background_task.h"

namespace docbase {
namespace {

// Thrown by one half of the pass when the other has failed, so that what it
// holds open is dropped as on any failure.
struct StoppedBeside {};

}  // namespace

void write_groups(RunState& run, std::atomic<long long>& pages_done) {
  GroupPages pages(run);
  auto page_count = static_cast<std::uint64_t>(run.page_count);
  std::atomic<bool> failed{false};
  auto each_page = [&](auto take) {
    for (std::uint64_t page = 1; page <= page_count; ++page) {
      if (failed) throw StoppedBeside();
      take(page);
    }
  };
  auto write = [&] {
    try {
      GroupWrite write(run, pages);
      each_page([&](std::uint64_t page) {
        write.write_page(page);
        ++pages_done;
      });
      write.finish();
    } catch (...) {
      failed = true;
      throw;
    }
  };
  auto search = [&] {
    try {
      GroupSearch search(run, pages);
      each_page([&](std::uint64_t page) { search.search_page(page); });
      search.finish();
    } catch (...) {
      failed = true;
      throw;
    }
  };
  if (run.threads < 2) {
    write();
    search();
    return;
  }
  // The pages on a thread of their own: what it threw is thrown on joining
  // it, and dropped when the search pages failed first.
  BackgroundTask pages_task(write);
  try {
    search();
  } catch (const StoppedBeside&) {
  }
  pages_task.join();
}

}  // namespace docbase
