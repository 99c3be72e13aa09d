#include "words/word_extraction.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/run_sequence.h"
#include "core/work_files.h"
#include "platform/bytes.h"
#include "platform/record_file.h"
#include "platform/run_end.h"
#include "platform/system_calls.h"
#include "support/folder_run.h"
#include "support/temp_folder.h"
#include "unit/words/page_walker.h"
#include "words/key_table.h"

namespace docbase {
namespace {

const std::string kFixtures = std::string(DOCBASE_FIXTURES) + "/words/extraction/";

std::string fixture(const std::string& name) {
  return read_file(kFixtures + name);
}

// The occurrence records of numbered pages as the walker cuts them, in the
// record form (word, page, line, position, word).
std::string occurrence_records(const std::vector<std::string>& pages) {
  KeyTable keys;
  PageWalker walker(keys, PageWalker::Keys::kAdd);
  std::string records;
  for (const std::string& page : pages) {
    walker.start_page();
    LineReader lines(kFixtures + page);
    std::string line;
    while (lines.read_line(line)) {
      walker.take_prepared_line(line);
      for (const LineOccurrence& o : walker.occurrences()) {
        std::string word(walker.word(o));
        std::string line_field = pad_number(static_cast<long long>(walker.line_number()), 10, ' ');
        std::string position = pad_number(static_cast<long long>(o.position), 6, ' ');
        records.append("\"").append(word).append("\",\"").append(page).append("\",\"");
        records.append(line_field).append("\",\"").append(position).append("\",\"");
        records.append(word).append("\"\r\n");
      }
    }
  }
  return records;
}

// The records of a record file, but those of marked blanks, which the index
// leaves out.
std::string without_marked_blanks(const std::string& records) {
  std::string kept;
  std::size_t at = 0;
  while (at < records.size()) {
    std::size_t end = records.find("\r\n", at) + 2;
    std::string record = records.substr(at, end - at);
    if (!contains(to_lower(record.substr(0, record.find("\",\""))), "&nbsp;")) kept += record;
    at = end;
  }
  return kept;
}

// Two numbered pages: script and style blocks, a table region, links, and a
// tag left open at the end of page 1 (inside an unclosed script block) that
// page 2 closes.
TEST(WordExtraction, CutsEveryIndexedWordOfThreeBytesOrMore) {
  EXPECT_EQ(occurrence_records({"page_01.htm", "page_02.htm"}),
            without_marked_blanks(fixture("expected_wrd_01.txt")));
}

TEST(WordExtraction, CountsPassedOverLinesInTheLineNumbers) {
  KeyTable keys;
  PageWalker walker(keys, PageWalker::Keys::kAdd);
  walker.start_page();
  std::vector<std::string> seen;
  for (const char* line : {"<br><script>", "<br>x</script>", "<br>seen"}) {
    walker.take_prepared_line(line);
    for (const LineOccurrence& o : walker.occurrences())
      seen.push_back(std::string(walker.word(o)) + "@" + std::to_string(walker.line_number()) +
                     ":" + std::to_string(o.position));
  }
  EXPECT_EQ(seen, std::vector<std::string>{"seen@3:5"});
}

// A failure in any stage of the extraction (the cutting on the calling
// thread, the numbering and the counting beside it) reaches the caller,
// naming the file, however the stretches are handed over.
TEST(WordExtraction, AFailureInAnyStageReachesTheCallerNamingTheFile) {
  struct Case {
    const char* name;
    SystemCall call;
    std::string file;  // its name in the working folder
    int error;
    const char* doing;
  };
  const Case cases[] = {
      {"a page that cannot be read", SystemCall::kRead, "htm_in/b.htm", EIO, "read"},
      {"prepared lines, written by the cutting", SystemCall::kWrite, std::string(kLinesFile),
       ENOSPC, "write"},
      {"numbered words, written by the counting", SystemCall::kWrite, std::string(kWordsFile),
       ENOSPC, "write"},
  };
  for (unsigned threads : {1U, 2U}) {
    for (std::size_t stretch : {std::size_t{1}, kCutStretchBytes}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads) + ", stretch " +
                     std::to_string(stretch));
        FolderRun work;
        std::string page = "<html>\r\n<body>\r\n<pre>\r\n";
        // Words spelled otherwise than their keys, so that the counting
        // writes its words (with their spellings) before its end.
        for (int line = 0; line < 6000; ++line)
          page += "Extraordinary Magnificent Considerations Line" + std::to_string(line) + "\r\n";
        page += "</pre>\r\n</body>\r\n</html>\r\n";
        for (const char* name : {"a.htm", "b.htm", "c.htm"})
          work.folder.write(std::string("htm_in/") + name, page);
        work.run.input_count = 3;
        work.run.threads = threads;
        run_sequence(work.run, "page list", "page list");
        std::string message;
        {
          FaultPlan plan({{c.call, c.error, 1, true, c.file}});
          try {
            extract_words(work.run, {stretch, kLongLineBytes, kLinePieceBytes});
          } catch (const RunEnd& end) {
            message = end.message;
          }
        }
        EXPECT_EQ(message, std::string("cannot ") + c.doing + " " +
                               (work.folder.path() / c.file).string() + ": " +
                               std::strerror(c.error));
      }
    }
  }
}

}  // namespace
}  // namespace docbase
