/*
 * Reads each recorded page source from the run's page list file until the file ends, numbering the
 * pages from 1 in order.
 */
#include "words/listed_pages.h"

#include "core/work_files.h"
#include "platform/binary_file.h"

namespace docbase {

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
