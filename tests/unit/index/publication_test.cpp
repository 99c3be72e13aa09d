/*
 * Tests the end of an indexing run. publish_and_clean_up moves the document base pages into
 * htm_out and removes work files and folders, run_closing_commands runs the closing commands, and
 * show_results prints the summary and ends the run. FinishedRun prepares a folder as the earlier
 * passes leave it, with each page recorded at its written size, so that a page which is missing,
 * short or never recorded can be shown to end the run with kExitFileFailed. Console text is
 * compared through the captured output and error streams.
 */
#include "index/publication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "page_test_support.h"

namespace docbase {
namespace {

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // An absent folder gives an empty set, so a missing htm_out fails the comparison instead of
  // throwing.
  if (!std::filesystem::is_directory(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// A working folder as the group pass and the all-words index leave it: three
// pages in two groups, each page recorded with the size it was written with.
struct FinishedRun {
  // With recorded false, no page is entered as written, which the size check has to reject.
  explicit FinishedRun(bool recorded = true) {
    const TempFolder& folder = pages.folder;
    pages.run.page_count = 3;
    pages.run.group_count = 2;
    folder.write("txt_in/notes.txt", "Hello world\n");
    for (const char* page : {"page_01.htm", "page_02.htm", "page_03.htm", "files_list.htm",
                             "i_1.htm", "i_2.htm", "index.htm", "s_1.htm", "s_2.htm"}) {
      std::string bytes = std::string("<html>") + page;
      folder.write(page, bytes);
      // The recorded size is that of the bytes written; for s_2.htm, "<html>" plus the name gives
      // 6 + 7 = 13, the figure the short-page case expects.
      if (recorded) pages.run.written.record(page, bytes.size());
    }
    // After clean-up the folder must hold only txt_in, htm_out, dir_01.txt and keep.dat, so this
    // page, the work files and the folders below are all expected to be gone.
    folder.write("own_page.html", "the user's");
    for (const char* work_file :
         {"wrd_keys.txt", "wrd_pairs.txt", "file_s_1.txt", "my_own_notes.txt", "out_null.list"})
      folder.write(work_file, "work");
    folder.write("keep.dat", "kept");
    folder.write("htm_in/notes.htm", "x");
    folder.write("htm_ndx/htm_in/notes.htm", "x");
    folder.write("htm_wrk/notes.htm", "x");
    folder.write("txt_wrk/notes.txt", "x");
    // Left by a run of an earlier version.
    folder.write("wrd_24/wrd_24_1.txt", "x");
  }

  PageRun pages;
};

const std::set<std::string> kDocumentBase = {"page_01.htm",    "page_02.htm", "page_03.htm",
                                             "files_list.htm", "i_1.htm",     "i_2.htm",
                                             "index.htm",      "s_1.htm",     "s_2.htm"};

TEST(Publication, FillsHtmOutAndLeavesOnlyWhatIsKept) {
  struct Case {
    std::string name;
    bool htm_out_present;
  };
  // Both cases must end with exactly the document base in htm_out, so an htm_out that already
  // exists has to lose its old file.
  for (const Case& c : std::vector<Case>{{"htm_out removed during the run", false},
                                         {"htm_out holding an old file", true}}) {
    SCOPED_TRACE(c.name);
    FinishedRun finished;
    PageRun& fresh = finished.pages;
    if (c.htm_out_present) fresh.folder.write("htm_out/old_page.htm", "old");

    publish_and_clean_up(fresh.run);
    // Both calls run before the checks, so the captured output below covers the removals and the
    // closing commands together.
    run_closing_commands(fresh.run);

    EXPECT_EQ(names_in(fresh.folder.path() / "htm_out"), kDocumentBase);
    EXPECT_EQ(fresh.folder.read("htm_out/page_03.htm"), "<html>page_03.htm");
    EXPECT_EQ(names_in(fresh.folder.path()),
              (std::set<std::string>{"txt_in", "htm_out", "dir_01.txt", "keep.dat"}));
    EXPECT_EQ(fresh.folder.read("txt_in/notes.txt"), "Hello world\n");
    // The last listing of the clean-up, as it always was.
    std::string listing = fresh.folder.path().string() + "/wrd_24/wrd_24_1.txt\r\n";
    listing += fresh.folder.path().string() + "/wrd_24/wrd_24_2.txt\r\n";
    EXPECT_EQ(fresh.folder.read("dir_01.txt"), listing);
    // What the removals and the two closing commands showed.
    EXPECT_EQ(fresh.captured.err(),
              "File Not Found\n"
              "A subdirectory or file htm_out already exists.\n"
              "The system cannot find the path specified.\n");
    EXPECT_EQ(fresh.captured.out(), "        0 file(s) copied.\n");
  }
}

// A page that did not reach htm_out whole ends the run naming it, before the
// run would say it is done.
TEST(Publication, EndsTheRunWhenADocumentBaseFileIsMissingOrShort) {
  struct Case {
    const char* name;
    void (*spoil)(FinishedRun& run);
    bool recorded;
    std::string message;
  };
  const Case cases[] = {
      {"a page missing",
       [](FinishedRun& r) { std::filesystem::remove(r.pages.folder.path() / "page_02.htm"); }, true,
       "cannot move"},
      {"a page shorter than written",
       [](FinishedRun& r) { r.pages.folder.write("s_2.htm", "<html>"); }, true,
       "The document base in htm_out is not whole: s_2.htm: it holds 6 bytes of the 13 the run "
       "wrote."},
      {"a page the run did not record", [](FinishedRun&) {}, false,
       "The document base in htm_out is not whole: page_01.htm: the run wrote no such page."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinishedRun finished(c.recorded);
    c.spoil(finished);
    try {
      publish_and_clean_up(finished.pages.run);
      ADD_FAILURE() << "the run went on";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status, kExitFileFailed);
      // rfind from position 0 matches only at the start, so each message is checked by its
      // beginning; the missing-page case gives only its first words.
      EXPECT_EQ(end.message.rfind(c.message, 0), 0u) << end.message;
    }
  }
}

TEST(Results, ShowsTheResultsAndEndsAtAnyKey) {
  PageRun pages;
  // The call ends the run, so outcome catches it and the status it ends with is compared with
  // kExitCompleted.
  EXPECT_EQ(outcome([&] { show_results(pages.run); }), kExitCompleted);
  EXPECT_EQ(pages.captured.out(),
            "\n"
            "============ INDEXING RESULTS ===========\n"
            "\n"
            "Indexing is done.\n"
            "\n"
            "view subfolder: \\htm_out\n"
            "view files: page*.htm, index*.htm, i_*.htm, s_*.htm\n"
            "You can access the index of all words by double-clicking on any word.\n"
            "details: www.example.net\n"
            "\n"
            "<...> any key to continue and end\n");
}

}  // namespace
}  // namespace docbase
