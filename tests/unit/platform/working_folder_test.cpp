/*
 * Checks how WorkingFolder maps backslash-separated names, in any letter case, onto real entries
 * below one root, and how it lists, makes, removes, copies, links and moves them. FaultPlan plants
 * errno values on chosen system calls to drive the failure paths. Some failures come back as
 * outcome values (Made, Removed, Removal counts). Others end the run with a RunEnd of status
 * kExitFileFailed, whose message failure_of captures.
 */
#include "platform/working_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/run_end.h"
#include "platform/system_calls.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;

// The message a step ended the run with; empty when it went on.
template <typename Step>
std::string failure_of(Step step) {
  // Only RunEnd is caught, so any other exception reaches the test. A RunEnd with another status
  // still returns its message but fails the status check.
  try {
    step();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status, kExitFileFailed);
    return end.message;
  }
  return {};
}

class WorkingFolderTest : public ::testing::Test {
 protected:
  WorkingFolderTest() : working(folder.path()) {}
  std::string at(const std::string& name) const { return (folder.path() / name).string(); }
  // Must stay declared before working: members are built in declaration order, and working's
  // constructor reads folder.path().
  TempFolder folder;
  WorkingFolder working;
};

TEST_F(WorkingFolderTest, FindsNamesInAnyCaseAndRefusesNamesThatLeaveIt) {
  folder.write("HTM_IN/Page.htm", "x");
  // Each part of the name is matched in any case against what exists, so htm_in\page.htm finds
  // HTM_IN/Page.htm; a part with no match is kept as written.
  EXPECT_EQ(working.path("htm_in\\page.htm"), folder.path() / "HTM_IN" / "Page.htm");
  EXPECT_EQ(working.path("new\\name.txt"), folder.path() / "new" / "name.txt");
  TempFolder outside;
  fs::create_directory_symlink(outside.path(), folder.path() / "away");
  // A parent step, an absolute name and a link leading out of the root each end the run with the
  // same message.
  for (const char* name : {"..\\x.txt", "/etc/passwd", "away\\x.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failure_of([&] { working.path(name); }),
              "cannot write " + std::string(name) + ": the name leads outside the working folder");
  }
  // Read through a link it may be, as txt_in may.
  EXPECT_EQ(working.input_path("away\\x.txt"), folder.path() / "away" / "x.txt");
}

// Names hold any byte Linux allows; nothing parts them or reads them back from text.
TEST_F(WorkingFolderTest, NamesOfAnyBytesRoundTrip) {
  const std::vector<std::string> names = {"line\nbreak.txt", "back\\slash.txt", "bad\xff\xfe.txt",
                                          "quote\".txt", " lead.txt"};
  for (const std::string& name : names) {
    write_file(folder.path() / "txt_in" / name, name);
  }
  ASSERT_EQ(working.make_folder("txt_wrk").made, WorkingFolder::Made::kMade);
  std::vector<std::string> listed;
  for (const FolderEntry& entry : working.list("txt_in", "*.txt")) {
    listed.push_back(entry.name);
    // The entry name is joined onto the resolved folder with the path operator rather than given
    // to path(), which would read its backslash as a separator.
    working.copy_file(folder.path() / "txt_in" / entry.name, working.path("txt_wrk") / entry.name);
  }
  EXPECT_EQ(listed.size(), names.size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(folder.path() / "txt_wrk" / name), name);
  }
}

// A.txt and a.TXT tie when lower-cased; bytes break the tie, with A (0x41) before a (0x61). The
// pattern matches in any case. c.htm and the folder sub are left out. A missing folder lists as
// empty rather than failing.
TEST_F(WorkingFolderTest, ListsInListingOrderAndAFolderThatIsNotThereAsEmpty) {
  for (const char* name : {"b.txt", "A.txt", "a.TXT", "c.htm", "sub/x.txt"})
    folder.write(name, "x");
  std::vector<std::string> listed;
  for (const FolderEntry& entry : working.list("", "*.txt"))
    listed.push_back(entry.name);
  EXPECT_EQ(listed, (std::vector<std::string>{"A.txt", "a.TXT", "b.txt"}));
  EXPECT_TRUE(working.list("missing").empty());
  FaultPlan plan({{SystemCall::kOpenFolder, EMFILE}});
  EXPECT_EQ(failure_of([&] { working.list("sub"); }),
            "cannot list " + at("sub") + ": Too many open files");
}

