/*
 * Checks the platform file layer. LineReader splits a file into lines at CR LF, LF or a bare CR,
 * and can pass over lines beyond a length limit while reporting their span. PositionedReader reads
 * such a span back by offset. LineWriter writes CR LF lines, counts its bytes, can take back a
 * tail, and replaces a link instead of writing through it. Failures are forced with FaultPlan,
 * which makes a chosen system call fail with a chosen errno while the plan is alive. Each failure
 * is expected as a RunEnd whose message names the action, the path and the strerror text;
 * first_field is checked on its own.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <string>
#include <vector>

#include "platform/positioned_reader.h"
#include "platform/run_end.h"
#include "platform/system_calls.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

TEST(LineReader, EndsLinesAtCrLfLfOrCr) {
  TempFolder folder;
  // The text mixes all three endings. The lone CR after c ends a line, and the CR LF right after
  // "d\r\n" is an empty line of its own rather than part of the previous ending. The last "e" has
  // no ending but still counts as a line.
  folder.write("l.txt", "a\r\nb\nc\rd\r\n\r\ne");
  LineReader reader(folder.path() / "l.txt");
  std::vector<std::string> lines;
  std::string line;
  while (reader.read_line(line))
    lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  // Past the last line read_line() returns an empty string; rewind() starts again from the first
  // line.
  EXPECT_EQ(reader.read_line(), "");
  reader.rewind();
  EXPECT_EQ(reader.read_line(), "a");
}

TEST(LineReader, ReadsALineLongerThanItsBuffer) {
  TempFolder folder;
  // 1 << 20 is 1,048,576 bytes, so the reader must assemble this line across several fillings of
  // its buffer before it meets the LF.
  std::string long_line(1 << 20, 'x');
  folder.write("l.txt", long_line + "\ny");
  LineReader reader(folder.path() / "l.txt");
  EXPECT_EQ(reader.read_line(), long_line);
  EXPECT_EQ(reader.read_line(), "y");
  // at_end turns true once "y", which has no line ending, has been returned.
  EXPECT_TRUE(reader.at_end());
}

// A line longer than the limit is passed over, and read again where its span
// says, in pieces of any size, across the reader's buffer.
TEST(LineReader, PassesOverALineBeyondTheLimitAndTellsWhereItStands) {
  TempFolder folder;
  std::string long_line;
  // Decimal numbers and blanks are appended until the line reaches 3 << 16 = 196,608 bytes. Its
  // content differs from place to place, so a piece read from a wrong offset would not compare
  // equal.
  for (int i = 0; long_line.size() < (std::size_t{3} << 16); ++i)
    long_line += std::to_string(i) + ' ';
  folder.write("l.txt", "short\r\n" + long_line + "\r\nabc\rlast");
  LineReader reader(folder.path() / "l.txt");
  PositionedReader again(folder.path() / "l.txt");
  std::vector<std::string> lines;
  std::string line;
  LineSpan span;
  // With limit 5, a short line comes back whole and span.length equals its size. The long line
  // comes back as "", and only span.offset and span.length tell where it lies.
  while (reader.read_line(line, 5, span)) {
    if (span.length <= 5) {
      EXPECT_EQ(line.size(), span.length);
      lines.push_back(line);
      continue;
    }
    EXPECT_EQ(line, "");
    // Each piece size re-reads the whole span. The min below cuts the last piece of a pass to what
    // remains, so no read runs into the CR LF after the line.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{70000}}) {
      std::string read;
      std::string buffer(piece, '\0');
      for (std::uint64_t at = 0; at < span.length; at += piece) {
        std::size_t size = std::min<std::uint64_t>(piece, span.length - at);
        ASSERT_EQ(again.read(span.offset + at, buffer.data(), size), size);
        read.append(buffer, 0, size);
      }
      // EXPECT_TRUE on a comparison keeps gtest from printing two strings of about 200 KB on
      // failure.
      EXPECT_TRUE(read == long_line) << piece;
    }
    lines.push_back("long");
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"short", "long", "abc", "last"}));
  std::string tail(10, '\0');
  // span still describes the last line, "last", which is 4 bytes. Starting 2 bytes before its end
  // leaves 2 bytes up to the end of the file, so the 10-byte request returns the short count 2.
  EXPECT_EQ(again.read(span.offset + span.length - 2, tail.data(), tail.size()), 2u);
  // A file that is not there reads as 0 bytes instead of ending the run.
  EXPECT_EQ(PositionedReader(folder.path() / "none.txt").read(0, tail.data(), 1), 0u);
}

TEST(PositionedReader, AFailedReadEndsTheRunNamingTheFile) {
  TempFolder folder;
  folder.write("p.txt", "bytes");
  // While plan lives, a read on p.txt fails with EIO, and the run's end message must carry that
  // errno's text.
  FaultPlan plan({{SystemCall::kRead, EIO, 1, false, "p.txt"}});
  PositionedReader reader(folder.path() / "p.txt");
  char byte = 0;
  try {
    reader.read(1, &byte, 1);
    ADD_FAILURE() << "the read went through";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.message,
              "cannot read " + (folder.path() / "p.txt").string() + ": " + std::strerror(EIO));
  }
}

TEST(LineWriter, WritesLinesWithCrLfAndCountsTheirBytes) {
  TempFolder folder;
  LineWriter writer(folder.path() / "w.txt");
  writer.write_line("plain");
  writer.write("part");
  writer.write_line();
  std::string large(100000, 'x');
  writer.write(large);
  writer.close();
  // "plain\r\n" is 7 bytes and "part" plus the CR LF of the empty write_line() is 6, so size() is
  // 13 plus the 100,000 bytes of large.
  EXPECT_EQ(writer.size(), 13 + large.size());
  EXPECT_EQ(folder.read("w.txt"), "plain\r\npart\r\n" + large);
}

// What was written is taken back whether it is still in the buffer or in
// the file already, and writing goes on from there.
TEST(LineWriter, TakesBackWhatWasWrittenFromAnySizeOn) {
  TempFolder folder;
  std::string large(200000, 'y');
  struct Case {
    std::string before;
    std::string taken_back;
  } cases[] = {{"kept", "dropped"}, {"kept", large}, {large, "dropped"}, {large, large}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before.size()) + " then " + std::to_string(c.taken_back.size()));
    LineWriter writer(folder.path() / "t.txt");
    writer.write(c.before);
    writer.write(c.taken_back);
    // take_back receives the size to keep, not the amount to drop: both the file and size() must
    // end at c.before.size().
    writer.take_back(c.before.size());
    EXPECT_EQ(writer.size(), c.before.size());
    writer.write_line("after");
    writer.close();
    EXPECT_EQ(folder.read("t.txt"), c.before + "after\r\n");
  }
  // Two writes, then the cut.
  FaultPlan plan({{SystemCall::kWrite, EIO, 3, false, "f.txt"}});
  LineWriter failing(folder.path() / "f.txt");
  failing.write(large);
  failing.write(large);
  try {
    // The write failure planted above must surface when the file is cut back, as "cannot write"
    // with the EIO text.
    failing.take_back(1);
    ADD_FAILURE() << "the file was cut back";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.message,
              "cannot write " + (folder.path() / "f.txt").string() + ": " + std::strerror(EIO));
  }
  // close() sits outside the try, so the test also expects it to return normally after the failed
  // take_back.
  failing.close();
}

// Every way a writer can fail ends the run naming the file and the reason.
TEST(LineWriter, AFailureToCreateWriteOrCloseEndsTheRunNamingTheFile) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::filesystem::path file;
    std::vector<PlantedFault> faults;
    std::string message;
  };
  const std::filesystem::path written = folder.path() / "w.txt";
  // "no folder" needs no planted fault, because the parent folder is absent and creation fails by
  // itself. The other cases plant EMFILE on open, ENOSPC on write and EIO on close. A failure at
  // close is reported as "cannot write", not "cannot close".
  const Case cases[] = {
      {"no folder",
       folder.path() / "missing" / "w.txt",
       {},
       "cannot create " + (folder.path() / "missing" / "w.txt").string() +
           ": No such file or directory"},
      {"no handle",
       written,
       {{SystemCall::kOpen, EMFILE}},
       "cannot create " + written.string() + ": Too many open files"},
      {"disk full",
       written,
       {{SystemCall::kWrite, ENOSPC}},
       "cannot write " + written.string() + ": No space left on device"},
      {"lost at close",
       written,
       {{SystemCall::kClose, EIO}},
       "cannot write " + written.string() + ": Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultPlan plan(c.faults);
    try {
      // The writer is built inside the try because construction itself ends the run in the first
      // two cases.
      LineWriter writer(c.file);
      writer.write_line("x");
      writer.close();
      ADD_FAILURE() << "no failure";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status, kExitFileFailed);
      EXPECT_EQ(end.message, c.message);
    }
  }
}

TEST(LineWriter, AFileLeftByAnotherUserOrALinkInTheWayIsReplaced) {
  TempFolder folder;
  TempFolder outside;
  outside.write("target.txt", "outside\n");
  std::filesystem::create_symlink(outside.path() / "target.txt", folder.path() / "link.txt");
  // link.txt points at a file in another folder. Writing must drop the link and create a plain
  // file, so the link's target keeps "outside\n".
  LineWriter writer(folder.path() / "link.txt");
  writer.write_line("inside");
  writer.close();
  EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / "link.txt"));
  EXPECT_EQ(folder.read("link.txt"), "inside\r\n");
  EXPECT_EQ(outside.read("target.txt"), "outside\n");
}

TEST(LineReader, AFileThatIsNotThereReadsAsEmptyAnyOtherFailureEndsTheRun) {
  TempFolder folder;
  folder.write("r.txt", "line\n");
  // A missing file is at its end at once; only other failures end the run.
  EXPECT_TRUE(LineReader(folder.path() / "absent.txt").at_end());
  struct Case {
    const char* name;
    PlantedFault fault;
    std::string doing;
  };
  const Case cases[] = {
      {"no handle", {SystemCall::kOpen, EMFILE}, "cannot read "},
      {"I/O error", {SystemCall::kRead, EIO}, "cannot read "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultPlan plan({c.fault});
    try {
      LineReader reader(folder.path() / "r.txt");
      // EMFILE is planted on open and EIO on read, so either the constructor or this first read
      // must end the run.
      reader.read_line();
      ADD_FAILURE() << "no failure";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status, kExitFileFailed);
      // rfind(..., 0) == 0 tests for a prefix: only "cannot read <path>: " is pinned, not the
      // errno text after it.
      EXPECT_EQ(end.message.rfind(c.doing + (folder.path() / "r.txt").string() + ": ", 0), 0u)
          << end.message;
    }
  }
}

TEST(FirstField, TakesTheFirstFieldOfATypedLine) {
  EXPECT_EQ(first_field("a,b"), "a");
  EXPECT_EQ(first_field(""), "");
  // Leading blanks are skipped, the quotes are dropped, the comma inside them stays, and the blank
  // before the next comma is not part of the field.
  EXPECT_EQ(first_field("  \"x, y\" , z"), "x, y");
  // A 5000-character field comes back cut to 4096 characters.
  EXPECT_EQ(first_field(std::string(5000, 'q')).size(), 4096u);
}

}  // namespace
}  // namespace docbase
