// Whole runs on the generated corpora of tests/support/reference_corpora.h,
// compared with the results recorded in tests/fixtures/reference/manifest.txt:
// the exit status, standard output and standard error (the working folder's
// path replaced by <work>), every file of htm_out (date and time lines left
// out) and the names left in the working folder. Hashes only, so that the
// record stays small; a failure names the corpus and every item that moved.
//
// The record holds what the program does, not what it should do: it guards
// changes that must not show. After a change that is meant to show, record
// anew from the top of the worktree and review the diff line by line:
//
//   cmake --build --preset default
//   DOCBASE_WRITE_REFERENCE=1 build/default/tests/e2e_tests --gtest_filter='*ReferenceRuns*'
//   git diff tests/fixtures/reference
//
// With DOCBASE_WRITE_REFERENCE=1 each corpus replaces its own lines and the
// test is reported as skipped, since nothing was compared.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/document_base_check.h"
#include "support/program_run.h"
#include "support/reference_corpora.h"
#include "support/sha256.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;

const fs::path kManifest = fs::path(DOCBASE_FIXTURES) / "reference" / "manifest.txt";
constexpr std::string_view kManifestHeader =
    "# corpus item value: written by tests/e2e/reference_runs_test.cpp with "
    "DOCBASE_WRITE_REFERENCE=1\n";

// Three screens, the confirmation, an empty destination address.
constexpr std::string_view kWorkPlaceholder = "<work>";
// Enough of a changed transcript to see where it went another way.
constexpr std::size_t kShownBytes = 20000;

// Item -> value (a hash, the exit status or the kind of a left entry).
using Items = std::map<std::string, std::string>;

bool writing_reference() {
  const char* value = std::getenv("DOCBASE_WRITE_REFERENCE");
  return value != nullptr && std::string_view(value) == "1";
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Messages may name the working folder as given or with its links resolved.
std::string without_work_path(std::string text, const fs::path& work) {
  std::string given = work.string();
  std::string resolved = fs::canonical(work).string();
  if (resolved.size() > given.size()) std::swap(given, resolved);
  return replaced(replaced(std::move(text), given, kWorkPlaceholder), resolved, kWorkPlaceholder);
}

// The corpus itself, so that a change of the generator is told apart from a
// change of the program.
std::string corpus_hash(const std::vector<CorpusFile>& files) {
  std::string all;
  for (const CorpusFile& file : files) {
    all += file.name + '\0' + std::to_string(file.bytes.size()) + '\0';
    all += file.bytes;
  }
  return sha256_hex(all);
}

// What one run gave: the items to compare, and the transcript for the
// failure message.
struct RunRecord {
  Items items;
  std::string out;
  std::string err;
};

RunRecord run_corpus(const std::vector<CorpusFile>& files) {
  TempFolder work("docbase_reference");
  install_program(work.path());
  for (const CorpusFile& file : files)
    work.write("txt_in/" + file.name, file.bytes);
  ProgramResult result = run_program(work.path(), kSessionKeys);

  RunRecord run{
      {}, without_work_path(result.out, work.path()), without_work_path(result.err, work.path())};
  Items& items = run.items;
  items["input"] = corpus_hash(files);
  items["status"] = std::to_string(result.status);
  items["stdout"] = sha256_hex(run.out);
  items["stderr"] = sha256_hex(run.err);
  const fs::path published = work.path() / "htm_out";
  if (fs::is_directory(published)) {
    for (const auto& entry : fs::recursive_directory_iterator(published)) {
      if (!entry.is_regular_file()) continue;
      std::string name = "htm_out/" + fs::relative(entry.path(), published).generic_string();
      items[name] = sha256_hex(without_date_and_time(read_file(entry.path())));
    }
  }
  for (const auto& entry : fs::directory_iterator(work.path())) {
    std::string name = entry.path().filename().string();
    if (name == DOCBASE_PROGRAM_NAME) continue;
    items["left/" + name] = entry.is_directory() ? "folder" : "file";
  }
  return run;
}

std::vector<std::string> manifest_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && !line.starts_with('#')) lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

// A line is "corpus item value"; the item may hold blanks, the corpus and
// the value do not.
struct ManifestLine {
  std::string corpus;
  std::string item;
  std::string value;
};

