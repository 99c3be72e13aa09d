/*
 * Checks that Shell, rooted at a working folder, refuses to write, delete, list or search outside
 * it. The tests reach out by "..", by absolute paths, a drive letter and root-relative names, and
 * by links to a folder or to a file, while reading in through a link stays allowed.
 * ContainmentTest lays out a parent holding the working folder, a secret file and an outside
 * folder. It runs one command line at a time and captures what the console printed. After each
 * line it checks that the parent and the outside folder still hold exactly their starting entries.
 * A separate test covers file names that contain backslashes.
 */
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace docbase {
namespace {

// The expected texts are compared byte for byte with what the shell writes.
const char* const kDenied = "Access is denied.\n";
const char* const kNoneCopied = "        0 file(s) copied.\n";

// The working folder sits inside a parent that holds a file of its own and
// a folder outside that txt_in and a writable-looking link lead to.
class ContainmentTest : public ::testing::Test {
 protected:
  // work holds a.txt, an empty txt_wrk, and two folder links, txt_in and link, both leading to
  // outside. txt_wrk/victim.txt is a file link to outside/victim.txt. This leaves 3 entries in
  // parent and 1 in outside, the counts expect_outside_untouched requires.
  ContainmentTest() {
    std::filesystem::create_directory(work);
    std::filesystem::create_directory(outside);
    parent.write("secret.txt", "secret");
    parent.write("outside/victim.txt", "victim");
    parent.write("work/a.txt", "a");
    std::filesystem::create_directory(work / "txt_wrk");
    std::filesystem::create_directory_symlink(outside, work / "txt_in");
    std::filesystem::create_directory_symlink(outside, work / "link");
    std::filesystem::create_symlink(outside / "victim.txt", work / "txt_wrk" / "victim.txt");
  }

  // The console is flushed before the captured streams are taken, so text it still buffers counts
  // for this line and not the next.
  ConsoleText run(std::string_view line) {
    shell.run(line);
    console.flush();
    return {out.take(), err.take()};
  }

  void expect_outside_untouched() {
    EXPECT_EQ(parent.read("secret.txt"), "secret");
    EXPECT_EQ(parent.read("outside/victim.txt"), "victim");
    // Counting entries catches a file created outside, which checking the contents of the known
    // files would miss.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(parent.path()),
                            std::filesystem::directory_iterator()),
              3);
  }

  TempFolder parent{"Containment"};
  std::filesystem::path work = parent.path() / "work";
  std::filesystem::path outside = parent.path() / "outside";
  CapturedStream out;
  CapturedStream err;
  Console console{-1, out.get(), err.get()};
  Shell shell{work, console};
};

TEST_F(ContainmentTest, RefusesToWriteOrDeleteOutside) {
  struct Case {
    std::string line;
    std::string out;
    std::string err;
  };
  const std::string outside_file = (outside / "victim.txt").string();
  // Most rows expect kDenied, and copy still reports "0 file(s) copied." on output. "copy a.txt"
  // with no target copies into the working folder, onto a.txt itself. "rename a.txt .." is
  // rejected as bad syntax before any access check. The for row expects no text at all, so only
  // the check after it guards that row.
  const std::vector<Case> cases = {
      {"copy a.txt ..\\secret.txt", kNoneCopied, kDenied},
      {"copy a.txt " + parent.path().string() + "/new.txt", kNoneCopied, kDenied},
      {"copy a.txt " + outside_file, kNoneCopied, kDenied},
      {"copy a.txt C:\\x.txt", kNoneCopied, kDenied},
      {"copy a.txt \\x.txt", kNoneCopied, kDenied},
      {"copy a.txt link\\", kNoneCopied, kDenied},
      {"copy a.txt txt_wrk\\victim.txt", kNoneCopied, kDenied},
      {"copy a.txt", kNoneCopied, "The file cannot be copied onto itself.\n"},
      {"del /q ..\\*.*", "", kDenied},
      {"del /q ..\\secret.txt", "", kDenied},
      {"del /q link\\*.*", "", kDenied},
      {"del /q txt_in\\victim.txt", "", kDenied},
      {"md ..\\new", "", kDenied},
      {"md link\\new", "", kDenied},
      {"rd ..\\outside", "", kDenied},
      {"rename ..\\secret.txt x.txt", "", kDenied},
      {"rename \"link\\victim.txt\" x.txt", "", kDenied},
      {"rename a.txt ..", "", "The syntax of the command is incorrect.\n"},
      {"chcp > ..\\new.txt", "", kDenied},
      {"chcp > link\\new.txt", "", kDenied},
      {"chcp > txt_wrk\\victim.txt", "", kDenied},
      {"chcp >> " + outside_file, "", kDenied},
      {"sort a.txt /o ..\\new.txt", "", kDenied},
      {"find \"s\" ..\\secret.txt", "", kDenied},
      {"dir /b ..\\*.*", "", kDenied},
      {"for %i in (..\\*.txt) do del /q %i", "", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.line);
    ConsoleText printed = run(row.line);
    EXPECT_EQ(printed.out, row.out);
    EXPECT_EQ(printed.err, row.err);
    // This runs after every row, so a row that changes something outside fails even when its
    // messages match.
    expect_outside_untouched();
  }
}

