/*
 * Builds and inspects text for the index page tests: quoted record lines, CR LF conversion of
 * fixtures, masking of the clock lines, and cutting or counting parts of a page's text.
 */
#include "page_test_support.h"

#include <regex>

namespace docbase {

std::string record(std::initializer_list<std::string_view> values) {
  std::string line;
  for (std::string_view value : values) {
    if (!line.empty()) line += ',';
    line += '"';
    line += value;
    line += '"';
  }
  return line + "\r\n";
}

std::string crlf(std::string_view text) {
  std::string converted;
  for (char c : text) {
    // Every LF gets a CR before it, even one already preceded by CR, so the input must have bare
    // LF breaks; "a\nb" becomes "a\r\nb".
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

std::string index_fixture(const std::string& name) {
  return crlf(read_file(std::filesystem::path(DOCBASE_FIXTURES) / "index" / name));
}

std::string masked_clock(std::string page) {
  static const std::regex kDate(R"(Date \(mm-dd-yy\) = \d\d-\d\d-\d\d\d\d<br>\r\n)");
  static const std::regex kTime(R"(Time \(h:m:s\)    = \d\d:\d\d:\d\d<br>\r\n)");
  page = std::regex_replace(page, kDate, "Date (mm-dd-yy) = MM-DD-YYYY<br>\r\n");
  return std::regex_replace(page, kTime, "Time (h:m:s)    = hh:mm:ss<br>\r\n");
}

std::string between(std::string_view text, std::string_view from, std::string_view to) {
  std::size_t start = text.find(from);
  if (start == std::string_view::npos) return {};
  start += from.size();
  std::size_t end = text.find(to, start);
  // When to is absent, npos as the length takes the rest of text.
  return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

long long occurrences(std::string_view text, std::string_view part) {
  long long found = 0;
  // The search resumes after the whole match, so overlapping matches count once: "aaa" holds "aa"
  // once.
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++found;
  return found;
}

}  // namespace docbase
