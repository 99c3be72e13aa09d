/*
 * Writes a fixed inline script whose only run-dependent parts are the colour, the size and the
 * find-word rule, all applied to the element that location.hash names.
 */
#include "core/highlight_script.h"

namespace docbase {

void write_highlight_script(LineWriter& page, const RunState& run) {
  page.write_line("<script language=\"javascript\">");
  page.write_line("if (history.length > 0)");
  page.write_line("{");
  // Inner quotes are escaped twice, once for C++ and once for the JavaScript string.
  page.write_line("document.writeln(\"<style type=\\\"text/css\\\">\");");
  page.write_line("document.writeln(self.location.hash + \" { color: " + run.font_color +
                  " } \");");
  page.write_line("document.writeln(self.location.hash + \" { font-size: " + run.font_size +
                  " } \");");
  page.write_line("document.writeln(self.location.hash + \" { font-weight: bold } \");");
  // With find_word off the display rule is left out, so hidden targets stay hidden.
  if (run.find_word) {
    page.write_line("document.writeln(self.location.hash + \" { display: inline } \");");
  }
  page.write_line("document.writeln(\"</style>\");");
  page.write_line("}");
  page.write_line("</script>");
}

}  // namespace docbase
