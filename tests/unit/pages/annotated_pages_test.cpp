/*
 * Checks the annotated page writer in two ways: the body-tag test on single lines, and whole pages
 * rebuilt from group records and compared with expected pages. Annotation plays the group pass.
 * For each group it calls start_group once, then for each page holding records it calls
 * start_page, take_line for every source line with that line's occurrences, and finish_page. Each
 * occurrence's last number on its page is read from the word's id file in the working folder,
 * which the AnnotatedPages fixture fills from the fixture folder. before_page is handed to the
 * writer and carries the Before link from one group to the next, as the tests check after each
 * group.
 */
#include "pages/annotated_page_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "support/folder_run.h"
#include "support/program_run.h"
#include "support/record_reader.h"
#include "unit/pages/pages_test_support.h"

namespace docbase {
namespace {

// Fixture folder with the source pages, the wrd_24_[G].txt records and an expected subfolder; its
// root comes from the DOCBASE_FIXTURES macro.
const std::filesystem::path kFixture = std::filesystem::path(DOCBASE_FIXTURES) / "pages/annotated";

// By the cases, a line passes only when it holds an opening body tag, in either case, with spaces
// allowed after the '<' and attributes after the name; a closing tag, the bare word, other tags or
// an empty line fail.
TEST(BodyStart, PassesAtABodyTagOnly) {
  struct Case {
    const char* line;
    bool passes;
  };
  const Case cases[] = {
      {"<br><body>", true},
      {"<BR><BODY>", true},
      {"<body bgcolor=white>", true},
      {"<  body>", true},
      {"<br></body>", false},
      {"<br>  body", false},
      {"<p>body<br>", false},
      {"text body <b>", false},
      {"nobody <x>", false},
      {"<br>", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(starts_body(c.line), c.passes);
  }
}

// One occurrence of a group's records: page, line, position, word, word id
// ("id" and digits), occurrence number and next word page.
struct Record {
  std::string page;
  std::uint64_t line = 0;
  std::size_t position = 0;
  std::string word;
  // Parsed from the digits after "id", so "id00000123" gives 123.
  std::uint64_t word_id = 0;
  std::uint64_t occurrence = 0;
  std::string next;
};

// Each record has seven fields in the Record order; std::stoull throws on a non-numeric line,
// position, word id or occurrence field, which fails the test.
std::vector<Record> read_records(const std::filesystem::path& file) {
  RecordReader reader(file);
  std::vector<Record> records;
  std::string fields[7];
  while (!reader.at_end()) {
    reader.read_fields(fields);
    // substr(2) drops the "id" prefix before the digits are parsed.
    records.push_back({fields[0], std::stoull(fields[1]), std::stoull(fields[2]), fields[3],
                       std::stoull(fields[4].substr(2)), std::stoull(fields[5]), fields[6]});
  }
  return records;
}

// The highest occurrence number of a word on a page, from lines of the
// word's occurrences in occurrence order: the lines up to the last of the
// page's run.
std::uint64_t last_on_page(const std::filesystem::path& id_file, const std::string& page) {
  RecordReader reader(id_file);
  std::uint64_t line = 0;
  std::uint64_t last = 0;
  std::string fields[5];
  while (!reader.at_end()) {
    reader.read_fields(fields);
    ++line;
    // The result is the number of the last line whose page field matches; lines of pages A, A, B,
    // B, C give 4 for B and 0 for a page not listed.
    if (fields[0] == page) last = line;
  }
  return last;
}

// Feeds the writer as the group pass does: each group's pages that hold
// records, line by line, each line with its records in order.
class Annotation {
 public:
  // Members are built in declaration order, so folder_run, before_page and navigation_ exist
  // before writer_ is given them; moving writer_ above them would hand it unbuilt objects.
  explicit Annotation(const std::vector<std::string>& sorted_pages)
      : navigation_(sorted_pages), writer_(folder_run.run, navigation_, before_page) {}

  // last_word_line keeps, per page, the highest line that holds a record, which start_page gets as
  // the page's last line with a word.
  void write_group(long long group, const std::vector<Record>& records) {
    writer_.start_group(group);
    std::vector<std::string> pages;
    std::map<std::string, std::uint64_t> last_word_line;
    for (const Record& record : records) {
      // Only adjacent repeats merge, so pages come in the order their runs of records appear and
      // records are expected grouped by page.
      if (pages.empty() || pages.back() != record.page) pages.push_back(record.page);
      last_word_line[record.page] = std::max(last_word_line[record.page], record.line);
    }
    for (const std::string& page : pages) {
      // The output goes to annotated_<page>; the final flag is true only for the group's last
      // page.
      writer_.start_page(page, folder_run.folder.path() / ("annotated_" + page),
                         last_word_line[page], page == pages.back());
      LineReader lines(folder_run.folder.path() / page);
      std::string line;
      // Lines are numbered from 1 to match the records' line field.
      for (std::uint64_t number = 1; lines.read_line(line); ++number) {
        std::vector<PageOccurrence> occurrences;
        // Collects this line's records in record order, which is the order take_line gets them in.
        for (const Record& r : records) {
          if (r.page != page || r.line != number) continue;
          // Pads the id to eight digits: word id 123 gives id00000123.txt.
          std::string id_file = "id" + std::string(8 - std::to_string(r.word_id).size(), '0') +
                                std::to_string(r.word_id) + ".txt";
          occurrences.push_back({r.position, r.word, r.page, r.word_id, r.occurrence,
                                 last_on_page(folder_run.folder.path() / id_file, page), r.next});
        }
        // take_line is called for every line, also with no occurrences, so the writer sees the
        // whole page.
        writer_.take_line(line, occurrences);
      }
      writer_.finish_page();
    }
  }
  std::string annotated(const std::string& page) {
    return folder_run.folder.read("annotated_" + page);
  }

  FolderRun folder_run;
  // Shared with the writer; after a group it holds the Before page the writer left.
  std::string before_page;

 private:
  Navigation navigation_;
  AnnotatedPageWriter writer_;
};

class AnnotatedPages : public ::testing::Test {
 protected:
  // The sorted page list given to Navigation for Before and Next.
  AnnotatedPages() : annotation({"page_01.htm", "page_02.htm", "page_03.htm"}) {
    // Only regular files are copied, so the expected subfolder stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(kFixture)) {
      if (entry.is_regular_file()) {
        std::filesystem::copy_file(entry.path(),
                                   annotation.folder_run.folder.path() / entry.path().filename());
      }
    }
  }
  std::string expected(const std::string& name) { return read_file(kFixture / "expected" / name); }
  // Group records come from the fixture's wrd_24_[G].txt.
  std::vector<Record> records(long long group) {
    return read_records(kFixture / ("wrd_24_" + std::to_string(group) + ".txt"));
  }
  Annotation annotation;
};

TEST_F(AnnotatedPages, WritesTheFixturePagesByteForByte) {
  // After group 1 the writer has left page_01.htm as Before for the next group.
  annotation.write_group(1, records(1));
  EXPECT_EQ(annotation.before_page, "page_01.htm");
  annotation.write_group(2, records(2));
  // Every page is compared after both groups against its expected file ending in _02.
  for (const char* page : {"page_01", "page_02", "page_03"}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(annotation.annotated(std::string(page) + ".htm"),
              expected(std::string(page) + "_02.htm"));
  }
  EXPECT_EQ(annotation.before_page, "page_02.htm");
}

// Everything but the display rule and the link groups stays with find word off.
std::string without_link_groups(const std::string& text) {
  // Lines starting with these prefixes belong to link groups or the display rule.
  const char* dropped[] = {"<span hidden id=",
                           "(",
                           "<a href=\"i_",
                           "<a href=\"s_",
                           "<a href=\"files_list.htm\">c",
                           "document.writeln(self.location.hash + \" { display: inline"};
  std::string kept;
  std::size_t at = 0;
  while (at < text.size()) {
    // Each line is taken with its CRLF ending, so kept lines join back byte for byte.
    std::size_t end = text.find("\r\n", at) + 2;
    std::string_view line(text.data() + at, end - at);
    bool drop = false;
    for (std::string_view start : dropped)
      drop = drop || line.starts_with(start);
    // Page links carrying an #id anchor are next-page links inside a link group; plain Before and
    // Next links have none and stay.
    drop = drop || (line.starts_with("<a href=\"page_") && line.find("#id") != std::string::npos);
    // Drops the empty anchor span after a link group; a word span also starts with <span id="id
    // but ends with the word and </span>, so it stays.
    drop = drop || (line.starts_with("<span id=\"id") && line.ends_with("\"></span>\r\n"));
    if (!drop) kept += line;
    at = end;
  }
  return kept;
}

TEST_F(AnnotatedPages, LeavesOutTheDisplayRuleAndTheLinkGroupsWithFindWordOff) {
  // With find_word off, group 1's page_01 must equal the expected page with the link-group and
  // display-rule lines removed.
  annotation.folder_run.run.find_word = false;
  annotation.write_group(1, records(1));
  std::string page = annotation.annotated("page_01.htm");
  EXPECT_EQ(page, without_link_groups(expected("page_01_02.htm")));
  EXPECT_EQ(page.find("display: inline"), std::string::npos);
  EXPECT_EQ(page.find("<span hidden"), std::string::npos);
}

TEST_F(AnnotatedPages, AnEmptyGroupWritesNothing) {
  annotation.before_page = "page_02.htm";
  // No records means no pages: start_group runs but no page is started, so no file is written and
  // Before stays as set.
  annotation.write_group(2, {});
  EXPECT_FALSE(annotation.folder_run.folder.exists("annotated_page_03.htm"));
  EXPECT_EQ(annotation.before_page, "page_02.htm");
}

// A page whose only word stands in its title meets its body line only while
// it is finished: no script, no top links, and the bottom links of a group
// end take the Before page left by the group before and the group's empty Next.
TEST_F(AnnotatedPages, APageWithoutBodyWordsUsesTheLinksAsTheyStand) {
  annotation.write_group(1, records(1));
  annotation.write_group(2, {{"page_03.htm", 4, 5, "htm_wrk\\gamma.htm", 8, 1, ""}});
  std::string page = annotation.annotated("page_03.htm");
  // Expected end of the page: the body line, then the bottom Before link to page_01.htm left by
  // group 1 and the Content link, with no Next link.
  const std::string tail =
      lines_text({"<br><body>", "<br>Apple", "<br>", "<a href=\"page_01.htm\"> Before </a> ",
                  "<a href=\"files_list.htm\"> Content </a><br>", "<br></body>", "<br></html>"});
  EXPECT_EQ(page.find("<script"), std::string::npos);
  ASSERT_GE(page.size(), tail.size());
  EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
  // The output opens with an empty line.
  EXPECT_EQ(page.substr(0, 2), "\r\n");
}

// Builds the span and link group written for an occurrence that is the last of its word on the
// page and has no next page: an empty link to itself and a c link that closes the group.
std::string span_and_group(const std::string& page, const std::string& word, const std::string& id,
                           int number) {
  std::string n = std::to_string(number);
  return lines_text(
      {"<span id=\"" + id + "\" type = \"text/javascript\"ondblclick = \"window.open('" + page +
           "#" + id + "'); window.event.cancelbubble = true;\">" + word + "</span>",
       "<span hidden id=\"" + id + "\">", "(" + n + ")(<a href=\"#" + id + "_" + n + "\"></a>",
       "<a href=\"i_1.htm#" + id + "\">i</a>,", "<a href=\"s_1.htm#" + id + "_" + n + "\">s</a>,",
       "<a href=\"files_list.htm\">c)</a></span>", "<span id=\"" + id + "_" + n + "\"></span>"});
}

// Overlapping words: the fragment between them is empty, and the rest of the
// line starts after the furthest word end, so no byte is written twice.
TEST(AnnotatedPage, ClampsTheFragmentsOfOverlappingWords) {
  struct Case {
    const char* name;
    std::size_t second_position;
    const char* second_word;
    const char* between;
    const char* rest;
  };
  // The line is "<br>abcdefgh" and positions count from 1, so abcde covers 5 to 9. At 7, cdefg
  // covers 7 to 11: nothing between, rest "h". At 6, bcd ends at 8, inside the first word, so the
  // rest starts after 9: "fgh". At 40 the word lies past the line's 12 bytes: "fgh" comes between
  // and the rest is empty.
  const Case cases[] = {
      {"the second word runs past the first", 7, "cdefg", "", "h"},
      {"the second word lies inside the first", 6, "bcd", "", "fgh"},
      {"the second word lies beyond the line", 40, "zzz", "fgh", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Annotation per case gives each case its own folder and page list.
    Annotation annotation({"page_01.htm"});
    annotation.folder_run.folder.write("page_01.htm", lines_text({"<br>abcdefgh"}));
    annotation.write_group(1, {{"page_01.htm", 1, 5, "abcde", 1, 1, ""},
                               {"page_01.htm", 1, c.second_position, c.second_word, 2, 1, ""}});
    // The text before the first word is written as its own line after an opening empty line; spans
    // show the record's word, so zzz appears though the line does not hold it.
    EXPECT_EQ(annotation.annotated("page_01.htm"),
              lines_text({"", "<br>"}) + span_and_group("page_01.htm", "abcde", "id00000001", 1) +
                  lines_text({c.between}) +
                  span_and_group("page_01.htm", c.second_word, "id00000002", 1) +
                  lines_text({c.rest}));
  }
}

}  // namespace
}  // namespace docbase
