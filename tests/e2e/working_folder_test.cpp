// Whole runs that meet something else in or around their working folder:
// another run, a killed run's leftovers, a start from another folder. Each
// ends either complete or at once with a message and a nonzero status, and
// never writes where it has no business.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "support/document_base_check.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/terminal_run.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kLockFile = ".docbase.lock";

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// What a completed run leaves in its folder.
const std::set<std::string> kLeftByACompletedRun{DOCBASE_PROGRAM_NAME, "dir_01.txt", "htm_out",
                                                 "txt_in"};

TEST(OneRunPerFolder, ASecondRunEndsAtOnceWithoutWritingAndTheFirstCompletes) {
  TempFolder work("docbase_twice");
  install_program(work.path());
  add_samples(work.path());
  TerminalRun first(work.path());
  // The first run holds the folder from its start: here it waits at its
  // first screen.
  ASSERT_TRUE(first.read_until("<2> no, end", 20s)) << first.output();
  // While it waits it polls the keyboard, writing key.select.txt each time.
  for (auto end = std::chrono::steady_clock::now() + 20s;
       !work.exists("key.select.txt") && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
  }
  std::set<std::string> names_before = names_in(work.path());
  std::string texts_before = describe_tree(work.path() / "txt_in");

  ProgramResult second = run_program(work.path(), kSessionKeys);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "Another run is using this folder (" + work.path().string() +
                            "): wait for it to end, or end it, then start again.\n");
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(names_in(work.path()), names_before);

  ASSERT_TRUE(answer_session(first)) << first.output();
  EXPECT_EQ(first.wait(60s), 0) << first.output();
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_TRUE(describe_tree(work.path() / "txt_in") == texts_before) << "txt_in changed";
  // The lock goes with the run that held it.
  EXPECT_EQ(names_in(work.path()), kLeftByACompletedRun);
}

TEST(OneRunPerFolder, AKilledRunsLockBlocksNoLaterRun) {
  TempFolder work("docbase_killed_lock");
  install_program(work.path());
  add_samples(work.path());
  RunOptions options;
  options.kill_when_out_holds = "number of files =";
  ASSERT_EQ(run_program(work.path(), kSessionKeys, options).status, 128 + SIGKILL);
  ASSERT_TRUE(work.exists(kLockFile)) << "the killed run left no lock file to take over";

  ProgramResult next = run_program(work.path(), kSessionKeys);
  EXPECT_EQ(next.status, 0) << next.err;
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_EQ(names_in(work.path()), kLeftByACompletedRun);
}

