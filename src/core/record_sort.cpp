/*
 * Names RecordSorter's run files in unpadded decimal: run 3 is file_s_3.txt.
 */
#include "core/record_sort.h"

namespace docbase {

std::string run_file_name(std::size_t number) {
  return "file_s_" + std::to_string(number) + ".txt";
}

}  // namespace docbase
