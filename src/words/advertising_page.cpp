/*
 * Writes a fixed HTML page whose body is the promotional block, declaring the run's code page as
 * its charset.
 */
#include "words/advertising_page.h"

#include <string>

#include "core/promotional_block.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

void write_page_lines(LineWriter& page, RunState& run) {
  page.write_line("<html>");
  page.write_line("<head>");
  page.write_line(R"(<meta http-equiv="Content-Type" content="text/html; charset=)" +
                  run.code_page + "\">");
  page.write_line("<title>advertising message</title>");
  page.write_line("</head>");
  page.write_line("<body>");
  write_promotional_block(page);
  page.write_line("</body>");
  page.write_line("<br>");
  page.write_line("<br>");
  page.write_line("</html>");
}

}  // namespace

// Written straight into htm_in, where the page list takes it from.
void write_advertising_page(RunState& run) {
  // safe_input_name gives a text whose base would become f_promote a file_ prefix, so this page
  // does not overwrite a converted text.
  LineWriter page(run.file("htm_in\\f_promote.htm"));
  write_page_lines(page, run);
  page.close();
}

}  // namespace docbase
