/*
 * Runs each folder operation against a prepared temporary folder and checks three things: the
 * exact text on the error stream, an empty output stream, and which files and folders are left
 * afterwards. Each case sets the folder up with before, runs one call through the RunState in
 * work, and then compares the captured streams. Expected text may hold <work>, which is swapped
 * for the run's root path before comparing.
 */
#include "core/folder_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/folder_run.h"

namespace docbase {
namespace {

// What each piece of folder work shows of itself, by the state it meets: the
// lines the original commands showed, on the error stream, and nothing else.
TEST(FolderWork, ShowsWhatTheOriginalCommandsShowed) {
  // One row per case. before and check take the temporary folder, work takes the run that the
  // operation acts on, and shown is the whole expected error text.
  struct Case {
    const char* name;
    std::function<void(TempFolder&)> before;
    std::function<void(RunState&)> work;
    std::string shown;  // with <work> for the working folder's path
    std::function<void(TempFolder&)> check;
  };
  const Case cases[] = {
      {"emptying a folder that is not there", [](TempFolder&) {},
       [](RunState& run) { empty_folder(run, "htm_out"); },
       "The system cannot find the path specified.\nThe system cannot find the path specified.\n",
       [](TempFolder& f) { EXPECT_FALSE(f.exists("htm_out")); }},
      {"emptying a folder keeps its folders",
       [](TempFolder& f) {
         // empty_folder removes the files directly in the folder but keeps the subfolder and the
         // file in it, with nothing shown.
         f.write("htm_out/a.htm", "x");
         f.write("htm_out/sub/b.htm", "x");
       },
       [](RunState& run) { empty_folder(run, "htm_out"); }, "",
       [](TempFolder& f) {
         EXPECT_FALSE(f.exists("htm_out/a.htm"));
         EXPECT_TRUE(f.exists("htm_out/sub/b.htm"));
       }},
      {"deleting the files of an empty folder",
       [](TempFolder& f) { std::filesystem::create_directories(f.path() / "htm_ndx/htm_in"); },
       [](RunState& run) { remove_folder_files(run, "htm_ndx\\htm_in"); },
       "Could Not Find <work>/htm_ndx/htm_in/*.*\n", [](TempFolder&) {}},
      {"making a folder that is there",
       [](TempFolder& f) { std::filesystem::create_directories(f.path() / "htm_ndx/htm_in"); },
       [](RunState& run) { make_folder(run, "htm_ndx\\htm_in"); },
       "A subdirectory or file htm_ndx\\htm_in already exists.\n", [](TempFolder&) {}},
      {"removing a folder that holds a folder",
       [](TempFolder& f) {
         // The page is removed, but the folder stays because it holds a folder, and that is
         // reported once.
         f.write("htm_in/page.htm", "x");
         f.write("htm_in/sub/own.txt", "x");
       },
       [](RunState& run) { remove_folder_with_files(run, "htm_in"); },
       "The directory is not empty.\n",
       [](TempFolder& f) {
         EXPECT_FALSE(f.exists("htm_in/page.htm"));
         EXPECT_TRUE(f.exists("htm_in/sub/own.txt"));
       }},
      {"a listing that finds nothing", [](TempFolder&) {},
       [](RunState& run) { remove_listed_files(run, "", "*.htm*", true); }, "File Not Found\n",
       [](TempFolder&) {}},
      {"a listing that finds nothing where the original run had files", [](TempFolder&) {},
       [](RunState& run) { remove_listed_files(run, "", "*.list", false); }, "",
       [](TempFolder&) {}},
      {"a work folder that holds nothing",
       [](TempFolder& f) { std::filesystem::create_directories(f.path() / "htm_ndx"); },
       [](RunState& run) { remove_work_folder(run, "htm_ndx"); }, "File Not Found\n",
       [](TempFolder& f) { EXPECT_FALSE(f.exists("htm_ndx")); }},
      {"a work folder that is not there", [](TempFolder&) {},
       [](RunState& run) { remove_work_folder(run, "htm_wrk"); },
       "File Not Found\nThe system cannot find the file specified.\n", [](TempFolder&) {}},
      {"a work folder with files at every depth",
       [](TempFolder& f) {
         // Files are removed at every depth, yet the emptied subfolder is left and reported.
         f.write("txt_wrk/a.txt", "x");
         f.write("txt_wrk/sub/b.txt", "x");
       },
       [](RunState& run) { remove_work_folder(run, "txt_wrk"); }, "The directory is not empty.\n",
       [](TempFolder& f) {
         EXPECT_FALSE(f.exists("txt_wrk/sub/b.txt"));
         EXPECT_TRUE(f.exists("txt_wrk/sub"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder and fresh captured streams, so no state carries over between
    // cases.
    FolderRun folder_run;
    c.before(folder_run.folder);
    c.work(folder_run.run);
    std::string shown = c.shown;
    for (std::size_t at = shown.find("<work>"); at != std::string::npos; at = shown.find("<work>"))
      shown.replace(at, 6, folder_run.run.root().string());
    EXPECT_EQ(folder_run.captured.err(), shown);
    // All of these messages go to the error stream only.
    EXPECT_EQ(folder_run.captured.out(), "");
    c.check(folder_run.folder);
  }
}

}  // namespace
}  // namespace docbase
