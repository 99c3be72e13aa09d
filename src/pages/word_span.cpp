/*
 * Writes an occurrence's markup: a span holding the word, whose double click opens the page at the
 * word's id. When has_link_group allows, it adds a hidden span of links and an anchor named
 * id_number. write_occurrence passes most_bytes as the size bound to write_in_place, together with
 * the writer.
 */
#include "pages/word_span.h"

#include <string>

#include "platform/byte_pieces.h"

namespace docbase {
namespace {

// "[ID]_[N]": the anchor of occurrence N of a word.
template <typename Out>
void write_anchor(Out& out, std::string_view id, std::uint64_t number) {
  out.write(id);
  out.write("_");
  out.number(number);
}

template <typename Out>
void write_word_span(Out& out, const PageOccurrence& occurrence, std::string_view id) {
  out.write("<span id=\"");
  out.write(id);
  out.write("\" type = \"text/javascript\"ondblclick = \"window.open('");
  out.write(occurrence.page);
  out.write("#");
  out.write(id);
  out.write("'); window.event.cancelbubble = true;\">");
  out.write(occurrence.word);
  out.write_line("</span>");
}

template <typename Out>
void write_link_group(Out& out, const PageOccurrence& occurrence, std::string_view id,
                      const GroupLinks& group) {
  std::uint64_t number = occurrence.occurrence;
  out.write("<span hidden id=\"");
  out.write(id);
  out.write_line("\">");
  out.write("(");
  out.number(number);
  out.write(")(<a href=\"#");
  // The > link targets the next occurrence's anchor; at the page's last occurrence it points at
  // its own anchor with no text. Occurrence 3 of 5 links to id_4, occurrence 5 to id_5.
  if (number < occurrence.last_on_page) {
    write_anchor(out, id, number + 1);
    out.write_line("\">&gt;</a>,");
  } else {
    write_anchor(out, id, number);
    out.write_line("\"></a>");
  }
  // index_page already ends in "#", so this links to the word id on the group's index page; the
  // search link targets the occurrence's own anchor.
  out.write(group.index_page);
  out.write(id);
  out.write_line("\">i</a>,");
  out.write(group.search_page);
  write_anchor(out, id, number);
  out.write_line("\">s</a>,");
  // Without a next word page, the c link closes the parentheses and the hidden span itself.
  if (occurrence.next_word_page.empty()) {
    out.write_line("<a href=\"files_list.htm\">c)</a></span>");
  } else {
    out.write_line("<a href=\"files_list.htm\">c</a>,");
    out.write("<a href=\"");
    out.write(occurrence.next_word_page);
    out.write("#");
    out.write(id);
    out.write_line("\">&gt;&gt;)</a></span>");
  }
  out.write("<span id=\"");
  write_anchor(out, id, number);
  out.write_line("\"></span>");
}

template <typename Out>
void write_occurrence_to(Out& out, const PageOccurrence& occurrence, const GroupLinks& group,
                         bool find_word) {
  std::string_view id = occurrence.word_id.text();
  write_word_span(out, occurrence, id);
  if (has_link_group(find_word, occurrence.word)) write_link_group(out, occurrence, id, group);
}

// The most bytes write_occurrence_to writes for the occurrence: its fixed
// text, and its values as often as they come.
constexpr std::size_t kFixedBytes = 512;
std::size_t most_bytes(const PageOccurrence& occurrence, const GroupLinks& group) {
  // The id is written eight times (twice in the word span, six times in the link group) and a
  // number four times, hence the factors.
  return kFixedBytes + 8 * occurrence.word_id.text().size() + occurrence.page.size() +
         occurrence.word.size() + occurrence.next_word_page.size() + group.index_page.size() +
         group.search_page.size() + 4 * BytePieces::kLongestNumber;
}

}  // namespace

GroupLinks::GroupLinks(long long group)
    : index_page("<a href=\"i_" + std::to_string(group) + ".htm#"),
      search_page("<a href=\"s_" + std::to_string(group) + ".htm#") {}

bool has_link_group(bool find_word, std::string_view word) {
  // The word Pages_list never gets a link group, even when find_word is set.
  return find_word && word != "Pages_list";
}

void write_occurrence(LineWriter& out, const PageOccurrence& occurrence, const GroupLinks& group,
                      bool find_word) {
  write_in_place(out, most_bytes(occurrence, group),
                 [&](auto& to) { write_occurrence_to(to, occurrence, group, find_word); });
}

}  // namespace docbase
