#include "app/group_pass.h"

#include <vector>

#include "app/group_walk.h"
#include "app/group_write.h"
#include "app/walked_lines.h"
#include "core/work_files.h"
#include "platform/background_task.h"
#include "platform/handoff_queue.h"
#include "words/listed_pages.h"

namespace docbase {
namespace {

// Stretches of walked lines in flight at once: one being walked, one being
// written, one waiting between them.
constexpr std::size_t kStretches = 3;

struct Stages {
  GroupWalk& walk;
  GroupWrite& write;
  std::atomic<long long>& pages_done;
  std::size_t stretch_bytes;
};

void walk_and_write_in_turn(const std::vector<ListedPage>& pages, const Stages& stages) {
  GroupWalk& walk = stages.walk;
  GroupWrite& write = stages.write;
  WalkedLines lines;
  for (const ListedPage& page : pages) {
    walk.walk(page, lines);
    ++stages.pages_done;
    if (lines.bytes.size() < stages.stretch_bytes) continue;
    write.write(lines);
    lines.clear();
  }
  write.write(lines);
  walk.finish();
  write.finish();
}

// The walk on this thread, the writing on another; stretches of lines go
// from one to the other and back to be filled again. A failure on either
// side closes both queues, which stops the other side.
void walk_beside_writing(const std::vector<ListedPage>& pages, const Stages& stages) {
  GroupWalk& walk = stages.walk;
  GroupWrite& write = stages.write;
  HandoffQueue<WalkedLines> filled(kStretches);
  HandoffQueue<WalkedLines> emptied(kStretches);
  for (std::size_t i = 1; i < kStretches; ++i)
    emptied.push(WalkedLines());
  auto stop = [&] {
    filled.close();
    emptied.close();
  };
  BackgroundTask writer([&] {
    try {
      WalkedLines lines;
      while (filled.pop(lines)) {
        write.write(lines);
        lines.clear();
        emptied.push(std::move(lines));
      }
      write.finish();
    } catch (...) {
      stop();
      throw;
    }
  });
  try {
    WalkedLines lines;
    bool going = true;
    for (auto page = pages.begin(); going && page != pages.end(); ++page) {
      walk.walk(*page, lines);
      ++stages.pages_done;
      if (lines.bytes.size() >= stages.stretch_bytes)
        going = filled.push(std::move(lines)) && emptied.pop(lines);
    }
    if (going) filled.push(std::move(lines));
    filled.close();
  } catch (...) {
    stop();
    throw;  // the writer is waited for as it goes; what it threw is dropped
  }
  writer.join();
  walk.finish();
}

}  // namespace

void write_groups(RunState& run, std::atomic<long long>& pages_done, std::size_t stretch_bytes) {
  WordIdTexts ids(load_word_ids(run.own_file(kWordIdsFile)));
  std::vector<std::uint64_t> groups = load_page_groups(run.own_file(kGroupsFile), run.page_count);
  std::vector<ListedPage> pages = listed_pages(run);
  GroupWalk walk(run, ids, groups);
  GroupWrite write(run, ids, groups);
  Stages stages{walk, write, pages_done, stretch_bytes};
  if (run.threads < 2) {
    walk_and_write_in_turn(pages, stages);
  } else {
    walk_beside_writing(pages, stages);
  }
}

}  // namespace docbase