ManifestLine parsed(const std::string& line) {
  std::size_t first = line.find(' ');
  std::size_t last = line.rfind(' ');
  if (first == std::string::npos || first == last) return {line, "", ""};
  return {line.substr(0, first), line.substr(first + 1, last - first - 1), line.substr(last + 1)};
}

Items recorded_items(const std::string& corpus) {
  Items items;
  for (const std::string& line : manifest_lines(read_file(kManifest))) {
    ManifestLine entry = parsed(line);
    if (entry.corpus == corpus) items[entry.item] = entry.value;
  }
  return items;
}

// Replaces the corpus's lines of the manifest. Other processes may do the
// same for other corpora at once (ctest runs tests in parallel), hence the lock.
void record_items(const std::string& corpus, const Items& items) {
  int lock = ::open(kManifest.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(lock, 0) << "cannot open " << kManifest;
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  std::vector<std::string> names = reference_corpus_names();
  std::set<std::string> known(names.begin(), names.end());
  std::vector<std::string> lines;
  for (std::string& line : manifest_lines(read_file(kManifest))) {
    std::string owner = parsed(line).corpus;
    if (owner != corpus && known.contains(owner)) lines.push_back(std::move(line));
  }
  for (const auto& [item, value] : items) {
    std::string line = corpus;
    line.append(" ").append(item).append(" ").append(value);
    lines.push_back(std::move(line));
  }
  std::sort(lines.begin(), lines.end());
  {
    std::ofstream out(kManifest, std::ios::binary | std::ios::trunc);
    out << kManifestHeader;
    for (const std::string& line : lines)
      out << line << '\n';
    EXPECT_TRUE(out.flush().good()) << "cannot write " << kManifest;
  }
  ::close(lock);
}

std::string shown(std::string_view text) {
  if (text.size() <= kShownBytes) return std::string(text);
  return std::string(text.substr(0, kShownBytes)) + "\n[... " +
         std::to_string(text.size() - kShownBytes) + " more bytes]";
}

// Every item that moved, one a line, "" when none did.
std::string differences(const Items& recorded, const Items& actual) {
  std::string report;
  for (const auto& [item, value] : recorded) {
    auto found = actual.find(item);
    if (found == actual.end()) {
      report += "  missing now: " + item + "\n";
    } else if (found->second != value) {
      report += "  differs:     " + item;
      if (item == "status" || item.starts_with("left/")) {
        report += " (recorded " + value + ", now " + found->second + ")";
      }
      if (item == "input") report += " (the generated corpus itself changed)";
      report += "\n";
    }
  }
  for (const auto& [item, value] : actual) {
    if (!recorded.contains(item))
      report.append("  new:         ").append(item + " ").append(value + "\n");
  }
  return report;
}

class ReferenceRuns : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceRuns, GiveTheRecordedResults) {
  const std::string& corpus = GetParam();
  std::vector<CorpusFile> files = reference_corpus(corpus);
  ASSERT_FALSE(files.empty()) << "corpus " << corpus << " has no files";
  RunRecord run = run_corpus(files);
  if (writing_reference()) {
    record_items(corpus, run.items);
    GTEST_SKIP() << "recorded corpus " << corpus << " in " << kManifest;
  }

  Items recorded = recorded_items(corpus);
  ASSERT_FALSE(recorded.empty()) << "corpus " << corpus << " has no lines in " << kManifest
                                 << "; record them with DOCBASE_WRITE_REFERENCE=1";
  std::string report = differences(recorded, run.items);
  if (report.empty()) return;
  if (recorded["stdout"] != run.items["stdout"]) {
    report += "standard output now:\n" + shown(run.out) + "\n";
  }
  if (recorded["stderr"] != run.items["stderr"]) {
    report += "standard error now:\n" + shown(run.err) + "\n";
  }
  ADD_FAILURE() << "corpus " << corpus << " no longer gives the results recorded in " << kManifest
                << ":\n"
                << report;
}

INSTANTIATE_TEST_SUITE_P(Corpora, ReferenceRuns, ::testing::ValuesIn(reference_corpus_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace docbase
