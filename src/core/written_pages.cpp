#include "core/written_pages.h"

namespace docbase {
namespace {

// The number of a numbered page's name ("page_" digits ".htm"); nothing for other names.
std::optional<std::size_t> page_number(std::string_view name) {
  constexpr std::string_view kPrefix = "page_";
  constexpr std::string_view kSuffix = ".htm";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Beyond 18 digits no run has pages enough; such a name is kept by name.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  std::size_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

}  // namespace

void WrittenPages::record(std::string_view name, std::uint64_t size) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto number = page_number(name)) {
    if (*number >= numbered_.size()) numbered_.resize(*number + 1, 0);
    numbered_[*number] = size + 1;
    return;
  }
  named_[std::string(name)] = size;
}

std::optional<std::uint64_t> WrittenPages::size_of(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto number = page_number(name)) {
    if (*number >= numbered_.size() || numbered_[*number] == 0) return std::nullopt;
    return numbered_[*number] - 1;
  }
  auto found = named_.find(std::string(name));
  if (found == named_.end()) return std::nullopt;
  return found->second;
}

}  // namespace docbase