TEST_F(WorkingFolderTest, MakesAndRemovesFoldersTellingWhatCameOfIt) {
  EXPECT_EQ(working.make_folder("f").made, WorkingFolder::Made::kMade);
  // The folder f made just before is found in any case, so F reports kThere instead of making a
  // second folder.
  EXPECT_EQ(working.make_folder("F").made, WorkingFolder::Made::kThere);
  {
    FaultPlan plan({{SystemCall::kMkdir, EACCES}});
    WorkingFolder::MakeOutcome failed = working.make_folder("g");
    EXPECT_EQ(failed.made, WorkingFolder::Made::kFailed);
    EXPECT_EQ(failed.error, EACCES);
  }
  folder.write("f/inner/x", "x");
  folder.write("file", "x");
  // Removal refusals return values, and so does EBUSY as kInUse; only the EIO case below ends the
  // run. Each plan lives in its own block, so the final remove, once f is empty, succeeds.
  EXPECT_EQ(working.remove_folder("f"), WorkingFolder::Removed::kNotEmpty);
  EXPECT_EQ(working.remove_folder("file"), WorkingFolder::Removed::kNotAFolder);
  EXPECT_EQ(working.remove_folder("none"), WorkingFolder::Removed::kMissing);
  {
    FaultPlan plan({{SystemCall::kRmdir, EBUSY}});
    EXPECT_EQ(working.remove_folder("f"), WorkingFolder::Removed::kInUse);
  }
  {
    FaultPlan plan({{SystemCall::kRmdir, EIO}});
    EXPECT_EQ(failure_of([&] { working.remove_folder("f"); }),
              "cannot remove " + at("f") + ": Input/output error");
  }
  fs::remove_all(folder.path() / "f" / "inner");
  EXPECT_EQ(working.remove_folder("f"), WorkingFolder::Removed::kRemoved);
}

TEST_F(WorkingFolderTest, RemovesMatchingFilesButNoFolder) {
  for (const char* name : {"a.txt", "b.TXT", "c.htm", "d.txt/inner"})
    folder.write(name, "x");
  WorkingFolder::Removal removal = working.remove_files("", "*.txt");
  // *.txt matches a.txt, b.TXT and the folder d.txt, so 3 are matched, but only the two files are
  // removed.
  EXPECT_EQ(removal.matched, 3u);
  EXPECT_EQ(removal.removed, 2u);
  EXPECT_TRUE(folder.exists("c.htm"));
  EXPECT_TRUE(folder.exists("d.txt/inner"));
  EXPECT_EQ(working.remove_files("missing", "*").matched, 0u);
  FaultPlan plan({{SystemCall::kUnlink, EPERM}});
  EXPECT_EQ(failure_of([&] { working.remove_files("", "*.htm"); }),
            "cannot remove " + at("c.htm") + ": Operation not permitted");
}

TEST_F(WorkingFolderTest, RemovesTheFilesBelowAFolderFollowingNoLink) {
  TempFolder outside;
  outside.write("theirs.txt", "x");
  for (const char* name : {"w/a.htm", "w/sub/b.htm", "w/sub/deeper/c.htm"})
    folder.write(name, "x");
  fs::create_directory_symlink(outside.path(), folder.path() / "w" / "link");
  WorkingFolder::Removal removal = working.remove_files_below("w");
  // Matched: a.htm, sub, sub/b.htm, sub/deeper, sub/deeper/c.htm and link, which makes 6. Removed:
  // the three files and the link itself, which makes 4. Folders stay, and the file behind the link
  // survives.
  EXPECT_EQ(removal.matched, 6u);
  EXPECT_EQ(removal.removed, 4u);  // three files and the link, as a link
  EXPECT_TRUE(outside.exists("theirs.txt"));
  EXPECT_TRUE(fs::is_directory(folder.path() / "w" / "sub" / "deeper"));
  EXPECT_EQ(working.remove_files_below("none").matched, 0u);
}

