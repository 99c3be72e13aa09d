#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace docbase {

// The size of every page of the document base as the run wrote it, by file
// name, so that htm_out can be held against it before the run says it is
// done. The numbered pages, which come by the million, take eight bytes
// each. Pages may be recorded from several threads.
class WrittenPages {
 public:
  void record(std::string_view name, std::uint64_t size);
  // The size written under name; nothing when no page of that name was.
  std::optional<std::uint64_t> size_of(std::string_view name) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::uint64_t> numbered_;  // by page number: the size plus 1, 0 for none
  std::unordered_map<std::string, std::uint64_t> named_;
};

}  // namespace docbase
