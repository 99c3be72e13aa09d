#include "words/page_list.h"

#include <string>

#include "core/work_files.h"
#include "platform/binary_file.h"
#include "platform/bytes.h"

namespace docbase {
namespace {

constexpr std::string_view kAdvertisingPage = "f_promote.htm";

}  // namespace

void list_pages(RunState& run) {
  const std::filesystem::path folder = run.input_file("htm_in");
  BinaryWriter sources(run.own_file(kPageSourcesFile));
  // The advertising page comes first even when htm_in lacks it (it then
  // reads as empty).
  sources.bytes(run.input_file("htm_in\\f_promote.htm").native());
  long long pages = 1;
  for (const FolderEntry& entry : run.folder.list("htm_in", "*.htm*")) {
    // Only that name is kept out: "my_f_promote.htm" is a page of the user's.
    if (entry.is_folder || to_lower(entry.name) == kAdvertisingPage) continue;
    sources.bytes((folder / entry.name).native());
    ++pages;
  }
  sources.close();
  run.page_count = pages;
}

}  // namespace docbase
