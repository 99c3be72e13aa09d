#include "prep/input_name_check.h"

#include <algorithm>
#include <vector>

#include "platform/bytes.h"
#include "prep/safe_input_name.h"

namespace docbase {
namespace {

constexpr std::string_view kForbiddenMarks = "\\:*?\"<>|";
// Names derived from a base grow by up to "_01.htm" and a number; a name may
// hold at most 255 bytes.
constexpr std::size_t kLongestBase = 200;

// stem, "_", the number and the extension: "notes_2.txt".
std::string numbered_name(std::string_view stem, int number, std::string_view extension) {
  std::string name(stem);
  name.append("_").append(std::to_string(number)).append(extension);
  return name;
}

}  // namespace

bool is_carriable_name(std::string_view name) {
  bool control = std::any_of(name.begin(), name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 32; });
  return !control && name.find_first_of(kForbiddenMarks) == std::string_view::npos;
}

std::string page_base(std::string_view name) {
  std::size_t at = text_extension_at(name);
  return to_lower(name.substr(0, at == std::string_view::npos ? name.size() : at));
}

std::string free_copy_name(std::string_view safe, const std::set<std::string>& taken_bases) {
  std::size_t at = text_extension_at(safe);
  std::string stem(safe.substr(0, std::min(at, kLongestBase)));
  std::string extension(safe.substr(at));
  std::string name = stem + extension;
  for (int number = 2; taken_bases.contains(page_base(name)); ++number)
    name = numbered_name(stem, number, extension);
  return name;
}

void rename_uncarriable_copies(CopyNames& copies) {
  std::vector<std::string> names = copies.names();
  // Taken: every copy's page base and every base the renaming passes will
  // want for the other copies, so that their renames still succeed.
  std::set<std::string> taken;
  for (const std::string& name : names) {
    taken.insert(page_base(name));
    auto safe = safe_input_name(name);
    if (safe && is_carriable_name(name)) taken.insert(page_base(*safe));
  }
  for (const std::string& name : names) {
    if (is_carriable_name(name)) continue;
    auto safe = safe_input_name(name);
    if (!safe) continue;
    std::string free = free_copy_name(*safe, taken);
    taken.insert(page_base(free));
    // A name that is taken leaves the copy as it is, like the renaming passes.
    copies.rename(name, free);
  }
}

void rename_clashing_copies(CopyNames& copies) {
  std::vector<std::string> names = copies.names();
  std::set<std::string> taken;
  for (const std::string& name : names)
    taken.insert(page_base(name));
  std::set<std::string> kept;
  for (const std::string& name : names) {
    auto safe = safe_input_name(name);
    if (!safe) continue;
    std::string base = page_base(name);
    bool reserved = safe->starts_with("file_") && !trim_blanks(name).starts_with("file_");
    bool fits = base.size() <= kLongestBase;
    if (!reserved && fits && is_carriable_name(name) && kept.insert(base).second) continue;
    std::string free = free_copy_name(*safe, taken);
    taken.insert(page_base(free));
    kept.insert(page_base(free));
    copies.rename(name, free);
  }
}

}  // namespace docbase
