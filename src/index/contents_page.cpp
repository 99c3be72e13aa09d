/*
 * Writes the contents page, files_list.htm, from a list of grouped page names, and builds that
 * list from the page groups file.
 */
#include "index/contents_page.h"

#include "core/work_files.h"
#include "index/page_pieces.h"
#include "platform/binary_file.h"
#include "platform/record_file.h"

namespace docbase {

void write_contents_page(RunState& run, const std::vector<std::string>& grouped_pages) {
  LineWriter page(run.file("files_list.htm"));
  write_page_head(page, run, "<title>index of key words</title>");
  write_information_lines(page);
  write_details_lines(page);
  write_date_and_time_lines(page);
  page.write_line("<br>");
  std::string entry;
  // entry is reused across names so its buffer is kept. Each name goes as given into the link, the
  // span's id and its text, so an empty name gives an empty link.
  for (const std::string& name : grouped_pages) {
    entry = "<a href=\"";
    entry.append(name).append("\"><span id = \"").append(name).append("\" >");
    entry.append(name).append("</span></a><br>");
    page.write_line(entry);
  }
  page.write_line("<br><br>");
  page.write_line("</body>");
  page.write_line("</html>");
  page.close();
  // The size is recorded in run.written only once the page is closed.
  run.written.record("files_list.htm", page.size());
}

std::vector<std::string> grouped_page_names(RunState& run) {
  std::vector<std::string> names;
  BinaryReader groups(run.own_file(kGroupsFile));
  GroupedPage grouped;
  while (read_record(groups, grouped)) {
    // There is one name per groups record, in file order. Page 0 names no page and gives an empty
    // name.
    names.push_back(grouped.page == 0 ? std::string()
                                      : numbered_page_name(run.page_count, grouped.page));
  }
  return names;
}

}  // namespace docbase
