#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/working_folder.h"

namespace docbase {

// The names the copies of the texts take in txt_wrk, worked out before any
// copy is written, so that each text is read once for its copy and its
// page. Renames behave as in a folder: a name is taken by another copy whose
// name equals it but for letter case, none replaces another, and a name
// longer than a folder allows cannot be had.
class CopyNames {
 public:
  // The texts' own names, each the name of its copy to begin with.
  explicit CopyNames(std::vector<std::string> texts);
  // The copies' names, in listing order.
  std::vector<std::string> names() const;
  WorkingFolder::Renamed rename(std::string_view from, std::string_view to);
  // The text whose copy has the name.
  const std::string& text_of(const std::string& name) const { return text_of_.at(name); }

 private:
  std::unordered_map<std::string, std::string> text_of_;  // copy name -> text name
  std::unordered_map<std::string, int> lowered_;          // how many names lower-case to each
};

}  // namespace docbase
