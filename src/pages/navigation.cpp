/*
 * Keeps the lower-cased page list with a map from each line to its index; emplace keeps the first
 * index when a line repeats. look_up starts from a page's first line and reads its neighbours.
 */
#include "pages/navigation.h"

#include "platform/bytes.h"

namespace docbase {

Navigation::Navigation(const std::vector<std::string>& sorted_pages) {
  for (const std::string& page : sorted_pages) {
    lines_.push_back(to_lower(page));
    first_line_.emplace(lines_.back(), lines_.size() - 1);
  }
}

void Navigation::look_up(std::string_view page, std::string& before, std::string& next) const {
  auto found = first_line_.find(to_lower(page));
  if (found == first_line_.end()) {
    next.clear();
    return;
  }
  std::size_t at = found->second;
  next = at + 1 < lines_.size() ? lines_[at + 1] : std::string();
  if (at > 0) before = lines_[at - 1];
}

void write_navigation_links(LineWriter& out, std::string_view before, std::string_view next,
                            bool blank_after_next) {
  if (!before.empty()) out.write_line("<a href=\"" + std::string(before) + "\"> Before </a> ");
  if (!next.empty()) {
    out.write_line("<a href=\"" + std::string(next) + "\"> Next </a>" +
                   (blank_after_next ? " " : ""));
  }
  // The Content link is written whether or not Before and Next are.
  out.write_line("<a href=\"files_list.htm\"> Content </a><br>");
}

}  // namespace docbase
