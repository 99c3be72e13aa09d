#include "prep/text_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_end.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

const std::string kHead =
    "<HTML>\r\n<head>\r\n"
    "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">\r\n"
    "<title>\r\nhtm_wrk\\a b.htm\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n";
const std::string kFoot = "</pre>\r\n</body>\r\n</html>\r\n";

// The page of a text handed over in pieces of piece bytes (0: whole).
std::string page_of(const TempFolder& folder, std::string_view text, std::size_t piece) {
  {
    LineWriter writer(folder.path() / "out.htm");
    TextPage page(writer, "htm_wrk\\a b.htm");
    if (piece == 0) piece = text.size() + 1;
    for (std::size_t at = 0; at < text.size(); at += piece)
      page.take(text.substr(at, piece));
    page.finish();
    writer.close();
  }
  return folder.read("out.htm");
}

// Every line as it stands but for its trailing blanks, also when the pieces
// cut a line break, a CR LF or a run of blanks in two.
TEST(TextPage, CopiesLinesByteForByteButForTrailingBlanksHoweverThePiecesFall) {
  struct Case {
    const char* name;
    std::string text;
    std::string page_lines;
  };
  const std::vector<Case> cases = {
      {"empty text", "", ""},
      {"CR LF breaks", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"LF breaks", "a\nb\n", "a\r\nb\r\n"},
      {"CR breaks", "a\rb\r", "a\r\nb\r\n"},
      {"mixed breaks, empty lines kept", "a\r\rb\n\r\nc", "a\r\n\r\nb\r\n\r\nc\r\n"},
      {"no final break", "last", "last\r\n"},
      {"trailing blanks removed", "a < b & c   \r\n", "a < b & c\r\n"},
      {"blanks inside kept", "a    b  \nc", "a    b\r\nc\r\n"},
      {"blank-only line becomes empty", "    \nx\n", "\r\nx\r\n"},
      {"leading blanks and tabs kept", "  \tx \t \n", "  \tx \t\r\n"},
      {"byte-order mark kept", "\xef\xbb\xbfHead\n", "\xef\xbb\xbfHead\r\n"},
      {"markup unescaped", "<b>&amp;</b> > <\n", "<b>&amp;</b> > <\r\n"},
      {"other bytes kept", std::string("a\0b\x01\xff\n", 6), std::string("a\0b\x01\xff\r\n", 7)},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    std::string page = kHead;
    page.append(c.page_lines).append(kFoot);
    for (std::size_t piece = 0; piece <= c.text.size(); ++piece) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      EXPECT_EQ(page_of(folder, c.text, piece), page);
    }
  }
}

// A line of any length costs nothing but its bytes on their way through.
TEST(TextPage, CopiesALineLongerThanAnyBuffer) {
  TempFolder folder;
  std::string line(3 << 20, 'w');
  line[1 << 20] = ' ';
  EXPECT_EQ(page_of(folder, line + "  \rx", 4096), kHead + line + "\r\nx\r\n" + kFoot);
}

TEST(CopyAndConvertText, WritesTheCopyAndThePageFromOneRead) {
  TempFolder folder;
  std::string text = "first line  \r\nsecond\rthird";
  folder.write("in.txt", text);
  copy_and_convert_text(folder.path() / "in.txt", folder.path() / "copy.txt",
                        folder.path() / "out.htm", "htm_wrk\\a b.htm");
  EXPECT_EQ(folder.read("copy.txt"), text);
  EXPECT_EQ(folder.read("out.htm"), kHead + "first line\r\nsecond\r\nthird\r\n" + kFoot);
  // A text that went away since it was counted ends the run.
  EXPECT_THROW(copy_and_convert_text(folder.path() / "gone.txt", folder.path() / "copy.txt",
                                     folder.path() / "out.htm", "t"),
               RunEnd);
}

}  // namespace
}  // namespace docbase
