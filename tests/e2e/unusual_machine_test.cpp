// Whole runs on machines that are unusual in one way: a full file system
// under htm_out, too few file handles, an input that cannot be read, a lock
// file that is not a file, txt_in leading back into the working folder, too
// little memory, no inode left, work files of another user, no /proc. Each
// run ends either complete (status 0, every text in htm_out) or at once with
// a message and a nonzero status; none hangs, none deletes a file of the
// user's, none says "Indexing is done." over a document base that is not whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/document_base_check.h"
#include "support/program_run.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kDone = "Indexing is done.";

// Sanitizers reserve far more address space than any limit leaves, read
// /proc themselves and need descriptors of their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A working folder with the program and the sample texts.
class Work {
 public:
  Work() : folder_("docbase_unusual") {
    install_program(path());
    add_samples(path());
  }
  const fs::path& path() const { return folder_.path(); }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
};

// Texts enough for a document base of some megabytes.
void add_texts(const fs::path& txt_in, int count) {
  fs::create_directories(txt_in);
  for (int text = 0; text < count; ++text) {
    std::string bytes;
    for (int line = 0; line < 200; ++line)
      bytes += "text " + std::to_string(text) + " line " + std::to_string(line) +
               " holds words like harbour lantern and rope\n";
    write_file(txt_in / ("t" + std::to_string(text) + ".txt"), bytes);
  }
}

RunOptions limited(std::chrono::seconds seconds = 120s) {
  RunOptions options;
  options.time_limit = seconds;
  return options;
}

void expect_failed(const ProgramResult& result, int status, const std::string& message) {
  EXPECT_EQ(result.status, status) << result.err;
  EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find(kDone), std::string::npos);
}

TEST(UnusualMachine, HtmOutOnAFileSystemOfItsOwn) {
  if (!can_mount()) GTEST_SKIP() << "needs the right to mount a file system";
  struct Case {
    const char* name;
    std::uint64_t bytes;
    bool fits;
  };
  for (const Case& c : {Case{"large enough", 256u << 20, true}, Case{"full", 64u << 10, false}}) {
    SCOPED_TRACE(c.name);
    Work work;
    add_texts(work.path() / "txt_in", 20);
    SmallFileSystem out(work.path() / "htm_out", c.bytes, 10000);
    ASSERT_TRUE(out.mounted());
    ProgramResult result = run_program(work.path(), kSessionKeys, limited());
    if (c.fits) {
      EXPECT_EQ(result.status, 0) << result.err;
      for (const std::string& problem : document_base_problems(work.path(), 23))
        ADD_FAILURE() << problem;
      // The mount point cannot be removed and made anew: it is emptied.
      EXPECT_NE(result.err.find("Access is denied."), std::string::npos) << result.err;
    } else {
      expect_failed(result, 3, ": No space left on device\n");
      EXPECT_NE(result.err.find("cannot write " + (work.path() / "htm_out").string() + "/"),
                std::string::npos)
          << result.err;
    }
  }
}

TEST(UnusualMachine, NoInodeLeft) {
  if (!can_mount()) GTEST_SKIP() << "needs the right to mount a file system";
  TempFolder texts("docbase_texts");
  add_texts(texts.path() / "txt_in", 250);
  TempFolder holder("docbase_inodes");
  const fs::path work = holder.path() / "work";
  SmallFileSystem small(work, 256u << 20, 100);
  ASSERT_TRUE(small.mounted());
  install_program(work);
  fs::create_directory_symlink(texts.path() / "txt_in", work / "txt_in");
  const std::string before = describe_tree(texts.path());
  ProgramResult result = run_program(work, kSessionKeys, limited());
  expect_failed(result, 3, ": No space left on device\n");
  EXPECT_NE(result.err.find("cannot create " + work.string() + "/"), std::string::npos)
      << result.err;
  EXPECT_TRUE(describe_tree(texts.path()) == before) << "txt_in changed";
}

TEST(UnusualMachine, TooFewFileHandles) {
  // Short of descriptors, the sanitizers' runtime fails its own checks.
  if (kSanitized) GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
  for (std::uint64_t handles : {8u, 9u}) {
    SCOPED_TRACE(handles);
    Work work;
    RunOptions options = limited();
    options.open_file_limit = handles;
    ProgramResult result = run_program(work.path(), kSessionKeys, options);
    expect_failed(result, 3, ": Too many open files\n");
  }
}

// A run holds a handful of files at once, never one more per text: a leak
// of one descriptor a page would run these out long before the end. The
// peak, about 15 with the standard streams and the lock, is the group pass
// beside the word index pages, each thread with its readers and the page it
// writes; 20 leaves room for what a sanitizer's runtime opens now and then.
TEST(UnusualMachine, AFewHandlesServeAnyNumberOfTexts) {
  Work work;
  for (int text = 0; text < 300; ++text)
    work.folder().write("txt_in/n" + std::to_string(text) + ".txt", "a short text of words\n");
  RunOptions options = limited();
  options.open_file_limit = 20;
  ProgramResult result = run_program(work.path(), kSessionKeys, options);
  EXPECT_EQ(result.status, 0) << result.err;
  for (const std::string& problem : document_base_problems(work.path(), 300 + kSampleCount))
    ADD_FAILURE() << problem;
}