// The program only works beside its own file; started by a path from another
// folder it must leave that folder as it was.
TEST(OwnFolder, StartedFromAnotherFolderEndsAtOnceNamingItsOwn) {
  TempFolder home("docbase_home");
  install_program(home.path());
  add_samples(home.path());
  TempFolder elsewhere("docbase_elsewhere");
  // Files of the user that bear names of the run's work files.
  elsewhere.write("check_01.txt", "the user's own check list\n");
  elsewhere.write("key.select.txt", "the user's key\n");
  add_samples(elsewhere.path());
  const fs::path program = home.path() / DOCBASE_PROGRAM_NAME;
  TempFolder links("docbase_links");
  fs::create_symlink(program, links.path() / DOCBASE_PROGRAM_NAME);

  struct Case {
    const char* name;
    std::string started_as;
    fs::path own_folder;  // named by the message
  };
  const Case cases[] = {
      {"by its full path", program.string(), home.path()},
      {"through a link in a third folder", (links.path() / DOCBASE_PROGRAM_NAME).string(),
       links.path()},
  };
  const std::string home_before = describe_tree(home.path());
  const std::string elsewhere_before = describe_tree(elsewhere.path());
  const std::set<std::string> names_before = names_in(elsewhere.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.program = c.started_as;
    ProgramResult result = run_program(elsewhere.path(), kSessionKeys, options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "This program works only in its own folder (" + c.own_folder.string() +
                              "): start it there.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(names_in(elsewhere.path()), names_before);
    EXPECT_TRUE(describe_tree(elsewhere.path()) == elsewhere_before) << "the other folder changed";
    EXPECT_TRUE(describe_tree(home.path()) == home_before) << "the program's folder changed";
  }
}

// A hard link is the program's own file in that folder, and so is a symbolic
// link that the program is started through.
TEST(OwnFolder, ALinkToTheProgramInTheWorkingFolderRunsThere) {
  TempFolder store("docbase_store");
  install_program(store.path());
  const fs::path program = store.path() / DOCBASE_PROGRAM_NAME;
  struct Case {
    const char* name;
    void (*link)(const fs::path& target, const fs::path& link);
  };
  const Case cases[] = {
      {"hard link", [](const fs::path& t, const fs::path& l) { fs::create_hard_link(t, l); }},
      {"symbolic link", [](const fs::path& t, const fs::path& l) { fs::create_symlink(t, l); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work("docbase_linked");
    add_samples(work.path());
    c.link(program, work.path() / DOCBASE_PROGRAM_NAME);
    ProgramResult result = run_program(work.path(), kSessionKeys);
    EXPECT_EQ(result.status, 0) << result.err;
    for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
      ADD_FAILURE() << problem;
    EXPECT_EQ(names_in(store.path()), std::set<std::string>{DOCBASE_PROGRAM_NAME});
  }
}

// The program owns the names of its work folders in its folder: a file or a
// link standing there is removed (a link as a link) and the run completes;
// nothing is read or published from outside. A name that merely holds a
// work folder's name is not the program's and stays.
TEST(WorkFolderNames, AFileOrLinkInTheirPlaceGoesAndTheRunCompletes) {
  struct Case {
    const char* name;
    const char* entry;  // in the working folder
    bool link;          // to a folder outside holding a text and a page
  };
  const Case cases[] = {
      {"file htm_wrk", "htm_wrk", false}, {"file txt_wrk", "txt_wrk", false},
      {"file htm_in", "htm_in", false},   {"file htm_ndx", "htm_ndx", false},
      {"file wrd_24", "wrd_24", false},   {"file HTM_WRK", "HTM_WRK", false},
      {"link htm_wrk", "htm_wrk", true},  {"link txt_wrk", "txt_wrk", true},
      {"link htm_in", "htm_in", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work("docbase_names");
    install_program(work.path());
    add_samples(work.path());
    TempFolder outside("docbase_outside");
    outside.write("private.htm", "<p>outsidemarker private page</p>\n");
    outside.write("private.txt", "outsidemarker private text\n");
    const std::string outside_before = describe_tree(outside.path());
    if (c.link) {
      fs::create_symlink(outside.path(), work.path() / c.entry);
    } else {
      work.write(c.entry, "outsidemarker in the way\n");
    }
    work.write("old_htm_wrk", "a file of the user's\n");

    ProgramResult result = run_program(work.path(), kSessionKeys);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("Removed " + std::string(c.entry) + " from the working folder"),
              std::string::npos)
        << result.err;
    for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
      ADD_FAILURE() << problem;
    EXPECT_EQ(published_tree(work.path()).find("outsidemarker"), std::string::npos);
    EXPECT_TRUE(describe_tree(outside.path()) == outside_before) << "the outside folder changed";
    EXPECT_EQ(work.read("old_htm_wrk"), "a file of the user's\n");
  }
}

// htm_out holds the user's document base: what stands in its place is not
// removed, and the run ends before it has written any page.
TEST(WorkFolderNames, AFileOrLinkInPlaceOfHtmOutEndsTheRunNamingIt) {
  struct Case {
    const char* name;
    bool link;
  };
  for (const Case& c : {Case{"file", false}, Case{"link to a folder outside", true}}) {
    SCOPED_TRACE(c.name);
    TempFolder work("docbase_htm_out");
    install_program(work.path());
    add_samples(work.path());
    TempFolder outside("docbase_outside");
    outside.write("own.htm", "a page of the user's\n");
    if (c.link) {
      fs::create_symlink(outside.path(), work.path() / "htm_out");
    } else {
      work.write("htm_out", "a file of the user's\n");
    }
    const std::string outside_before = describe_tree(outside.path());
    ProgramResult result = run_program(work.path(), kSessionKeys);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("htm_out in the working folder is not a folder (a file or a link "
                              "stands there): move it away, then start again.\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out.find("number of files"), std::string::npos);
    EXPECT_EQ(fs::is_symlink(work.path() / "htm_out"), c.link);
    EXPECT_TRUE(describe_tree(outside.path()) == outside_before) << "the outside folder changed";
    if (!c.link) {
      EXPECT_EQ(work.read("htm_out"), "a file of the user's\n");
    }
  }
}

// txt_in is only read, so it may lead to a folder of the user's.
TEST(WorkFolderNames, TxtInMayBeALinkToAFolderOfTheUsers) {
  TempFolder work("docbase_linked_txt_in");
  install_program(work.path());
  TempFolder texts("docbase_texts");
  add_samples(texts.path());
  fs::create_directory_symlink(texts.path() / "txt_in", work.path() / "txt_in");
  const std::string texts_before = describe_tree(texts.path());
  ProgramResult result = run_program(work.path(), kSessionKeys);
  EXPECT_EQ(result.status, 0) << result.err;
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_TRUE(fs::is_symlink(work.path() / "txt_in"));
  EXPECT_TRUE(describe_tree(texts.path()) == texts_before) << "the texts' folder changed";
}

// Ending at the "number of files" screen, the user chose not to go on: the
// earlier document base must be there as it was, and the next run complete.
TEST(EndingAtTheConfirmation, KeepsTheEarlierDocumentBaseWhole) {
  struct Case {
    const char* name;
    const char* keys;
    int status;
  };
  const Case cases[] = {{"key 2", "1112", 0}, {"the input ends", "111", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work("docbase_confirmation");
    install_program(work.path());
    add_samples(work.path());
    ASSERT_EQ(run_program(work.path(), kSessionKeys).status, 0);
    const std::string earlier = describe_tree(work.path() / "htm_out");
    work.write("txt_in/later.txt", "a text added after the first run\n");

    ProgramResult ended = run_program(work.path(), c.keys);
    EXPECT_EQ(ended.status, c.status) << ended.err;
    EXPECT_NE(ended.out.find("number of files = " + std::to_string(kSampleCount + 1) + "\n"),
              std::string::npos);
    EXPECT_TRUE(describe_tree(work.path() / "htm_out") == earlier) << "htm_out changed";

    ProgramResult next = run_program(work.path(), kSessionKeys);
    EXPECT_EQ(next.status, 0) << next.err;
    for (const std::string& problem : document_base_problems(work.path(), kSampleCount + 1))
      ADD_FAILURE() << problem;
    EXPECT_EQ(names_in(work.path()), kLeftByACompletedRun);
  }
}

}  // namespace
}  // namespace docbase
