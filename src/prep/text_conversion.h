#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/record_file.h"

namespace docbase {

// The page of one text: a minimal HTML page titled title, the text in a
// preformatted block, every line copied byte for byte but for its trailing
// blanks; nothing is escaped, so markup in the text reaches the page as
// markup. The text comes in pieces of any size, cut anywhere (a line of any
// length is held by nothing but a count of blanks).
class TextPage {
 public:
  TextPage(LineWriter& page, std::string_view title);
  // The next bytes of the text.
  void take(std::string_view bytes);
  // Ends the text's last line and the page; the writer is the caller's to close.
  void finish();

 private:
  void take_line_part(std::string_view part);
  void end_line();

  LineWriter& page_;
  std::size_t blanks_ = 0;  // of the line so far, not yet known to be trailing
  bool in_line_ = false;    // bytes of a line came since the last line break
  bool after_cr_ = false;   // a CR ended the last piece: an LF next belongs to it
};

// The copy of a text (byte for byte) and its page, from one read of the text.
void copy_and_convert_text(const std::filesystem::path& text, const std::filesystem::path& copy,
                           const std::filesystem::path& page, std::string_view title);

}  // namespace docbase
