#include "platform/write_behind.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/record_file.h"
#include "platform/run_end.h"
#include "platform/system_calls.h"
#include "support/temp_folder.h"

namespace docbase {
namespace {

constexpr std::size_t kBuffer = WriteBehind::kBufferBytes;

std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(
      std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// Bytes that show where they stand, so that a piece out of order shows.
std::string numbered_bytes(std::size_t size, char salt) {
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes += static_cast<char>('A' + (i * 7 + static_cast<std::size_t>(salt)) % 26);
  return bytes;
}

// Files of every size around the buffer's, written in pieces of every kind,
// one after another through one writer behind: each whole, in order, and of
// the size its writer counted.
TEST(WriteBehind, WritesEveryFileWholeAndInOrder) {
  TempFolder folder;
  const std::size_t sizes[] = {0, 1, kBuffer - 1, kBuffer, kBuffer + 1, 20 * kBuffer + 17};
  const std::size_t pieces[] = {1, 100, kBuffer - 3, 3 * kBuffer};
  WriteBehind behind;
  std::vector<std::pair<std::string, std::string>> written;
  for (std::size_t size : sizes) {
    for (std::size_t piece : pieces) {
      std::string name = std::to_string(size) + "_" + std::to_string(piece) + ".htm";
      std::string bytes = numbered_bytes(size, static_cast<char>(written.size()));
      LineWriter writer(folder.path() / name, &behind);
      for (std::size_t at = 0; at < bytes.size(); at += piece)
        writer.write(std::string_view(bytes).substr(at, piece));
      writer.close();
      EXPECT_EQ(writer.size(), size) << name;
      written.emplace_back(name, bytes);
    }
  }
  behind.finish();
  for (const auto& [name, bytes] : written)
    EXPECT_TRUE(folder.read(name) == bytes) << name << " differs";
}

// What was handed over already is in the file before it is cut back.
TEST(WriteBehind, TakesBackWhatWasAlreadyHandedOver) {
  TempFolder folder;
  WriteBehind behind;
  std::string large = numbered_bytes(5 * kBuffer, 'x');
  LineWriter writer(folder.path() / "t.htm", &behind);
  writer.write(large);
  writer.take_back(kBuffer + 5);
  writer.write_line("after");
  writer.close();
  behind.finish();
  EXPECT_EQ(folder.read("t.htm"), large.substr(0, kBuffer + 5) + "after\r\n");
}

// A failure on the writing thread reaches the thread that handed the bytes
// over, naming the file, at its next hand-over, close or finish; later
// files fail too, as the run is ending; no descriptor is left open.
TEST(WriteBehind, AFailureReachesTheHandingThreadNamingTheFile) {
  TempFolder folder;
  const std::string failing = (folder.path() / "b.htm").string();
  struct Case {
    const char* name;
    PlantedFault fault;
    std::string message;
  };
  const Case cases[] = {
      {"disk full at the first write",
       {SystemCall::kWrite, ENOSPC, 1, true, "b.htm"},
       "cannot write " + failing + ": No space left on device"},
      {"disk full later on",
       {SystemCall::kWrite, ENOSPC, 7, true, "b.htm"},
       "cannot write " + failing + ": No space left on device"},
      {"lost at close",
       {SystemCall::kClose, EIO, 1, false, "b.htm"},
       "cannot write " + failing + ": Input/output error"},
  };
  std::string large = numbered_bytes(30 * kBuffer, 'q');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t descriptors = open_descriptors();
    {
      FaultPlan plan({c.fault});
      WriteBehind behind;
      try {
        for (const char* name : {"a.htm", "b.htm", "c.htm", "d.htm"}) {
          LineWriter writer(folder.path() / name, &behind);
          writer.write(large);
          writer.close();
        }
        behind.finish();
        ADD_FAILURE() << "no failure";
      } catch (const RunEnd& end) {
        EXPECT_EQ(end.status, kExitFileFailed);
        EXPECT_EQ(end.message, c.message);
      }
      EXPECT_EQ(folder.read("a.htm"), large);
    }
    EXPECT_EQ(open_descriptors(), descriptors);
  }
}

// A writer dropped while a failure is on its way: its descriptor is closed
// behind what was handed over for it, and the writer behind stops.
TEST(WriteBehind, AWriterDroppedOnTheWayOutLeavesNothingOpen) {
  TempFolder folder;
  std::size_t descriptors = open_descriptors();
  std::string large = numbered_bytes(12 * kBuffer, 'd');
  try {
    WriteBehind behind;
    LineWriter writer(folder.path() / "d.htm", &behind);
    writer.write(large);
    throw std::runtime_error("elsewhere");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(open_descriptors(), descriptors);
}

}  // namespace
}  // namespace docbase
