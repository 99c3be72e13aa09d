/*
 * Writes one group's word index page, i_[G].htm. The constructor writes the page head, a
 * promotional block, the information and date lines and, when asked, the contents page. Each entry
 * given to add is held back until the next one arrives, so that close can write the last entry
 * alone as a bare line with no links. Every other entry is written in place within a computed byte
 * bound and then bumps a counter that is shared by reference across all pages of the run. close
 * ends the HTML and records the page's final size.
 */
#include "index/word_index_page.h"

#include <utility>

#include "core/addresses.h"
#include "core/promotional_block.h"
#include "index/contents_page.h"
#include "index/page_pieces.h"
#include "platform/byte_pieces.h"

namespace docbase {
namespace {

// The shared counter starts at 0 and is tested after its increment with >, so a promotional block
// follows entries 101, 202 and so on.
constexpr long long kEntriesPerPromotion = 100;

// The most bytes of an entry's fixed text.
constexpr std::size_t kFixedBytes = 256;

// "[WORD] ([PAGE], [COUNT])" as a link to the word on its page, then end.
template <typename Out>
void write_entry_line_to(Out& out, const IndexEntry& entry, std::string_view end) {
  // The word id text is both the anchor other pages link to and the target of this link on the
  // entry's page.
  std::string_view id = entry.word_id.text();
  out.write("<a href=\"");
  out.write(entry.page);
  out.write("#");
  out.write(id);
  out.write("\" id=\"");
  out.write(id);
  out.write("\">");
  out.write(entry.word);
  out.write("</a>&nbsp;&nbsp;&nbsp; (");
  out.write(entry.page);
  out.write(", ");
  out.number(entry.count);
  out.write(")");
  // end is "" for linked entries, because their links follow on the next lines, and "<br>" for the
  // closing entry.
  out.write_line(end);
}

// An entry but the last: its line and its links.
template <typename Out>
void write_entry_to(Out& out, const IndexEntry& entry, std::string_view group,
                    std::string_view site) {
  // The links are s_[G].htm at id_occurrence, index.htm and files_list.htm at the id and page, and
  // a site search for the word only when site is non-empty.
  std::string_view id = entry.word_id.text();
  out.write_line("<br>");
  write_entry_line_to(out, entry, "");
  out.write("&nbsp;&nbsp;<a href=\"s_");
  out.write(group);
  out.write(".htm#");
  out.write(id);
  out.write("_");
  out.number(entry.occurrence);
  out.write("\">s_");
  out.write(group);
  out.write_line("</a>");
  out.write("&nbsp;&nbsp;<a href=\"index.htm#");
  out.write(id);
  out.write_line("\"> index</a>");
  out.write("&nbsp;&nbsp;<a href=\"files_list.htm#");
  out.write(entry.page);
  out.write_line("\"> Content </a>");
  if (!site.empty()) {
    out.write("&nbsp;&nbsp; <a href=\"");
    out.write(kSearchPrefix);
    out.write(entry.word);
    out.write(" site:");
    out.write(site);
    out.write("\"> ");
    out.write(site);
    out.write_line("</a>");
  }
}

}  // namespace

// page_ is opened with group_, which is declared before it and so is built first; reordering those
// members would name the file from an empty string.
WordIndexPage::WordIndexPage(RunState& run, long long group, long long& entry_counter,
                             const std::vector<std::string>* contents_pages)
    : run_(run),
      group_(std::to_string(group)),
      entry_counter_(entry_counter),
      page_(run.file("i_" + group_ + ".htm")) {
  write_page_head(page_, run, "<title>index of key words</title>");
  write_promotional_block(page_);
  write_information_lines(page_);
  write_date_and_time_lines(page_);
  page_.write_line("<br><br>");
  // The contents page is written between the head and the Content link, only for the page that
  // receives the list.
  if (contents_pages != nullptr) write_contents_page(run, *contents_pages);
  page_.write_line("<a href=\"files_list.htm\"> Content </a><br>");
  page_.write_line("<br>");
}

void WordIndexPage::add(IndexEntry entry) {
  // The first add writes nothing; each later add writes the entry held before it.
  if (has_pending_) write_entry(pending_);
  pending_ = std::move(entry);
  has_pending_ = true;
}

void WordIndexPage::close() {
  // The last entry stands alone: no links and not counted; with no entry at
  // all, an empty one.
  if (has_pending_) {
    write_entry_line(pending_, "<br>");
  } else {
    // An empty placeholder with count 0, so the page still has its line.
    page_.write_line("<a href=\"#\" id=\"\"></a>&nbsp;&nbsp;&nbsp; (, 0)<br>");
  }
  page_.write_line("</body>");
  page_.write_line("</html>");
  page_.close();
  // The size is recorded after close, so it covers the whole page.
  run_.written.record("i_" + group_ + ".htm", page_.size());
}

void WordIndexPage::write_entry_line(const IndexEntry& entry, std::string_view end) {
  write_entry_line_to(page_, entry, end);
}

void WordIndexPage::write_entry(const IndexEntry& entry) {
  const std::string& site = run_.target_site;
  // Each variable field is allowed at least as many times as write_entry_to writes it; the page,
  // written three times, gets four. Two number widths cover count and occurrence. For a 6-byte
  // page the page term is 24 bytes.
  std::size_t most = kFixedBytes + 4 * entry.page.size() + 4 * entry.word_id.text().size() +
                     2 * entry.word.size() + 2 * group_.size() + 2 * site.size() +
                     kSearchPrefix.size() + 2 * BytePieces::kLongestNumber;
  write_in_place(page_, most, [&](auto& to) { write_entry_to(to, entry, group_, site); });
  // The counter runs over every word index page of the run, not per page.
  if (++entry_counter_ > kEntriesPerPromotion) {
    write_promotional_block(page_);
    page_.write_line("<br>");
    entry_counter_ = 0;
  }
}

}  // namespace docbase