TEST(UnusualMachine, AnInputThatCannotBeReadEndsLikeAnInputThatEnds) {
  struct Case {
    const char* name;
    fs::path input;
    int flags;
    std::string reason;
  };
  TempFolder folder("docbase_input_folder");
  const Case cases[] = {
      {"a folder", folder.path(), O_RDONLY | O_DIRECTORY, "Is a directory"},
      {"a file open for writing only", "/dev/null", O_WRONLY, "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Work work;
    RunOptions options = limited(60s);
    options.input_path = c.input;
    options.input_flags = c.flags;
    ProgramResult result = run_program(work.path(), "", options);
    EXPECT_EQ(result.status, 4) << result.err;
    EXPECT_EQ(result.err,
              "The input cannot be read (" + c.reason + "), so no choice can be made.\n");
    // Nothing beyond what a run ended at its first screen leaves.
    EXPECT_FALSE(work.folder().exists(".docbase.lock"));
  }
}

TEST(UnusualMachine, ALockFileThatIsNoFileIsNamedAndNeverWaitedOn) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& lock);
    const char* what;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0644); }, "a pipe"},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "a folder"},
      {"a link", [](const fs::path& lock) { fs::create_symlink("/etc/passwd", lock); },
       "a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Work work;
    const fs::path lock = work.path() / ".docbase.lock";
    c.make(lock);
    ProgramResult result = run_program(work.path(), kSessionKeys, limited(60s));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "The lock file .docbase.lock in the working folder " +
                              work.path().string() + " is " + c.what +
                              ", not a file: remove it, then start again.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(fs::exists(fs::symlink_status(lock)));
  }
}

TEST(UnusualMachine, TxtInLeadingBackIntoTheWorkingFolderEndsBeforeAnythingGoes) {
  struct Case {
    const char* name;
    const char* target;  // relative to the working folder
    const char* named;
  };
  const Case cases[] = {{"the folder itself", ".", "the working folder itself"},
                        {"a folder of the program's", "txt_wrk", "the program's folder txt_wrk"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work("docbase_loop");
    install_program(work.path());
    work.write("notes.txt", "the user's own text beside the program\n");
    work.write("txt_wrk/kept.txt", "a text in the work folder\n");
    fs::create_directory_symlink(c.target, work.path() / "txt_in");
    ProgramResult result = run_program(work.path(), kSessionKeys, limited(60s));
    expect_failed(result, 1,
                  "txt_in leads to " + std::string(c.named) +
                      ", whose files the run deletes: let it lead to a folder of texts of its own, "
                      "then start again.\n");
    // Only the files of the screens and checks before it are new.
    EXPECT_EQ(work.read("notes.txt"), "the user's own text beside the program\n");
    EXPECT_EQ(work.read("txt_wrk/kept.txt"), "a text in the work folder\n");
    EXPECT_FALSE(work.exists("htm_in"));
  }
}

TEST(UnusualMachine, OutOfMemoryEndsWithAMessage) {
  if (kSanitized) GTEST_SKIP() << "an address-space limit does not work under sanitizers";
  Work work;
  // Two million different words: the table of key words alone outgrows the limit.
  std::string text;
  for (long long word = 0; word < 2000000; ++word)
    text += "w" + std::to_string(word * 7919) + (word % 10 == 9 ? "\n" : " ");
  work.folder().write("txt_in/many_words.txt", text);
  RunOptions options = limited(300s);
  options.memory_limit = std::uint64_t{160} << 20;
  ProgramResult result = run_program(work.path(), kSessionKeys, options);
  expect_failed(result, 5, "ran out of memory");
}

TEST(UnusualMachine, WorkFilesLeftByAnotherUserAreReplaced) {
  std::optional<uid_t> user = unprivileged_user();
  if (!user) GTEST_SKIP() << "needs root, to leave files of another user behind";
  Work work;
  // A run as root left these; the folder is then handed to the user.
  for (const char* name : {"dir_01.txt", "key.select.txt", "check_01.txt", "wrd_keys.txt",
                           "wrd_page_sources.txt", "page_02.htm", "i_1.htm"}) {
    work.folder().write(name, "stale\n");
  }
  fs::permissions(work.path(), fs::perms::all);
  for (const auto& entry : fs::recursive_directory_iterator(work.path() / "txt_in"))
    fs::permissions(entry.path(), fs::perms::all);
  fs::permissions(work.path() / "txt_in", fs::perms::all);
  RunOptions options = limited();
  options.user = user;
  ProgramResult result = run_program(work.path(), kSessionKeys, options);
  EXPECT_EQ(result.status, 0) << result.err;
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
}

TEST(UnusualMachine, WithoutProcTheRunStillKnowsItsOwnFolder) {
  if (!can_mount()) GTEST_SKIP() << "needs the right to mount a file system";
  if (kSanitized) GTEST_SKIP() << "the sanitizers' runtime needs /proc";
  Work home;
  TempFolder elsewhere("docbase_elsewhere");
  const std::string before = describe_tree(elsewhere.path());
  RunOptions options = limited();
  options.without_proc = true;
  ProgramResult completed = run_program(home.path(), kSessionKeys, options);
  EXPECT_EQ(completed.status, 0) << completed.err;
  for (const std::string& problem : document_base_problems(home.path(), kSampleCount))
    ADD_FAILURE() << problem;
  options.program = (home.path() / DOCBASE_PROGRAM_NAME).string();
  ProgramResult refused = run_program(elsewhere.path(), kSessionKeys, options);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "This program works only in its own folder (" + home.path().string() +
                             "): start it there.\n");
  EXPECT_TRUE(describe_tree(elsewhere.path()) == before) << "the other folder changed";
}

}  // namespace
}  // namespace docbase
