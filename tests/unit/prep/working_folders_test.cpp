/*
 * Tests the folder steps of a run: clearing what an earlier run left, making htm_in and htm_out,
 * and ending the run when a folder cannot be made. Each test works in a FolderRun, which holds a
 * temporary folder, the run state and the captured output and error streams; the steps are called
 * with the run state and their effects are read back from the folder and the streams. A FaultPlan
 * makes folder creation fail for one named folder, so the failure path can be reached.
 */
#include "prep/working_folders.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/run_end.h"
#include "platform/system_calls.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

TEST(RemovePreviousOutputs, ClearsListsPagesTextsAndTheOldOutputFolder) {
  FolderRun folder_run;
  TempFolder& folder = folder_run.folder;
  // Top-level names ending in .htm, .html, .list and .txt are written here, along with the whole
  // of htm_out and texts in other subfolders.
  for (const char* name :
       {"old.htm", "old.html", "x.list", "mine.txt", "keep.dat", "keep", "htm_out/page_01.htm",
        "htm_out/index.htm", "txt_in/a.txt", "other/b.txt"}) {
    folder.write(name, "x");
  }
  remove_previous_outputs(folder_run.run);
  // Top-level pages, lists and texts go, and htm_out goes with everything in it.
  for (const char* gone : {"old.htm", "old.html", "x.list", "mine.txt", "htm_out"}) {
    EXPECT_FALSE(folder.exists(gone)) << gone;
  }
  // Other endings, names without an ending, and texts inside subfolders stay.
  for (const char* kept : {"keep.dat", "keep", "txt_in/a.txt", "other/b.txt"}) {
    EXPECT_TRUE(folder.exists(kept)) << kept;
  }
  // With something of each kind to remove, nothing reaches the error stream.
  EXPECT_EQ(folder_run.captured.err(), "");
}

// What the listings of the removal showed when they found nothing.
TEST(RemovePreviousOutputs, ShowsWhatFoundNothing) {
  FolderRun folder_run;
  folder_run.folder.write("htm_out/sub/page.htm", "x");
  remove_previous_outputs(folder_run.run);
  // No page in the working folder; htm_out is left with its folder in it.
  EXPECT_EQ(folder_run.captured.err(), "File Not Found\nThe directory is not empty.\n");
  EXPECT_TRUE(folder_run.folder.exists("htm_out/sub/page.htm"));
}

TEST(MakeOutputFolders, MakesBothFolders) {
  FolderRun folder_run;
  // The step returns without ending the run, so outcome gives -1 and not an exit code.
  EXPECT_EQ(outcome([&] { make_output_folders(folder_run.run); }), -1);
  EXPECT_TRUE(std::filesystem::is_directory(folder_run.folder.path() / "htm_in"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_run.folder.path() / "htm_out"));
}

// A folder that cannot be made ends the run with its own screen and the
// system's reason.
TEST(WorkFolders, AFolderThatCannotBeMadeEndsTheRunWithItsScreenAndReason) {
  struct Case {
    const char* name;
    const char* folder;
    void (*step)(RunState& run);
    std::string screen;
  };
  // Each case pairs a step with the folder whose creation fails and the screen it shows. The dash
  // line above the text has its own length in each case: 32, 28 or 42.
  const Case cases[] = {
      {"htm_in at the start", "htm_in", prepare_work_folders,
       std::string(32, '-') + "\nsubfolder htm_in must be created\n\n"},
      {"txt_wrk at the start", "txt_wrk", prepare_work_folders,
       std::string(28, '-') + "\nSubfolder txt_wrk must be created.\n\n"},
      {"htm_out after the address", "htm_out", make_output_folders,
       std::string(42, '-') + "\nsubfolders htm_in, htm_out must be created\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FolderRun folder_run("k");
    folder_run.folder.write("txt_in/a.txt", "text");
    // Folder creation fails with EACCES for the case's folder only, so the other folders can still
    // be made.
    FaultPlan plan({{SystemCall::kMkdir, EACCES, 1, true, c.folder}});
    EXPECT_EQ(outcome([&] { c.step(folder_run.run); }), kExitCannotGoOn);
    std::string out = folder_run.captured.out();
    // The screen is followed by the prompt to press a key. The error stream names the full path
    // and the system's text for EACCES.
    EXPECT_NE(out.find(c.screen + "<...> any key to continue and end\n"), std::string::npos) << out;
    EXPECT_NE(folder_run.captured.err().find("cannot make the folder " +
                                             (folder_run.folder.path() / c.folder).string() +
                                             ": Permission denied\n"),
              std::string::npos)
        << folder_run.captured.err();
  }
}

}  // namespace
}  // namespace docbase
