/*
 * Works out the copies' names in memory, keeping copy name to text name, and how many names
 * lower-case to each spelling, so that a rename sees clashes the way a folder that ignores letter
 * case would.
 */
#include "prep/copy_names.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/names.h"

namespace docbase {
namespace {

// The longest name a folder takes on the usual file systems.
constexpr std::size_t kLongestName = 255;

}  // namespace

CopyNames::CopyNames(std::vector<std::string> texts) {
  for (std::string& text : texts) {
    // Texts "A.txt" and "a.txt" both count under "a.txt", which then holds 2.
    ++lowered_[to_lower(text)];
    std::string name = text;
    text_of_.emplace(std::move(name), std::move(text));
  }
}

std::vector<std::string> CopyNames::names() const {
  std::vector<std::string> names;
  names.reserve(text_of_.size());
  for (const auto& [name, text] : text_of_)
    names.push_back(name);
  std::sort(names.begin(), names.end(), name_order_less);
  return names;
}

WorkingFolder::Renamed CopyNames::rename(std::string_view from, std::string_view to) {
  auto there = text_of_.find(std::string(from));
  if (there == text_of_.end()) return WorkingFolder::Renamed::kMissing;
  std::string lowered_to = to_lower(to);
  // The copy's own name is not counted against it, so "Notes.txt" may become "notes.txt" when no
  // other copy lower-cases to that.
  int others = lowered_[lowered_to] - (to_lower(from) == lowered_to ? 1 : 0);
  if (others > 0 || to.size() > kLongestName) return WorkingFolder::Renamed::kTaken;
  if (from == to) return WorkingFolder::Renamed::kRenamed;
  std::string text = std::move(there->second);
  text_of_.erase(there);
  --lowered_[to_lower(from)];
  ++lowered_[lowered_to];
  text_of_.emplace(std::string(to), std::move(text));
  return WorkingFolder::Renamed::kRenamed;
}

}  // namespace docbase
