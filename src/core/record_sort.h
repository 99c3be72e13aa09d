#pragma once
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/run_state.h"
#include "core/sort_stops.h"
#include "platform/binary_file.h"
#include "platform/file_io.h"
#include "platform/kway_merge.h"

namespace docbase {

inline constexpr std::size_t kMergeWidth = 50;
// Records held in memory before a sorted run of them goes to disk.
inline constexpr std::size_t kSortMemory = std::size_t{32} << 20;

struct MergeLimits {
  std::size_t merge_width = kMergeWidth;  // run files merged at once, at least 2
  // Files a merge may hold open at once, its output included; opening one
  // more fails as if the system had no handle left. Tests lower it.
  std::size_t open_files = std::numeric_limits<std::size_t>::max();
  std::size_t memory = kSortMemory;
};

// The name of a sorted run on disk: "file_s_", its number and ".txt", so that
// the clean-up of every run removes what a killed one left.
std::string run_file_name(std::size_t number);

// The external merge sort of the program: records of a fixed part and a byte
// string, ordered by less on their fixed parts (equal ones keep the order in
// which they came). Up to the memory limit they are sorted in memory; beyond
// it sorted runs go to disk and are merged, at most merge_width at a time,
// narrowing when file handles run short. Each merge checks the order it
// gives. Stops the run with "sort error" or the file-handle screen.
template <typename Fixed, typename Less = bool (*)(const Fixed&, const Fixed&)>
class RecordSorter {
  static_assert(std::is_trivially_copyable_v<Fixed>);

 public:
  RecordSorter(RunState& run, SortFiles files, Less less, MergeLimits limits = {})
      : run_(run), files_(std::move(files)), less_(less), limits_(limits) {
    limits_.merge_width = std::max<std::size_t>(2, limits_.merge_width);
  }
  ~RecordSorter() {
    for (std::size_t number : pending_)
      WorkingFolder::discard_file(run_.own_file(run_file_name(number)));
  }
  RecordSorter(const RecordSorter&) = delete;
  RecordSorter& operator=(const RecordSorter&) = delete;

  void add(const Fixed& fixed, std::string_view text = {}) {
    auto arrival = static_cast<std::uint32_t>(held_.size());
    held_.push_back({fixed, arena_.size(), static_cast<std::uint32_t>(text.size()), arrival});
    arena_.append(text);
    if (held_.size() * sizeof(Held) + arena_.size() >= limits_.memory) spill();
  }

  // Hands every record over in order: emit(const Fixed&, std::string_view).
  template <typename Emit>
  void finish(Emit emit) {
    if (pending_.empty()) {
      sort_held();
      for (const Held& held : held_)
        emit(held.fixed, text_of(held));
      release_held();
      return;
    }
    spill();
    merge_all(emit);
  }

 private:
  struct Held {
    Fixed fixed;
    std::size_t text_at;
    std::uint32_t text_size;
    std::uint32_t arrival;  // its place among the held records
  };
  struct Record {
    Fixed fixed;
    std::string text;
  };
  using Inputs = std::vector<std::unique_ptr<BinaryReader>>;

  std::string_view text_of(const Held& held) const {
    return std::string_view(arena_).substr(held.text_at, held.text_size);
  }
  // In place: equal records keep their order by the order they came in,
  // without the buffer a stable sort would take beside them.
  void sort_held() {
    std::sort(held_.begin(), held_.end(), [this](const Held& a, const Held& b) {
      if (less_(a.fixed, b.fixed)) return true;
      return !less_(b.fixed, a.fixed) && a.arrival < b.arrival;
    });
  }
  void release_held() {
    std::vector<Held>().swap(held_);
    std::string().swap(arena_);
  }

  void spill() {
    if (held_.empty()) return;
    sort_held();
    std::size_t number = next_run_++;
    BinaryWriter out(run_.own_file(run_file_name(number)));
    for (const Held& held : held_)
      write_record(out, held.fixed, text_of(held));
    out.close();
    pending_.push_back(number);
    release_held();
  }

  static void write_record(BinaryWriter& out, const Fixed& fixed, std::string_view text) {
    out.raw(std::string_view(reinterpret_cast<const char*>(&fixed), sizeof(Fixed)));
    out.bytes(text);
  }

