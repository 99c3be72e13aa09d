/*
 * Checks find_next_word_pages. It reads wrd_03.txt, the numbered occurrences in key-word order,
 * and each group's wrd_12_[G].txt, then writes one id file per word id and wrd_24_[G].txt, whose
 * records are extended by the next page holding the word. The write helper builds the inputs from
 * Occurrence values, and the expected outputs are built from the same values by the matching
 * record helper. Fixed cases cover neighbours across groups, words holding another id, ids without
 * lines and ids naming a path outside the folder. A random test compares the whole folder left by
 * the pass with the one left by reference_find_next_word_pages, and copy_to_wrd_24_folder is
 * checked for copying the group files into a wrd_24 folder.
 */
#include "pages/next_word_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/program_run.h"
#include "support/shell_run.h"
#include "unit/pages/pages_test_support.h"
#include "unit/pages/reference_passes.h"

namespace docbase {
namespace {

// number is the occurrence number, which wrd_03 lines leave out.
struct Occurrence {
  std::string page;
  int line;
  int position;
  std::string word;
  std::string id;
  int number;
};

// The five wrd_03 fields: page, line, position, word and id.
std::string wrd_03_line(const Occurrence& o) {
  return records_text({{o.page, line_field(o.line), position_field(o.position), o.word, o.id}});
}

std::string wrd_12_record(const Occurrence& o) {
  return records_text({{o.page, line_field(o.line), position_field(o.position), o.word, o.id,
                        std::to_string(o.number)}});
}

// The wrd_24 form: the six wrd_12 fields followed by the next page holding the word.
std::string wrd_24_record(const Occurrence& o, const std::string& next) {
  return records_text({{o.page, line_field(o.line), position_field(o.position), o.word, o.id,
                        std::to_string(o.number), next}});
}

class NextWordPages : public ::testing::Test {
 protected:
  // wrd_03.txt in key-word order; wrd_12_[G].txt from the occurrences of each group.
  void write(const std::vector<Occurrence>& numbered,
             const std::vector<std::vector<Occurrence>>& groups) {
    std::string text;
    for (const Occurrence& o : numbered)
      text += wrd_03_line(o);
    shell_run.folder.write("wrd_03.txt", text);
    // group_count tells the pass how many wrd_12_[G].txt files to read.
    shell_run.run.group_count = static_cast<long long>(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
      std::string records;
      for (const Occurrence& o : groups[g])
        records += wrd_12_record(o);
      shell_run.folder.write("wrd_12_" + std::to_string(g + 1) + ".txt", records);
    }
  }
  ShellRun shell_run;
};

TEST_F(NextWordPages, LinkEachPageToTheNextPageHoldingTheWordAcrossGroups) {
  const Occurrence a1{"page_01.htm", 8, 5, "Apple", "id00000000", 1};
  const Occurrence a2{"page_01.htm", 9, 5, "apple", "id00000000", 2};
  const Occurrence a3{"page_03.htm", 8, 5, "Apple", "id00000000", 3};
  const Occurrence a4{"page_04.htm", 8, 5, "APPLE", "id00000000", 4};
  const Occurrence once{"page_02.htm", 8, 5, "once", "id00000004", 1};
  // Group 1 holds page_01's two apples, once on page_02 and page_03's apple; group 2 holds
  // page_04's.
  write({a1, a2, a3, a4, once}, {{a1, a2, once, a3}, {a4}});
  find_next_word_pages(shell_run.run);
  // Both page_01 occurrences point past their own page to page_03, page_03 points across the group
  // boundary to page_04, and words with no later page get an empty Next.
  EXPECT_EQ(shell_run.folder.read("wrd_24_1.txt"),
            wrd_24_record(a1, "page_03.htm") + wrd_24_record(a2, "page_03.htm") +
                wrd_24_record(once, "") + wrd_24_record(a3, "page_04.htm"));
  EXPECT_EQ(shell_run.folder.read("wrd_24_2.txt"), wrd_24_record(a4, ""));
  // The id file gathers all of the id's wrd_03 lines, whatever the word's case.
  EXPECT_EQ(shell_run.folder.read("id00000000.txt"),
            wrd_03_line(a1) + wrd_03_line(a2) + wrd_03_line(a3) + wrd_03_line(a4));
  EXPECT_EQ(shell_run.folder.read("id00000004.txt"), wrd_03_line(once));
  // The pass prints nothing.
  EXPECT_EQ(shell_run.captured.out(), "");
}

// Were the stray line to join id00000003.txt, page_03's run of "seven" would
// end at page_05, which does not hold the word.
TEST_F(NextWordPages, AWordHoldingAnotherWordsIdStaysOutOfThatIdFile) {
  const Occurrence own1{"page_01.htm", 8, 5, "seven", "id00000003", 1};
  const Occurrence own2{"page_03.htm", 8, 5, "seven", "id00000003", 2};
  // The stray word's text holds id00000003, but its id field is id00000005.
  const Occurrence stray{"page_05.htm", 8, 5, "xid00000003y", "id00000005", 1};
  write({own1, own2, stray}, {{own1, own2, stray}});
  find_next_word_pages(shell_run.run);
  // Only lines whose id field is the id go into its file.
  EXPECT_EQ(shell_run.folder.read("id00000003.txt"), wrd_03_line(own1) + wrd_03_line(own2));
  EXPECT_EQ(shell_run.folder.read("id00000005.txt"), wrd_03_line(stray));
  EXPECT_EQ(
      shell_run.folder.read("wrd_24_1.txt"),
      wrd_24_record(own1, "page_03.htm") + wrd_24_record(own2, "") + wrd_24_record(stray, ""));
}

TEST_F(NextWordPages, AnIdWithoutLinesGetsAnEmptyIdFile) {
  const Occurrence lost{"page_02.htm", 8, 5, "lost", "id00000009", 1};
  // wrd_03 is empty, so id00000009 has no lines.
  write({}, {{lost}});
  find_next_word_pages(shell_run.run);
  // The id file is created even though it stays empty, and the record gets an empty Next.
  EXPECT_TRUE(shell_run.folder.exists("id00000009.txt"));
  EXPECT_EQ(shell_run.folder.read("id00000009.txt"), "");
  EXPECT_EQ(shell_run.folder.read("wrd_24_1.txt"), wrd_24_record(lost, ""));
}

TEST_F(NextWordPages, AnIdThatWouldLeaveTheWorkingFolderWritesNothingOutside) {
  TempFolder outside;
  // The id climbs out of the working folder into a sibling temp folder.
  std::string escaping = "../" + outside.path().filename().string() + "/id00000001";
  const Occurrence odd{"page_02.htm", 8, 5, "odd", escaping, 1};
  write({odd}, {{odd}});
  find_next_word_pages(shell_run.run);
  // The outside folder stays empty, while the record is still written with an empty Next.
  EXPECT_EQ(describe_tree(outside.path()), "");
  EXPECT_EQ(shell_run.folder.read("wrd_24_1.txt"), wrd_24_record(odd, ""));
}

TEST(Wrd24Folder, KeepsACopyOfTheGroupFilesWithNextWordPages) {
  // Runs with and without an earlier wrd_24 folder holding a stale file.
  for (bool folder_there : {false, true}) {
    SCOPED_TRACE(folder_there ? "folder there" : "no folder");
    ShellRun shell_run;
    shell_run.folder.write("wrd_24_1.txt", "one\r\n");
    shell_run.folder.write("wrd_24_2.txt", "two\r\n");
    if (folder_there) shell_run.folder.write("wrd_24/wrd_24_9.txt", "stale\r\n");
    copy_to_wrd_24_folder(shell_run.run);
    EXPECT_EQ(shell_run.folder.read("wrd_24/wrd_24_1.txt"), "one\r\n");
    EXPECT_EQ(shell_run.folder.read("wrd_24/wrd_24_2.txt"), "two\r\n");
    // The earlier folder's content is not kept.
    EXPECT_FALSE(shell_run.folder.exists("wrd_24/wrd_24_9.txt"));
    // The group files stay in place.
    EXPECT_EQ(shell_run.folder.read("wrd_24_1.txt"), "one\r\n");
  }
}

// A small corpus: pages 01 to 06 in up to three groups, a few ids (one of nine
// digits), words that hold other ids or page names, records now and then out of
// their usual order, and a line of too few fields.
struct RandomCorpus {
  std::string wrd_03;
  std::vector<std::string> wrd_12;
};

RandomCorpus random_corpus(std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // id10000000 is a prefix of id100000000, so ids must be matched whole.
  const std::vector<std::string> ids = {"id00000000", "id00000004", "id00000011", "id100000000",
                                        "id10000000"};
  auto any_id = [&] { return ids[static_cast<std::size_t>(pick(0, 4))]; };
  auto any_page = [&] { return "page_0" + std::to_string(pick(1, 6)) + ".htm"; };
  std::vector<Occurrence> occurrences;
  for (int i = pick(0, 30); i > 0; --i) {
    std::string word = "w" + std::string(static_cast<std::size_t>(pick(2, 5)), 'a');
    int kind = pick(0, 9);
    // One word in ten in each of these cases ends with an id, is a page name between x and y, or
    // is an id followed by a page name.
    if (kind == 0) word += any_id();
    if (kind == 1) word = "x" + any_page() + "y";
    if (kind == 2) word = any_id() + any_page();
    // Occurrence numbers stay 0; only the two passes' outputs are compared.
    occurrences.push_back({any_page(), pick(1, 12), pick(1, 60), word, any_id(), 0});
  }
  // Sorted by id, then page, line and position, the order the id files follow.
  auto key = [](const Occurrence& o) { return std::tie(o.id, o.page, o.line, o.position); };
  std::sort(occurrences.begin(), occurrences.end(),
            [&](const Occurrence& a, const Occurrence& b) { return key(a) < key(b); });
  // One corpus in four is shuffled out of that order.
  if (pick(0, 3) == 0) std::shuffle(occurrences.begin(), occurrences.end(), random);
  RandomCorpus corpus;
  for (const Occurrence& o : occurrences) {
    corpus.wrd_03 += wrd_03_line(o);
    // About one line in 26 is followed by a line of three fields.
    if (pick(0, 25) == 0) corpus.wrd_03 += records_text({{o.page, "short", o.id}});
  }
  int groups = pick(1, 3);
  corpus.wrd_12.resize(static_cast<std::size_t>(groups));
  // Up to three extra records use id00000099, which has no wrd_03 lines.
  for (int n = 0; n < static_cast<int>(occurrences.size()) + pick(0, 3); ++n) {
    Occurrence o = n < static_cast<int>(occurrences.size())
                       ? occurrences[static_cast<std::size_t>(n)]
                       : Occurrence{any_page(), 1, 1, "wnone", "id00000099", 1};
    // page[6] is the page's digit: pages 1 and 2 go to group 1, 3 and 4 to 2, 5 and 6 to 3, capped
    // at the group count; page_05 with two groups goes to group 2.
    int group = std::min(groups, (o.page[6] - '1') / 2 + 1);
    corpus.wrd_12[static_cast<std::size_t>(group - 1)] += wrd_12_record(o);
  }
  return corpus;
}

TEST(NextWordPagesRandom, MatchTheSearchFromTheIdFilesStartForEveryRecord) {
  std::mt19937 random(4242);
  for (int trial = 0; trial < 150; ++trial) {
    SCOPED_TRACE(trial);
    RandomCorpus corpus = random_corpus(random);
    // Even trials read with 1 MiB, odd ones with 1 to 200 bytes.
    std::size_t buffer_bytes = trial % 2 == 0 ? std::size_t{1} << 20 : 1 + random() % 200;
    ShellRun fast, reference;
    for (ShellRun* r : {&fast, &reference}) {
      r->run.group_count = static_cast<long long>(corpus.wrd_12.size());
      r->folder.write("wrd_03.txt", corpus.wrd_03);
      for (std::size_t g = 0; g < corpus.wrd_12.size(); ++g)
        r->folder.write("wrd_12_" + std::to_string(g + 1) + ".txt", corpus.wrd_12[g]);
    }
    find_next_word_pages(fast.run, buffer_bytes);
    reference_find_next_word_pages(reference.run);
    // The whole trees must match, id files and wrd_24 files alike.
    EXPECT_EQ(describe_tree(fast.folder.path()), describe_tree(reference.folder.path()));
  }
}

}  // namespace
}  // namespace docbase
