// The group pass on one thread and on several: a write that fails on any of
// its threads reaches the caller, naming the file, as every failed write does.
#include "app/group_pass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/run_sequence.h"
#include "platform/system_calls.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

// Two pages of one group, ready for the group pass.
void prepare_groups(FolderRun& work, unsigned threads) {
  std::string page = "<html>\r\n<body>\r\n<pre>\r\n";
  for (int line = 0; line < 400; ++line)
    page += "words of line " + std::to_string(line) + " and more words\r\n";
  page += "</pre>\r\n</body>\r\n</html>\r\n";
  work.folder.write("htm_in/f_promote.htm", page);
  work.folder.write("htm_in/text.htm", page);
  work.run.input_count = 2;
  work.run.threads = threads;
  run_sequence(work.run, "page groups", "page list");
}

// The message the call ended the run with, or an empty text when it returned.
template <typename Call>
std::string failure_of(Call call) {
  try {
    call();
  } catch (const RunEnd& end) {
    return end.message;
  }
  return {};
}

TEST(GroupPass, AFailedWriteOnAnyThreadReachesTheCallerNamingTheFile) {
  struct Case {
    const char* file;  // written by the search half (search page) or by the pages half
    unsigned threads;
    bool whole_sequence;  // beside the word index pages, as a run has it
    SystemCall call = SystemCall::kWrite;
  };
  // The last page's bytes are lost at its close, on the thread that writes
  // pages behind their formatting: the pass must wait for it.
  const Case cases[] = {
      {"s_1.htm", 1, false},
      {"s_1.htm", 2, false},
      {"s_1.htm", 2, true},
      {"page_02.htm", 1, false},
      {"page_02.htm", 2, false},
      {"page_01.htm", 2, true},
      {"page_02.htm", 2, false, SystemCall::kClose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " threads " + std::to_string(c.threads));
    FolderRun work;
    prepare_groups(work, c.threads);
    std::filesystem::path file = work.folder.path() / c.file;
    int error = c.call == SystemCall::kWrite ? ENOSPC : EIO;
    FaultPlan full({{c.call, error, 1, true, c.file}});
    std::string failure = failure_of([&] {
      if (c.whole_sequence) {
        run_sequence(work.run, "group pass", "word index pages");
      } else {
        std::atomic<long long> pages_done{0};
        write_groups(work.run, pages_done);
      }
    });
    EXPECT_EQ(failure, "cannot write " + file.string() + ": " + std::strerror(error));
  }
}

}  // namespace
}  // namespace docbase
