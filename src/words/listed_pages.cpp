#include "words/listed_pages.h"

#include "core/work_files.h"
#include "platform/binary_file.h"
#include "platform/bytes.h"
#include "platform/record_file.h"
#include "words/page_list.h"

namespace docbase {
namespace {

class PageSources {
 public:
  explicit PageSources(RunState& run)
      : run_(run), folder_(run.input_file("htm_in")), sorted_(run.file("dir_03.txt")) {}

  // The source of the next line of the page list.
  std::filesystem::path next(const std::string& listed) {
    if (first_) {
      first_ = false;
      return run_.input_file("htm_in\\" + listed);
    }
    std::string line;
    while (sorted_.read_line(line)) {
      std::string lowered = to_lower(line);
      if (is_advertising_page(lowered)) continue;
      return in_folder(lowered == listed ? line : listed);
    }
    return in_folder(listed);
  }

 private:
  std::filesystem::path in_folder(const std::string& name) const {
    return folder_.empty() ? folder_ : folder_ / name;
  }
  RunState& run_;
  std::filesystem::path folder_;
  LineReader sorted_;
  bool first_ = true;
};

}  // namespace

void write_page_sources(RunState& run) {
  PageSources sources(run);
  LineReader list(run.file("dir_01.txt"));
  BinaryWriter out(run.own_file(kPageSourcesFile));
  std::string line;
  while (list.read_line(line)) {
    std::string listed = to_lower(line);
    std::filesystem::path source = sources.next(listed);
    if (contains(listed, ".htm")) out.bytes(source.string());
  }
  out.close();
}

std::vector<ListedPage> listed_pages(RunState& run) {
  BinaryReader in(run.own_file(kPageSourcesFile));
  std::vector<ListedPage> pages;
  std::string source;
  while (!in.at_end()) {
    in.bytes(source);
    pages.push_back({source, pages.size() + 1});
  }
  return pages;
}

}  // namespace docbase
