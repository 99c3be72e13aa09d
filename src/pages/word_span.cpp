#include "pages/word_span.h"

#include <charconv>
#include <string>

#include "core/field_order.h"

namespace docbase {
namespace {

// Writes a number without building a string for it.
void write_number(LineWriter& out, std::uint64_t value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// "[ID]_[N]": the anchor of occurrence N of a word.
void write_anchor(LineWriter& out, std::string_view id, std::uint64_t number) {
  out.write(id);
  out.write("_");
  write_number(out, number);
}

void write_word_span(LineWriter& out, const PageOccurrence& occurrence, std::string_view id) {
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

void write_link_group(LineWriter& out, const PageOccurrence& occurrence, std::string_view id,
                      const GroupLinks& group) {
  std::uint64_t number = occurrence.occurrence;
  out.write("<span hidden id=\"");
  out.write(id);
  out.write_line("\">");
  out.write("(");
  write_number(out, number);
  out.write(")(<a href=\"#");
  if (number < occurrence.last_on_page) {
    write_anchor(out, id, number + 1);
    out.write_line("\">&gt;</a>,");
  } else {
    write_anchor(out, id, number);
    out.write_line("\"></a>");
  }
  out.write(group.index_page);
  out.write(id);
  out.write_line("\">i</a>,");
  out.write(group.search_page);
  write_anchor(out, id, number);
  out.write_line("\">s</a>,");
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

}  // namespace

GroupLinks::GroupLinks(long long group)
    : index_page("<a href=\"i_" + std::to_string(group) + ".htm#"),
      search_page("<a href=\"s_" + std::to_string(group) + ".htm#") {}

bool has_link_group(bool find_word, std::string_view word) {
  return find_word && word != "Pages_list";
}

void write_occurrence(LineWriter& out, const PageOccurrence& occurrence, const GroupLinks& group,
                      bool find_word) {
  std::string_view id = occurrence.word_id.text();
  write_word_span(out, occurrence, id);
  if (has_link_group(find_word, occurrence.word)) write_link_group(out, occurrence, id, group);
}

}  // namespace docbase
