// Wall time, throughput and peak memory of the page-group passes (page
// groups, group word files, id files and next word pages, annotated pages)
// on generated corpora of several sizes, against one `wc -l` over each
// pass's main input in the same run. Every pass and every tool runs in a
// child process of its own, so that its peak resident memory is its own.
//
//   pages_passes [occurrences...]      default: 250000 1000000 2000000
//
// The corpus: pages of ten-word lines, words drawn from a Zipf distribution
// over 40000 synthetic words (one in ten capitalised, many holding "id"),
// with the word lists of the earlier phases made from it directly. The page
// groups include the external sort of the page list, and the group word
// files their sort commands, as in a run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/run_state.h"
#include "pages/annotated_pages.h"
#include "pages/group_word_files.h"
#include "pages/next_word_pages.h"
#include "pages/page_groups.h"
#include "platform/bytes.h"
#include "platform/console.h"
#include "platform/record_file.h"
#include "platform/shell.h"

namespace docbase {
namespace {

// Number of generated words; the Zipf ranks used in write_pages run from 1 to this many.
constexpr int kVocabulary = 40000;
constexpr int kWordsPerLine = 10;
// Text lines on each full page; page 1 gets only 20, so the occurrence count per full page is 2000
// × 10 = 20000.
constexpr int kLinesPerPage = 2000;
// Line number recorded for the first text line of every page; the text loop counts up from here.
constexpr int kFirstTextLine = 9;

namespace fs = std::filesystem;

// Page file name; the same name goes into the word-list records and into the input lists of the
// annotated pages pass.
std::string page_name(int page) {
  return "page_" + pad_number(page, 4, '0') + ".htm";
}

// Each word is 2 to 5 syllables drawn uniformly from the 18 two-letter syllables, so 4 to 10
// lowercase letters; duplicates are possible, and since "id" is a syllable many words contain it.
// Drawing from the caller's generator makes the list the same for the same seed.
std::vector<std::string> vocabulary(std::mt19937& random) {
  const char* syllables[] = {"ka", "lo", "mi", "id", "ru", "sa", "ti", "vo", "de",
                             "do", "fi", "ga", "hu", "je", "ko", "la", "ma", "no"};
  std::vector<std::string> words;
  std::uniform_int_distribution<int> syllable(0, 17), length(2, 5);
  for (int i = 0; i < kVocabulary; ++i) {
    std::string word;
    for (int n = length(random); n > 0; --n)
      word += syllables[syllable(random)];
    words.push_back(word);
  }
  return words;
}

// One word occurrence; key is the lowercased word that groups spellings, and id and number stay
// empty until write_word_lists sets them.
struct Occurrence {
  int page;
  int line;
  int position;
  std::string word;
  std::string key;
  std::string id;
  int number = 0;
};

// The advertising page and enough full pages for the occurrences.
int page_count(long long occurrences) {
  // Ceiling division over 20000 occurrences per full page, plus the short page 1: 250000
  // occurrences give 13 + 1 = 14 pages, so slightly more occurrences are written than asked for.
  long long per_page = static_cast<long long>(kLinesPerPage) * kWordsPerLine;
  return static_cast<int>((occurrences + per_page - 1) / per_page) + 1;
}

// Writes the numbered pages and gives their occurrences in document order.
std::vector<Occurrence> write_pages(const fs::path& root, long long occurrences) {
  // A fixed seed gives the same vocabulary and the same word draws on every run, so timings of one
  // size can be compared across runs.
  std::mt19937 random(20240611);
  std::vector<std::string> words = vocabulary(random);
  std::vector<double> cumulative;
  double total = 0;
  // Cumulative Zipf weights 1/rank^1.07; a uniform draw in [0, total) located with lower_bound
  // picks rank r with probability proportional to its weight.
  for (int rank = 1; rank <= kVocabulary; ++rank)
    cumulative.push_back(total += 1.0 / std::pow(rank, 1.07));
  std::uniform_real_distribution<double> uniform(0, total);
  std::uniform_int_distribution<int> capital(0, 9);
  std::vector<Occurrence> found;
  int pages = page_count(occurrences);
  for (int page = 1; page <= pages; ++page) {
    LineWriter out(root / page_name(page));
    std::string title = "htm_wrk\\book_" + std::to_string(page) + ".htm";
    for (const char* line : {"<br><HTML>", "<br><head>", "<br><title>"})
      out.write_line(line);
    out.write_line("<br>" + title);
    found.push_back({page, 4, 5, title, to_lower(title), ""});
    for (const char* line : {"<br></title>", "<br></head>", "<br><body>"})
      out.write_line(line);
    // Page 1 is the short page with 20 text lines; every other page has kLinesPerPage.
    int lines = page == 1 ? 20 : kLinesPerPage;
    for (int line = kFirstTextLine; line < kFirstTextLine + lines; ++line) {
      std::string text = "<br>";
      for (int w = 0; w < kWordsPerLine; ++w) {
        // lower_bound returns the first weight not below the draw, an index from 0 up to
        // kVocabulary; the min clamps the end index, reached only if the draw is not below the
        // last weight, to the last word.
        auto rank = std::lower_bound(cumulative.begin(), cumulative.end(), uniform(random)) -
                    cumulative.begin();
        std::string word = words[static_cast<std::size_t>(std::min<long>(rank, kVocabulary - 1))];
        // Subtracting 32 turns the leading lowercase ASCII letter into its capital, for about one
        // draw in ten (capital is 0 to 9).
        if (capital(random) == 0) word[0] = static_cast<char>(word[0] - 32);
        if (w > 0) text += ' ';
        // Position is the 1-based column of the word in the written line: the first word is at 5
        // after "<br>", and each later word starts one past the separating space.
        found.push_back({page, line, static_cast<int>(text.size()) + 1, word, to_lower(word), ""});
        text += word;
      }
      out.write_line(text);
    }
    out.write_line("<br></body>");
    out.write_line("<br></html>");
  }
  return found;
}

std::string line_field(int line) {
  return pad_number(line, 10, ' ');
}
std::string position_field(int position) {
  return pad_number(position, 6, ' ');
}

// wrd_03.txt, wrd_07.txt and wrd_08.txt as word numbering leaves them.
void write_word_lists(const fs::path& root, std::vector<Occurrence>& all) {
  // Sorting by key, then page, line, spelling and position puts all spellings of one key together,
  // which the numbering loop below needs.
  auto key_order = [](const Occurrence& o) {
    return std::tie(o.key, o.page, o.line, o.word, o.position);
  };
  std::sort(all.begin(), all.end(),
            [&](const Occurrence& a, const Occurrence& b) { return key_order(a) < key_order(b); });
  {
    RecordWriter numbered(root / "wrd_03.txt");
    std::string key, id;
    int number = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (i == 0 || all[i].key != key) {
        key = all[i].key;
        // The id is derived from the index of the key's first occurrence, so ids rise with key
        // order: if the first key has 3 occurrences, the second key's id is built from 3. number
        // restarts so each key's occurrences are numbered 1, 2, 3 and on.
        id = "id" + pad_number(static_cast<long long>(i), 8, '0');
        number = 0;
      }
      all[i].id = id;
      all[i].number = ++number;
      numbered.write_record({page_name(all[i].page), line_field(all[i].line),
                             position_field(all[i].position), all[i].word, id});
    }
  }
  // Back to document order for wrd_07.txt, whose records follow the pages.
  auto document_order = [](const Occurrence& o) { return std::tie(o.page, o.line, o.position); };
  std::sort(all.begin(), all.end(), [&](const Occurrence& a, const Occurrence& b) {
    return document_order(a) < document_order(b);
  });
  std::vector<std::string> lines;
  {
    RecordWriter ordered(root / "wrd_07.txt");
    for (const Occurrence& o : all) {
      // The first field is 100000000 minus the ordinal, so ordinal 1 gives 99999999 and ordinal 3
      // gives 99999997; sorted as text, later ordinals come first.
      std::string values[] = {pad_number(100000000 - o.number, 8, '0'),
                              o.id,
                              page_name(o.page),
                              line_field(o.line),
                              position_field(o.position),
                              o.word,
                              o.id,
                              std::to_string(o.number)};
      ordered.write_record(values);
      // The same record as a text line of quoted fields each followed by a comma, with the last
      // comma replaced by CR and LF appended: values a and b give "a","b" then CR LF.
      std::string line;
      for (const std::string& v : values)
        line += "\"" + v + "\",";
      line.back() = '\r';
      lines.push_back(line + "\n");
    }
  }
  // A byte-wise sort of whole lines, ordered first by the inverted ordinal field and then by the
  // fields after it.
  std::sort(lines.begin(), lines.end());
  LineWriter by_count(root / "wrd_08.txt");
  for (const std::string& line : lines)
    by_count.write(line);
}

// Wall seconds are taken in the parent around fork and wait; peak and CPU seconds come from the
// child's own resource usage.
struct Measure {
  double seconds = 0;
  double peak_mib = 0;
  double user_seconds = 0;
  double system_seconds = 0;
};

Measure in_child(const std::function<void()>& work) {
  std::fflush(nullptr);  // or the child would print the parent's buffered lines again
  auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  // The child ends with _exit so that it runs none of the parent's exit handlers or static
  // destructors; the flush before it is needed because _exit does not flush stdio buffers.
  if (child == 0) {
    work();
    std::fflush(nullptr);
    ::_exit(0);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Any failing child stops the whole program with status 1, so no partial table is printed for a
  // size.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "child failed\n");
    std::exit(1);
  }
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {took.count(), static_cast<double>(usage.ru_maxrss) / 1024.0, seconds(usage.ru_utime),
          seconds(usage.ru_stime)};
}

// A run state on the corpus folder whose console output goes nowhere.
void with_run(const fs::path& root, long long input_count, long long group_count,
              const std::function<void(RunState&)>& phase) {
  std::FILE* sink = std::fopen("/dev/null", "w");
  Console console(-1, sink, sink);
  Shell shell(root, console);
  RunState run(console, shell);
  run.input_count = input_count;
  run.group_count = group_count;
  phase(run);
}

std::uintmax_t size_of(const fs::path& root, const std::vector<std::string>& names) {
  std::uintmax_t total = 0;
  for (const std::string& name : names)
    total += fs::file_size(root / name);
  return total;
}

// Throughput is the pass's input bytes over its wall seconds; ratio is the pass time over the wc
// time, so 3 s against 0.5 s prints 6.0.
void report(const char* pass, const Measure& ours, const Measure& tool, std::uintmax_t bytes) {
  double mb = static_cast<double>(bytes) / 1e6;
  std::printf(
      "  %-20s %6.2f s (user %5.2f, sys %5.2f) %6.1f MB/s  peak %5.1f MiB | wc -l %5.2f s"
      "  ratio %5.1f\n",
      pass, ours.seconds, ours.user_seconds, ours.system_seconds, mb / ours.seconds, ours.peak_mib,
      tool.seconds, ours.seconds / tool.seconds);
}

// All inputs go through one cat into a single wc -l, run in its own child like the pass so both
// times include the same fork and wait.
Measure wc_lines(const fs::path& root, const std::vector<std::string>& names) {
  std::string command = "cd " + root.string() + " && cat";
  for (const std::string& name : names)
    command += " " + name;
  command += " | wc -l > /dev/null";
  return in_child([&] { std::exit(std::system(command.c_str()) == 0 ? 0 : 1); });
}

double run_size(long long occurrences) {
  fs::path root =
      fs::temp_directory_path() / ("docbase_pages_bench_" + std::to_string(occurrences));
  fs::remove_all(root);
  fs::create_directories(root);
  // Generating in a child keeps the occurrence vector out of the parent, from which every later
  // pass's child is forked.
  in_child([&] {
    std::vector<Occurrence> all = write_pages(root, occurrences);
    write_word_lists(root, all);
  });
  int pages = page_count(occurrences);
  // One fewer than the pages written.
  long long input_count = pages - 1;
  std::printf("== %lld occurrences on %d pages, wrd_03.txt %.1f MB\n", occurrences, pages,
              static_cast<double>(fs::file_size(root / "wrd_03.txt")) / 1e6);
  double total = 0;
  double cpu = 0;
  // Each pass runs in its own child, is compared with a wc over the same inputs, and adds its wall
  // and CPU seconds to the size's totals.
  auto pass = [&](const char* name, const std::vector<std::string>& inputs, long long groups,
                  const std::function<void(RunState&)>& phase) {
    Measure ours = in_child([&] { with_run(root, input_count, groups, phase); });
    report(name, ours, wc_lines(root, inputs), size_of(root, inputs));
    total += ours.seconds;
    cpu += ours.user_seconds + ours.system_seconds;
  };
  // The group count is unknown until page groups are formed, so this pass gets 0.
  pass("page groups, sort", {"wrd_07.txt"}, 0, [](RunState& run) { form_page_groups(run); });
  long long groups = 0;
  // Groups are counted as the consecutive group_search_N.txt files from 1 up to the first one
  // missing.
  while (fs::exists(root / ("group_search_" + std::to_string(groups + 1) + ".txt")))
    ++groups;
  pass("group files, sorts", {"wrd_08.txt"}, groups,
       [](RunState& run) { write_group_word_files(run); });
  std::vector<std::string> by_page, annotated;
  for (long long g = 1; g <= groups; ++g) {
    std::string n = std::to_string(g);
    by_page.push_back("wrd_12_" + n + ".txt");
    annotated.push_back("wrd_24_" + n + ".txt");
  }
  by_page.push_back("wrd_03.txt");
  pass("id files, next pages", by_page, groups, [](RunState& run) { find_next_word_pages(run); });
  // The annotated pages pass reads the group files and every numbered page, page 1 included.
  for (int page = 1; page <= pages; ++page)
    annotated.push_back(page_name(page));
  pass("annotated pages", annotated, groups, [](RunState& run) {
    // One string is shared across all annotate_group calls, made in group order.
    std::string before_page;
    for (long long g = 1; g <= run.group_count; ++g)
      annotate_group(run, g, before_page);
  });
  std::printf("  %-20s %6.2f s (user and sys %5.2f s)\n", "all four", total, cpu);
  fs::remove_all(root);
  // The returned total covers the four passes only, not the corpus generation or the wc runs.
  return total;
}

}  // namespace
}  // namespace docbase

int main(int argc, char** argv) {
  std::vector<long long> sizes;
  for (int i = 1; i < argc; ++i)
    sizes.push_back(std::atoll(argv[i]));
  if (sizes.empty()) sizes = {250000, 1000000, 2000000};
  std::vector<double> totals;
  totals.reserve(sizes.size());
  for (long long size : sizes)
    totals.push_back(docbase::run_size(size));
  // Each size is compared with the one given before it: 1000000 after 250000 prints size ratio
  // 4.0, and a time ratio near 4 means the passes scale linearly.
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    std::printf("time ratio %lld / %lld occurrences: %.2f (size ratio %.1f)\n", sizes[i],
                sizes[i - 1], totals[i] / totals[i - 1],
                static_cast<double>(sizes[i]) / static_cast<double>(sizes[i - 1]));
  }
}
