/*
 * Checks folder probing and listed-file deletion. It runs listing commands in a temporary shell
 * folder and then looks at what is found or left behind.
 */
#include "core/command_runner.h"

#include <gtest/gtest.h>

#include "support/shell_run.h"

namespace docbase {
namespace {

TEST(ShortProbe, MatchesAnyListedNameWithoutExtensionThatContainsTheFolder) {
  struct Case {
    const char* entry;  // a folder, or a file when it ends in "#"
    bool found;
  };
  // A name counts when it contains htm_in in any case and has no extension, so a file qualifies
  // too, while htm_i and htm_in.d do not.
  const Case cases[] = {
      {"htm_in", true},       {"HTM_IN", true}, {"htm_in_old", true}, {"my_htm_in", true},
      {"htm_in_file#", true}, {"htm_i", false}, {"htm_in.d", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ShellRun shell_run;
    std::string entry = c.entry;
    // The trailing # only marks the entry as a file and is cut off before writing.
    if (entry.back() == '#') {
      entry.pop_back();
      shell_run.folder.write(entry, "x");
    } else {
      std::filesystem::create_directory(shell_run.folder.path() / entry);
    }
    EXPECT_EQ(probe_folder_short(shell_run.run, "dir /b *. > dir_01.txt", "dir_01.txt", "htm_in"),
              c.found);
  }
}

TEST(FullProbe, ReadsTheHeaderLinesThatNameTheWorkingFolder) {
  ShellRun plain;
  std::filesystem::create_directory(plain.folder.path() / "htm_out");
  FullProbe found = probe_folders_full(plain.run, "htm_in", "htm_out");
  EXPECT_FALSE(found.first);
  EXPECT_TRUE(found.second);

  // No htm_in folder is made here; the working folder's own name in the listing header is enough
  // for the probe to find it.
  ShellRun named("", "Work_HTM_IN");
  EXPECT_TRUE(probe_folders_full(named.run, "htm_in", "htm_out").first);
}

TEST(DeleteListedFiles, DeletesLowerCasedFullPathsUnderACapitalisedFolder) {
  ShellRun shell_run("", "Capital_Root");
  shell_run.folder.write("Htm_Wrk/Notes.HTM", "x");
  shell_run.folder.write("Htm_Wrk/b.htm", "y");
  delete_listed_files(shell_run.run, "dir /b /s htm_wrk\\*.* > dir_01.txt");
  // The listing names the folder in lower case, yet the capitalised files are deleted, and the
  // folder itself stays.
  EXPECT_FALSE(shell_run.folder.exists("Htm_Wrk/Notes.HTM"));
  EXPECT_FALSE(shell_run.folder.exists("Htm_Wrk/b.htm"));
  EXPECT_TRUE(shell_run.folder.exists("Htm_Wrk"));
}

TEST(DeleteListedFiles, PutsThePrefixBeforeEachNameAndKeepsFolders) {
  ShellRun shell_run;
  shell_run.folder.write("htm_out/A.htm", "x");
  std::filesystem::create_directory(shell_run.folder.path() / "htm_out" / "sub");
  shell_run.folder.write("a.htm", "stays");
  // Bare names from the listing are taken under the prefix, so the root's a.htm survives while
  // htm_out/A.htm is deleted.
  delete_listed_files(shell_run.run, "dir /b htm_out\\*.* > dir_01.txt", "htm_out\\");
  EXPECT_FALSE(shell_run.folder.exists("htm_out/A.htm"));
  EXPECT_TRUE(shell_run.folder.exists("htm_out/sub"));
  EXPECT_TRUE(shell_run.folder.exists("a.htm"));
}

}  // namespace
}  // namespace docbase
