/*
 * Makes a byte-for-byte copy of a text and its HTML page in one read. copy_and_convert_text passes
 * each chunk to the copy writer and to a TextPage. TextPage writes the page head when it is built.
 * Its take cuts the chunks into line parts at CR, LF or CR LF, and finish ends the last line and
 * closes the page's markup. The writers are closed only after finish, so the page's closing tags
 * go out before its file is closed.
 */
#include "prep/text_conversion.h"

#include <cstring>

namespace docbase {
namespace {

// A slice of blanks, so that held blanks go out in a few writes whatever their count.
constexpr std::string_view kBlanks = "                                ";

void write_blanks(LineWriter& page, std::size_t count) {
  // Whole slices go out while more blanks than a slice remain, then the rest; a count of two
  // slices and 6 goes out as two whole slices and then 6.
  for (; count > kBlanks.size(); count -= kBlanks.size())
    page.write(kBlanks);
  page.write(kBlanks.substr(0, count));
}

}  // namespace

TextPage::TextPage(LineWriter& page, std::string_view title) : page_(page) {
  page_.write_line("<HTML>");
  page_.write_line("<head>");
  page_.write_line(R"(<meta http-equiv="content-type"  content="text/HTML; charset=utf-8">)");
  page_.write_line("<title>");
  page_.write_line(title);
  page_.write_line("</title>");
  page_.write_line("</head>");
  page_.write_line("<body>");
  page_.write_line("<pre>");
}

void TextPage::take(std::string_view bytes) {
  // The flag clears on the first non-empty piece, whatever that piece starts with; an empty piece
  // leaves it set.
  if (after_cr_ && !bytes.empty()) {
    after_cr_ = false;
    if (bytes.front() == '\n') bytes.remove_prefix(1);
  }
  while (!bytes.empty()) {
    std::size_t line_end = bytes.find_first_of("\r\n");
    if (line_end == std::string_view::npos) {
      take_line_part(bytes);
      return;
    }
    take_line_part(bytes.substr(0, line_end));
    end_line();
    // A CR LF is one line break, also when the LF comes with the next piece.
    bool cr = bytes[line_end] == '\r';
    bytes.remove_prefix(line_end + 1);
    if (cr && bytes.empty()) after_cr_ = true;
    if (cr && !bytes.empty() && bytes.front() == '\n') bytes.remove_prefix(1);
  }
}

void TextPage::finish() {
  // A text with no final line break still gets its last line ended; the blanks held for that line
  // are dropped.
  if (in_line_) end_line();
  page_.write_line("</pre>");
  page_.write_line("</body>");
  page_.write_line("</html>");
}

// Blanks are written only once a byte after them shows they are not trailing.
void TextPage::take_line_part(std::string_view part) {
  if (part.empty()) return;
  in_line_ = true;
  // For the part "ab  ", last is 1: the held blanks and "ab" are written, and 2 blanks stay held.
  std::size_t last = part.find_last_not_of(' ');
  if (last == std::string_view::npos) {
    blanks_ += part.size();
    return;
  }
  write_blanks(page_, blanks_);
  page_.write(part.substr(0, last + 1));
  blanks_ = part.size() - last - 1;
}

void TextPage::end_line() {
  // Held blanks are discarded here unwritten, so trailing blanks never reach the page.
  page_.write_line();
  blanks_ = 0;
  in_line_ = false;
}

void copy_and_convert_text(const std::filesystem::path& text, const std::filesystem::path& copy,
                           const std::filesystem::path& page, std::string_view title) {
  // A text that went away since it was counted would leave a page short.
  ByteSource source(text, ByteSource::IfAbsent::kFails);
  LineWriter copy_out(copy);
  LineWriter page_out(page);
  TextPage converted(page_out, title);
  std::string_view chunk;
  while (source.next_chunk(chunk)) {
    copy_out.write(chunk);
    converted.take(chunk);
  }
  converted.finish();
  copy_out.close();
  page_out.close();
}

}  // namespace docbase
