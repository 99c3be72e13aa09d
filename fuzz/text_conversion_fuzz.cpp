// Any bytes as a text file: its page keeps every line, without trailing
// blanks, each ended by CR LF.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/bytes.h"
#include "platform/record_file.h"
#include "prep/text_conversion.h"

namespace {

// Reads the whole file as raw bytes, with no line-end conversion.
std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char folder[] = "/tmp/docbase_fuzz_text_XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 0;
  std::filesystem::path text = std::filesystem::path(folder) / "t.txt";
  std::filesystem::path copy = std::filesystem::path(folder) / "c.txt";
  std::filesystem::path page = std::filesystem::path(folder) / "t.htm";
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    // The fuzz bytes are written as they are, so the text file holds exactly the input.
    docbase::LineWriter writer(text);
    writer.write(bytes);
    writer.close();
  }
  // The page's text lines, line by line as the reader cuts them.
  std::string expected;
  {
    docbase::LineReader source(text);
    std::string line;
    // The expected body follows the reader's own cuts: each line with its trailing blanks trimmed
    // and CR LF appended.
    while (source.read_line(line))
      expected.append(docbase::trim_trailing_blanks(line)).append("\r\n");
  }
  docbase::copy_and_convert_text(text, copy, page, "t");
  // The copy must equal the input byte for byte.
  if (read_all(copy) != bytes) __builtin_trap();
  std::string converted = read_all(page);
  std::size_t body = converted.find("<pre>\r\n");
  std::size_t end = converted.rfind("</pre>\r\n");
  if (body == std::string::npos || end == std::string::npos) __builtin_trap();
  // 7 is the length of "<pre>\r\n"; the body runs from just after the first opening marker to the
  // last closing marker.
  if (converted.substr(body + 7, end - body - 7) != expected) __builtin_trap();
  std::filesystem::remove_all(folder);
  return 0;
}
