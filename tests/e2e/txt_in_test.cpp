// Whole runs on a txt_in that holds more than plain readable texts: a text
// the run cannot read, a pipe, a device. No run may hang on one, nor report
// success with a text missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/document_base_check.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A working folder with the program and the sample texts, writable by the
// user the runs take.
class Work {
 public:
  Work() : folder_("docbase_txt_in") {
    install_program(path());
    add_samples(path());
    fs::permissions(path(), fs::perms::all);
    fs::permissions(path() / "txt_in", fs::perms::all);
  }
  const fs::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

TEST(TxtIn, ATextThatCannotBeReadEndsTheRunBeforeAnythingIsRemoved) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& text);
    const char* reason;
  };
  const Case cases[] = {
      {"no read permission",
       [](const fs::path& text) {
         std::FILE* file = std::fopen(text.c_str(), "w");
         std::fputs("a text nobody may read\n", file);
         std::fclose(file);
         fs::permissions(text, fs::perms::owner_write);
       },
       "Permission denied"},
      {"a link that leads nowhere",
       [](const fs::path& text) { fs::create_symlink("no_such_file.txt", text); },
       "No such file or directory"},
  };
  RunOptions options;
  // As root every file can be read.
  options.user = unprivileged_user();
  options.time_limit = 120s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Work work;
    ASSERT_EQ(run_program(work.path(), kSessionKeys, options).status, 0);
    const std::string earlier = describe_tree(work.path() / "htm_out");
    c.make(work.path() / "txt_in" / "secret.txt");

    ProgramResult result = run_program(work.path(), kSessionKeys, options);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.err.find("The text txt_in/secret.txt cannot be read (" + std::string(c.reason) +
                        "): make it readable, or move it out of txt_in, then start "
                        "again.\n"),
        std::string::npos)
        << result.err;
    EXPECT_EQ(result.out.find("number of files"), std::string::npos) << result.out;
    EXPECT_TRUE(describe_tree(work.path() / "htm_out") == earlier) << "htm_out changed";
    for (const char* folder : {"htm_in", "htm_wrk", "txt_wrk"})
      EXPECT_FALSE(fs::exists(work.path() / folder)) << folder;
  }
}

TEST(TxtIn, OnlyRegularFilesAreTextsAnythingElseIsLeftAloneWithANotice) {
  Work work;
  const fs::path fifo = work.path() / "txt_in" / "fifo.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", work.path() / "txt_in" / "zero.txt");
  RunOptions options;
  // Before, the pipe held the run for ever and the device filled the disk.
  options.time_limit = 120s;
  options.file_size_limit = std::uint64_t{64} << 20;
  ProgramResult result = run_program(work.path(), kSessionKeys, options);
  EXPECT_EQ(result.status, 0) << result.err;
  for (const char* name : {"fifo.txt", "zero.txt"}) {
    EXPECT_NE(
        result.err.find("txt_in/" + std::string(name) + " is not a regular file: left out.\n"),
        std::string::npos)
        << result.err;
  }
  // The count is of the texts that get pages.
  EXPECT_NE(result.out.find("number of files = " + std::to_string(kSampleCount) + "\n"),
            std::string::npos);
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(work.path() / "txt_in" / "zero.txt"));
}

}  // namespace
}  // namespace docbase
