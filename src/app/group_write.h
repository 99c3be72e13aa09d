#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/walked_lines.h"
#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "core/work_files.h"
#include "pages/annotated_page_writer.h"
#include "pages/navigation.h"
#include "platform/binary_file.h"
#include "platform/record_file.h"

namespace docbase {

// The second half of the group pass: writes the pages the walk hands over,
// in page order, as they are published: each page that holds words as its
// annotated page, the others as prepared.
class GroupWrite {
 public:
  GroupWrite(RunState& run, const WordIdTexts& ids, const std::vector<std::uint64_t>& groups);
  void write(const WalkedLines& lines);
  // The last page's end.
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

  void start_page(const WalkedLines::Page& page);
  void finish_page();
  void write_line(const WalkedLines& lines, const WalkedLines::Entry& line);

  RunState& run_;
  const WordIdTexts& ids_;
  std::vector<std::string> page_names_;
  std::vector<std::uint64_t> last_page_of_group_;
  Navigation navigation_;
  std::string before_page_;
  AnnotatedPageWriter annotated_;
  PageKeys page_keys_;
  long long group_ = 0;
  bool page_open_ = false;
  bool annotated_page_ = false;
  std::string page_name_;
  std::optional<LineWriter> plain_;
  std::vector<PageOccurrence> occurrences_;
};

}  // namespace docbase