TEST_F(ContainmentTest, ReadsThroughALink) {
  EXPECT_EQ(run("dir /b txt_in\\*.txt").out, "victim.txt\n");
  // txt_wrk already holds a link named victim.txt that leads outside, so copying onto it is
  // denied. Once del removes that link, the same copy succeeds and leaves a plain file holding the
  // outside text.
  EXPECT_EQ(run("copy txt_in\\*.txt txt_wrk\\").err, kDenied);  // onto the link leading out
  run("del /q txt_wrk\\victim.txt");
  EXPECT_EQ(run("copy txt_in\\*.txt txt_wrk\\").err, "");
  EXPECT_EQ(parent.read("work/txt_wrk/victim.txt"), "victim");
  EXPECT_FALSE(std::filesystem::is_symlink(work / "txt_wrk" / "victim.txt"));
  expect_outside_untouched();
}

// On this platform a file name may hold backslashes; such a name in txt_in
// must neither reach outside nor lose its text on the way through the
// copy and the renaming.
TEST(ShellBackslashNames, SurviveCopyAndRename) {
  ShellFixture fixture;
  // A single file name with backslashes in it; read as a path it would climb two folders.
  const std::string odd = "..\\..\\x.txt";
  fixture.lay_out({{"txt_in/" + odd, "odd text"}, {"txt_in/ok.txt", "ok"}, {"txt_wrk/", ""}});
  EXPECT_EQ(fixture.run("copy txt_in\\*.txt txt_wrk\\ > out_null.list").err, "");
  EXPECT_EQ(fixture.folder.read("txt_wrk/" + odd), "odd text");
  EXPECT_EQ(fixture.run("dir /b txt_wrk\\*.txt").out, odd + "\nok.txt\n");
  EXPECT_EQ(fixture.run("rename \"txt_wrk\\" + odd + "\" ______x.txt").err, "");
  EXPECT_EQ(fixture.folder.read("txt_wrk/______x.txt"), "odd text");
  // After the rename the backslash name must be gone rather than left beside the new one.
  EXPECT_FALSE(fixture.folder.exists("txt_wrk/" + odd));
  // A new name holding backslashes stays one name in the same folder.
  EXPECT_EQ(fixture.run("rename \"txt_wrk\\ok.txt\" ..\\..\\ok.txt").err, "");
  // The target name with backslashes is created as one file inside txt_wrk, not two folders up.
  EXPECT_EQ(fixture.folder.read("txt_wrk/..\\..\\ok.txt"), "ok");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.folder.path()),
                          std::filesystem::directory_iterator()),
            3);  // txt_in, txt_wrk, out_null.list
}

}  // namespace
}  // namespace docbase
