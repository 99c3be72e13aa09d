#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/group_pages.h"
#include "core/indexed_words.h"
#include "core/prepared_lines.h"
#include "core/run_state.h"
#include "core/work_files.h"
#include "pages/annotated_page_writer.h"
#include "pages/navigation.h"
#include "platform/binary_file.h"
#include "platform/write_behind.h"

namespace docbase {

// One half of the group pass: every page of the page list written as it is
// published, from its prepared lines and its words: each page that holds
// words as its annotated page, the others as prepared.
class GroupWrite {
 public:
  GroupWrite(RunState& run, const GroupPages& pages);
  // The next page of the page list, number being its number.
  void write_page(std::uint64_t number);
  // Waits until the pages are written; what failed is thrown here.
  void finish();

 private:
  // The last occurrence number and the next page of every key of one page,
  // read with the page from the pairs and the sorted next pages.
  class PageKeys {
   public:
    explicit PageKeys(RunState& run);
    void read_page(std::uint64_t page);
    std::uint64_t last_on_page(std::uint32_t key) const {
      return key < last_.size() ? last_[key] : 0;
    }
    std::uint64_t next_page(std::uint32_t key) const {
      return key < next_page_.size() ? next_page_[key] : 0;
    }

   private:
    BinaryReader pairs_;
    BinaryReader next_pages_;
    PairRecord pair_;
    NextPageRecord next_;
    bool has_pair_ = false;
    bool has_next_ = false;
    std::vector<std::uint64_t> last_;       // per key, valid for the keys of the page
    std::vector<std::uint64_t> next_page_;  // per key, valid for the keys of the page
  };

  void write_plain(const std::string& name);
  void write_annotated(std::uint64_t number);
  bool take_words(std::uint64_t line_number, std::string_view page, std::size_t most);
  // Of a long line, taken at once.
  static constexpr std::size_t kWordsAtOnce = 4096;

  RunState& run_;
  const GroupPages& pages_;
  Navigation navigation_;
  std::string before_page_;
  // With a processor to spare, the annotated pages' bytes go to their files
  // on a thread of their own while the next ones are formatted.
  std::unique_ptr<WriteBehind> behind_;
  AnnotatedPageWriter annotated_;
  PageKeys page_keys_;
  PreparedLinesReader lines_;
  IndexedWordsReader words_;
  long long group_ = 0;
  std::string line_;
  BodyMarks marks_;
  std::vector<IndexedWord> words_of_line_;
  std::vector<PageOccurrence> occurrences_;
};

}  // namespace docbase
