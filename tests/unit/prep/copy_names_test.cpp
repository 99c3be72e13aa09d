#include "prep/copy_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace docbase {
namespace {

using Renamed = WorkingFolder::Renamed;

// Renames as in a folder: none replaces another name, whatever the case of
// its letters, and each is checked against the names the ones before left.
TEST(CopyNames, RenamesAsAFolderWouldWithoutEverReplacingAName) {
  CopyNames copies({"a b.txt", "A_B.txt", "Dup.txt", "dup.txt"});
  EXPECT_EQ(copies.names(), (std::vector<std::string>{"a b.txt", "A_B.txt", "Dup.txt", "dup.txt"}));
  EXPECT_EQ(copies.rename("a b.txt", "a_b.txt"), Renamed::kTaken);
  EXPECT_EQ(copies.rename("none.txt", "x.txt"), Renamed::kMissing);
  EXPECT_EQ(copies.rename("dup.txt", "DUP.txt"), Renamed::kTaken);
  EXPECT_EQ(copies.rename("A_B.txt", "c.txt"), Renamed::kRenamed);
  // The old name is free now, the new one taken.
  EXPECT_EQ(copies.rename("a b.txt", "A_b.txt"), Renamed::kRenamed);
  EXPECT_EQ(copies.rename("A_b.txt", "C.TXT"), Renamed::kTaken);
  // A name may change the case of its own letters.
  EXPECT_EQ(copies.rename("c.txt", "C.txt"), Renamed::kRenamed);
  EXPECT_EQ(copies.rename("Dup.txt", std::string(252, 'd') + ".txt"), Renamed::kTaken);
  EXPECT_EQ(copies.names(), (std::vector<std::string>{"A_b.txt", "C.txt", "Dup.txt", "dup.txt"}));
  EXPECT_EQ(copies.text_of("A_b.txt"), "a b.txt");
  EXPECT_EQ(copies.text_of("C.txt"), "A_B.txt");
  EXPECT_EQ(copies.text_of("dup.txt"), "dup.txt");
}

}  // namespace
}  // namespace docbase
