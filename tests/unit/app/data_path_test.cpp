// The run's data path against the literal one: random pages, the run's
// steps from the page list to the all-words index, and every page they
// write compared with the same pages written from the record files of
// unittests/app/literal_data_path, through the same page writers.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/group_pass.h"
#include "app/run_sequence.h"
#include "core/work_files.h"
#include "index/search_page.h"
#include "index/word_index_page.h"
#include "index/word_index_pages.h"
#include "pages/annotated_page_writer.h"
#include "pages/navigation.h"
#include "pages/next_word_pages.h"
#include "platform/bytes.h"
#include "platform/random.h"
#include "platform/record_file.h"
#include "support/folder_run.h"
#include "unit/app/literal_data_path.h"
#include "unit/index/page_test_support.h"
#include "words/line_preparation.h"
#include "words/word_extraction.h"

namespace docbase {
namespace {

// Words chosen to meet: spellings of one key, words that begin others, marked
// blanks, quotes, words that hold word ids of this small run, the word whose
// link group is left out, non-ASCII.
const char* const kWords[] = {"apple",
                              "Apple",
                              "APPLE",
                              "pear",
                              "Pear,",
                              "abc",
                              "abc!",
                              "abcd",
                              "a&nbsp;b",
                              "&NBSP;&nbsp;",
                              "\"quoted\"",
                              "say\"hi\"there",
                              "Pages_list",
                              "pages_list",
                              "id00000003",
                              "xid00000000y",
                              "id000000012",
                              "id00000040",
                              "\xc3\xa9t\xc3\xa9",
                              "\xc3\x89t\xc3\xa9",
                              "ok",
                              "x",
                              "plum",
                              "PLUM",
                              "zeta",
                              "Zeta!"};

std::string random_line(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  switch (pick(14)) {
    case 0:
      return "";
    case 1:
      return "<b>bold</b> and <i>apple</i> here";
    case 2:
      return "<a href=\"#12\">two words</a> apple";
    case 3:
      return pick(2) == 0 ? "<table border=1>" : "</table>";
    default:
      break;
  }
  std::string line(static_cast<std::size_t>(pick(3)), ' ');
  // Now and then more than 28 words, whose search phrase is drawn at random.
  int words = pick(5) == 0 ? 29 + pick(6) : 1 + pick(7);
  for (int i = 0; i < words; ++i) {
    if (i > 0) line += std::string(static_cast<std::size_t>(1 + pick(2)), ' ');
    line += kWords[pick(static_cast<int>(std::size(kWords)))];
  }
  return line;
}

// A source page: the lines a converted text has around its text.
std::vector<std::string> random_page(std::mt19937& random, int number) {
  std::vector<std::string> lines = {
      "<HTML>",   "<head>",  "<title>", "htm_wrk\\t" + std::to_string(number) + ".htm",
      "</title>", "</head>", "<body>",  "<pre>"};
  for (int i = static_cast<int>(random() % 9); i > 0; --i)
    lines.push_back(random_line(random));
  for (const char* end : {"</pre>", "</body>", "</html>"})
    lines.emplace_back(end);
  return lines;
}

std::string as_file(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

std::uint64_t id_number(const std::string& word_id) {
  return word_id.empty() ? 0 : std::stoull(word_id.substr(2));
}

// The pages of the literal data path, written by the page writers.
class LiteralPages {
 public:
  LiteralPages(FolderRun& work, const LiteralDataPath& literal,
               const std::vector<std::vector<std::string>>& prepared)
      : work_(work), literal_(literal), prepared_(prepared) {}

  void write() {
    RandomSource random;
    long long entry_counter = 0;
    std::string before_page;
    Navigation navigation(literal_.grouped_pages);
    AnnotatedPageWriter annotated(work_.run, navigation, before_page);
    std::set<std::string> annotated_pages;
    for (long long g = 1; g <= literal_.group_count; ++g) {
      auto index = static_cast<std::size_t>(g - 1);
      write_index_page(g, literal_.indexed[index], entry_counter);
      SearchPage search(work_.run, g, random);
      for (const auto& r : literal_.searched[index])
        search.take({r[0], std::stoull(r[1]), r[3], id_number(r[4]), std::stoull(r[5])});
      search.close();
      annotated.start_group(g);
      write_annotated(annotated, literal_.annotated[index], annotated_pages);
    }
    write_plain_pages(annotated_pages);
    write_all_words_page();
  }

 private:
  void write_index_page(long long group, const std::vector<Fields<7>>& records,
                        long long& entry_counter) {
    bool last = group == literal_.group_count;
    WordIndexPage page(work_.run, group, entry_counter, last ? &literal_.grouped_pages : nullptr);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      if (i > 0 && records[i - 1][0] == r[0] && records[i - 1][1] == r[1]) continue;
      std::uint64_t count = 0;
      for (std::size_t k = i; k < records.size() && records[k][0] == r[0] && records[k][1] == r[1];
           ++k)
        ++count;
      page.add({id_number(r[0]), r[1], r[4], count, std::stoull(r[6])});
    }
    page.close();
  }

  void write_annotated(AnnotatedPageWriter& writer, const std::vector<Fields<7>>& records,
                       std::set<std::string>& pages) {
    std::vector<std::string> order;
    for (const auto& r : records) {
      if (order.empty() || order.back() != r[0]) order.push_back(r[0]);
    }
    for (const std::string& page : order) {
      pages.insert(page);
      std::uint64_t last_line = 0;
      for (const auto& r : records) {
        if (r[0] == page) last_line = std::max<std::uint64_t>(last_line, std::stoull(r[1]));
      }
      writer.start_page(page, work_.folder.path() / ("literal_" + page), last_line,
                        page == order.back());
      const auto& lines = prepared_[std::stoull(page.substr(5)) - 1];
      for (std::size_t n = 0; n < lines.size(); ++n) {
        std::vector<PageOccurrence> occurrences;
        for (const auto& r : records) {
          if (r[0] != page || std::stoull(r[1]) != n + 1) continue;
          occurrences.push_back({std::stoull(r[2]), r[3], r[0], id_number(r[4]), std::stoull(r[5]),
                                 static_cast<std::uint64_t>(literal_.last_on_page(r[4], r[0])),
                                 r[6]});
        }
        writer.take_line(lines[n], occurrences);
      }
      writer.finish_page();
    }
  }

  void write_plain_pages(const std::set<std::string>& annotated) {
    long long count = static_cast<long long>(prepared_.size());
    for (std::size_t page = 0; page < prepared_.size(); ++page) {
      std::string name = numbered_page_name(count, page + 1);
      if (annotated.contains(name)) continue;
      work_.folder.write("literal_" + name, as_file(prepared_[page]));
    }
  }

  void write_all_words_page() {
    const auto& records = literal_.all_words;
    std::string text = records.empty() ? "" : records[0][5];
    text += "\r\n";
    auto link = [](const Fields<7>& run, const std::string& tail) {
      std::string group = std::to_string(std::atoll(run[1].c_str()));
      return "&nbsp;&nbsp;<a href=\"i_" + group + ".htm#" + run[0] + "\" id=\"" + run[0] +
             "\">(i_" + group + tail + ")</a>\r\n";
    };
    Fields<7> run = records.empty() ? Fields<7>{} : records[0];
    for (std::size_t i = 1; i < records.size(); ++i) {
      const auto& next = records[i];
      if (next[0] == run[0] && next[1] == run[1]) continue;
      // What "find /c" counts: the lines of the group's list that hold the id.
      long long count = 0;
      for (const std::string& line : literal_.group_lines[std::stoull(run[1]) - 1])
        count += contains(line, run[0]) ? 1 : 0;
      text += link(run, ",&nbsp;&nbsp;" + std::to_string(count));
      if (next[0] != run[0]) text += "<br>\r\n" + next[5] + "\r\n";
      run = next;
    }
    text += link(run, "");
    work_.folder.write("literal_words.txt", text);
  }

  FolderRun& work_;
  const LiteralDataPath& literal_;
  const std::vector<std::vector<std::string>>& prepared_;
};

// The word extraction and the group pass on one thread or on several, the
// extraction's words handed over in one stretch or line by line, and lines
// held whole or (nearly all of them) read again in pieces of a few bytes:
// the same bytes every way.
struct Threading {
  unsigned threads;
  ExtractionSizes sizes;
};
const Threading kThreadings[] = {
    {1, {}}, {1, {1, 0, 1}}, {2, {1, 8, 3}}, {4, {1, 0, 7}}, {2, {kCutStretchBytes, 16, 64}},
    {2, {}}, {1, {64, 0, 2}}};

void run_through_all_words_index(RunState& run, const Threading& threading) {
  run.threads = threading.threads;
  run_sequence(run, "page list", "page list");
  extract_words(run, threading.sizes);
  run_sequence(run, "word index pages", "word ids");
  std::atomic<long long> pages_done{0};
  write_groups(run, pages_done);
  EXPECT_EQ(pages_done.load(), run.page_count);
  run_sequence(run, "all-words index", "all-words sort");
}

TEST(DataPath, WritesWhatTheLiteralRecordFilesGive) {
  std::mt19937 random(20261212);
  for (int trial = 0; trial < 120; ++trial) {
    SCOPED_TRACE(trial);
    const Threading& threading = kThreadings[trial % std::size(kThreadings)];
    SCOPED_TRACE(threading.threads);
    FolderRun work;
    int pages = 1 + static_cast<int>(random() % 5);
    work.run.input_count = 1 + static_cast<long long>(random() % 4);
    std::vector<std::vector<std::string>> prepared;
    TableState table;
    for (int page = 1; page <= pages; ++page) {
      // htm_in's pages come in name order behind the advertising page.
      std::string name = page == 1 ? "f_promote.htm" : "t" + std::to_string(page) + ".htm";
      std::vector<std::string> lines = random_page(random, page);
      work.folder.write("htm_in/" + name, as_file(lines));
      prepared.emplace_back();
      for (const std::string& line : lines) {
        if (auto prepared_line = prepare_line(line, table))
          prepared.back().push_back(*prepared_line);
      }
    }
    // Every other trial runs the steps as a run does, the group pass beside
    // the word index pages.
    if (trial % 2 == 0) {
      work.run.threads = threading.threads;
      run_sequence(work.run, "all-words index", "page list");
    } else {
      run_through_all_words_index(work.run, threading);
    }
    ASSERT_EQ(work.run.page_count, pages);

    LiteralDataPath literal(prepared, work.run.input_count);
    EXPECT_EQ(work.run.group_count, literal.group_count);
    // The literal pages of the index and the search go where the run's went.
    std::map<std::string, std::string> written;
    std::vector<std::string> shared = {"files_list.htm"};
    for (long long g = 1; g <= literal.group_count; ++g) {
      shared.push_back("i_" + std::to_string(g) + ".htm");
      shared.push_back("s_" + std::to_string(g) + ".htm");
    }
    for (const std::string& name : shared)
      written[name] = masked_clock(work.folder.read(name));
    LiteralPages(work, literal, prepared).write();
    for (const std::string& name : shared)
      EXPECT_TRUE(written[name] == masked_clock(work.folder.read(name))) << name;
    for (int page = 1; page <= pages; ++page) {
      std::string name = numbered_page_name(pages, static_cast<std::uint64_t>(page));
      EXPECT_TRUE(work.folder.read(name) == work.folder.read("literal_" + name)) << name;
    }
    std::string index = masked_clock(work.folder.read("index.htm"));
    std::string words_start = "to search.\r\n<br><br>\r\n";
    EXPECT_EQ(between(index, words_start, "</body>\r\n"), work.folder.read("literal_words.txt"));
  }
}

}  // namespace
}  // namespace docbase