  template <typename Emit>
  void merge_all(Emit& emit) {
    for (;;) {
      if (pending_.size() > limits_.merge_width) {
        merge_level();
        continue;
      }
      Inputs inputs;
      if (!open_inputs(0, pending_.size(), 0, inputs)) continue;
      merge(inputs, emit);
      inputs.clear();
      for (std::size_t number : pending_)
        remove_run(number);
      pending_.clear();
      return;
    }
  }

  // Merges the runs in consecutive groups of the merge width, each into a
  // new run in its place, so that equal records keep their order and every
  // record is rewritten once per level.
  void merge_level() {
    std::deque<std::size_t> merged;
    std::size_t at = 0;
    while (at < pending_.size()) {
      std::size_t count = std::min(limits_.merge_width, pending_.size() - at);
      if (count == 1) {
        merged.push_back(pending_[at++]);
        continue;
      }
      std::size_t number = next_run_;
      std::string name = run_file_name(number);
      if (limits_.open_files < 1) stop_without_file_handles(run_, files_, count, name);
      BinaryWriter out(open_merge_output(name, count), run_.own_file(name).native());
      Inputs inputs;
      // Handles ran short: the width is narrowed and the group taken again,
      // into the same run file.
      if (!open_inputs(at, count, 1, inputs)) {
        out.close();
        continue;
      }
      ++next_run_;
      auto write = [&out](const Fixed& fixed, std::string_view text) {
        write_record(out, fixed, text);
      };
      merge(inputs, write);
      out.close();
      inputs.clear();
      for (std::size_t i = at; i < at + count; ++i)
        remove_run(pending_[i]);
      merged.push_back(number);
      at += count;
    }
    pending_.swap(merged);
  }

  // Opens count pending runs from first on; false when handles ran short and
  // the merge width was narrowed to what could be opened instead.
  bool open_inputs(std::size_t first, std::size_t count, std::size_t already_open, Inputs& inputs) {
    for (std::size_t i = first; i < first + count; ++i) {
      std::string name = run_file_name(pending_[i]);
      bool allowed = already_open + inputs.size() + 1 <= limits_.open_files;
      std::filesystem::path path = run_.own_file(name);
      int fd = allowed ? try_open_for_reading(path) : -1;
      if (fd >= 0) {
        inputs.push_back(std::make_unique<BinaryReader>(fd, path.native()));
        continue;
      }
      if (allowed && errno != EMFILE && errno != ENFILE) file_failure("read", path.native(), errno);
      if (inputs.size() < 2) stop_without_file_handles(run_, files_, count, name);
      limits_.merge_width = inputs.size();
      return false;
    }
    return true;
  }

  template <typename Emit>
  void merge(Inputs& inputs, Emit& emit) {
    Record previous;
    bool first = true;
    merge_sorted<Record>(
        inputs.size(),
        [&inputs](std::size_t i, Record& record) {
          BinaryReader& input = *inputs[i];
          if (input.at_end() || !input.raw(&record.fixed, sizeof(Fixed))) return false;
          input.bytes(record.text);
          return true;
        },
        [this](const Record& a, const Record& b) { return less_(a.fixed, b.fixed); },
        [&](const Record& record) {
          // Runs are read back from disk: what the merge gives is checked.
          if (!first && less_(record.fixed, previous.fixed)) stop_for_sort_error(run_);
          first = false;
          previous.fixed = record.fixed;
          emit(record.fixed, std::string_view(record.text));
        });
  }

  void remove_run(std::size_t number) const {
    run_.folder.remove_file(run_.own_file(run_file_name(number)));
  }

  // A merge that finds no file handle for its output shows the file-handle
  // screen; any other failure ends the run as a failed file operation.
  int open_merge_output(const std::string& name, std::size_t count) {
    std::filesystem::path path = run_.own_file(name);
    int fd = try_open_for_writing(path);
    if (fd >= 0) return fd;
    if (errno == EMFILE || errno == ENFILE) stop_without_file_handles(run_, files_, count, name);
    file_failure("create", path.native(), errno);
  }

  RunState& run_;
  SortFiles files_;
  Less less_;
  MergeLimits limits_;
  std::vector<Held> held_;
  std::string arena_;
  std::deque<std::size_t> pending_;
  std::size_t next_run_ = 1;
};

}  // namespace docbase