TEST_F(WorkingFolderTest, CopiesLinksAndMovesFilesAcrossFileSystemsToo) {
  struct Case {
    const char* name;
    std::vector<PlantedFault> faults;
  };
  // The second row fails the rename and both link calls with EXDEV, so copy, link and move must
  // also work through their copying paths.
  const Case cases[] = {
      {"on one file system", {}},
      {"across file systems",
       {{SystemCall::kRename, EXDEV}, {SystemCall::kLink, EXDEV}, {SystemCall::kLink, EXDEV, 2}}},
  };
  const std::string bytes(300000, 'b');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    WorkingFolder place(here.path());
    here.write("page.htm", bytes);
    here.write("copy.htm", "old and longer than what replaces it, to be cut");
    FaultPlan plan(c.faults);
    place.copy_file(here.path() / "page.htm", here.path() / "copy.htm");
    place.link_file(here.path() / "page.htm", here.path() / "link.htm");
    // The second link onto link.htm must succeed even though the name is already taken.
    place.link_file(here.path() / "page.htm", here.path() / "link.htm");
    place.move_file(here.path() / "page.htm", here.path() / "moved.htm");
    EXPECT_EQ(here.read("copy.htm"), bytes);
    EXPECT_EQ(here.read("link.htm"), bytes);
    EXPECT_EQ(here.read("moved.htm"), bytes);
    EXPECT_FALSE(here.exists("page.htm"));
  }
}

// A move across file systems that cannot write its copy keeps the source.
TEST_F(WorkingFolderTest, AFailedCopyEndsTheRunNamingTheTarget) {
  folder.write("page.htm", std::string(100000, 'p'));
  const fs::path from = folder.path() / "page.htm";
  const fs::path to = folder.path() / "out.htm";
  struct Case {
    const char* name;
    std::vector<PlantedFault> faults;
    std::string message;
  };
  // Disk full and no handle hit the copy after a cross-device rename; each message names the
  // target. A plain rename refusal names both paths. Every row must leave page.htm in place.
  const Case cases[] = {
      {"disk full",
       {{SystemCall::kRename, EXDEV}, {SystemCall::kWrite, ENOSPC}},
       "cannot write " + to.string() + ": No space left on device"},
      {"no handle",
       {{SystemCall::kRename, EXDEV}, {SystemCall::kOpen, EMFILE, 2}},
       "cannot create " + to.string() + ": Too many open files"},
      {"no permission",
       {{SystemCall::kRename, EACCES}},
       "cannot move " + from.string() + " to " + to.string() + ": Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultPlan plan(c.faults);
    EXPECT_EQ(failure_of([&] { working.move_file(from, to); }), c.message);
    EXPECT_TRUE(folder.exists("page.htm"));
  }
  EXPECT_EQ(failure_of([&] { working.copy_file(folder.path() / "none.htm", to); }),
            "cannot read " + (folder.path() / "none.htm").string() + ": No such file or directory");
}

TEST_F(WorkingFolderTest, PlaceFindsTheEntryItselfAndItsPlaceInside) {
  TempFolder outside;
  fs::create_directory_symlink(outside.path(), folder.path() / "HTM_WRK");
  // Resolves the name in any case to the link HTM_WRK itself, not to where it points.
  EXPECT_EQ(working.place("htm_wrk"), folder.path() / "HTM_WRK");
  // Only the link is removed; the outside folder it pointed to stays.
  working.remove_entry("htm_wrk");
  EXPECT_TRUE(fs::exists(outside.path()));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "HTM_WRK")));
  fs::create_directory(folder.path() / "texts");
  fs::create_directory_symlink(folder.path() / "texts", folder.path() / "inside");
  fs::create_directory_symlink(".", folder.path() / "self");
  fs::create_directory_symlink(outside.path(), folder.path() / "outside");
  // place_inside gives the target relative to the root: texts for a link into it, and an empty
  // path for a link to the root itself. A target outside the root, or a missing name, gives
  // nullopt.
  EXPECT_EQ(working.place_inside("inside"), fs::path("texts"));
  EXPECT_EQ(working.place_inside("self"), fs::path());
  EXPECT_EQ(working.place_inside("outside"), std::nullopt);
  EXPECT_EQ(working.place_inside("nowhere"), std::nullopt);
}

}  // namespace
}  // namespace docbase
