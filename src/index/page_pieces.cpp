/*
 * Writes the pieces that the index pages share: the head with run.code_page as its charset, the
 * fixed information and details lines, and the date and time lines. It also builds search
 * addresses from kSearchPrefix.
 */
#include "index/page_pieces.h"

#include "core/addresses.h"
#include "platform/bytes.h"

namespace docbase {
namespace {

std::string two_digits(int value) {
  return pad_number(value, 2, '0');
}

}  // namespace

// Each tag is written as its own line, with a <br> line between them.
void write_page_head(LineWriter& page, const RunState& run, std::string_view title_line) {
  page.write_line("<html>");
  page.write_line("<br>");
  page.write_line("<head>");
  page.write_line("<br>");
  page.write_line(
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + run.code_page + "\">");
  page.write_line("<br>");
  page.write_line(title_line);
  page.write_line("<br>");
  page.write_line("</head>");
  page.write_line("<br>");
  page.write_line("<body>");
}

void write_information_lines(LineWriter& page) {
  page.write_line("<br>");
  page.write_line("QUICK AND EASY INFORMATION SEARCH");
  page.write_line("<br>");
  page.write_line(
      "We offer users a fast and efficient way to search for information in input files, and they "
      "can also continue their search with the help of program-defined Google search phrases.");
  page.write_line("<br>");
  page.write_line("Just double-clicking on any word is enough to access the index of all words.");
  page.write_line("<br>");
  page.write_line("<br>");
}

void write_date_and_time_lines(LineWriter& page) {
  page.write_line(date_line(local_time_now()));
  page.write_line(time_line(local_time_now()));
}

void write_details_lines(LineWriter& page) {
  page.write_line("Details:");
  page.write_line("<br>");
  page.write_line(information_link());
  page.write_line("<br><br>");
}

std::string search_address(std::string_view query) {
  // The query is appended as given, with its bytes unchanged.
  return std::string(kSearchPrefix) + std::string(query);
}

std::string date_line(const LocalTime& time) {
  // Month and day are padded to two digits and the year to four, all with zeros.
  return "Date (mm-dd-yy) = " + two_digits(time.month) + "-" + two_digits(time.day) + "-" +
         pad_number(time.year, 4, '0') + "<br>";
}

std::string time_line(const LocalTime& time) {
  // For hour 9, minute 5 and second 30 this gives "Time (h:m:s)    = 09:05:30<br>".
  return "Time (h:m:s)    = " + two_digits(time.hour) + ":" + two_digits(time.minute) + ":" +
         two_digits(time.second) + "<br>";
}

}  // namespace docbase
