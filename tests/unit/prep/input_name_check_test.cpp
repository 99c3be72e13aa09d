/*
 * Checks the rules for names of input copies. is_carriable_name rejects control bytes and
 * command-line marks. free_copy_name numbers a name until its base, without the extension, is
 * free. The two rename passes run in order: first uncarriable names get safe ones, then names that
 * clash in letter case or with the program's own page names are numbered.
 */
#include "prep/input_name_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace docbase {
namespace {

TEST(CarriableName, HoldsNoControlByteAndNoMarkOfTheCommandLines) {
  // Non-ASCII bytes, DEL, a leading space and punctuation such as , ; = & ^ % ! ( ) are accepted.
  // LF, tab, CR, backslash, double quote and * ? | : < > are rejected.
  for (const char* name : {"good name.txt", "caf\xc3\xa9.txt", "a,b;c=d&e^f%g!h(i)j.txt",
                           "'single'.txt", "del\x7f.txt", " lead.txt", "page_1.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(is_carriable_name(name));
  }
  for (const char* name :
       {"line\nbreak.txt", "tab\tname.TXT", "cr\r.txt", "back\\slash.txt", "q\"uote.txt",
        "star*.txt", "what?.txt", "pipe|.txt", "drive:.txt", "a<b.txt", "a>b.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(is_carriable_name(name));
  }
}

TEST(FreeCopyName, NumbersTheSafeNameUntilItsPageBaseIsFree) {
  const std::set<std::string> taken = {"a_b", "a_b_2", "notes"};
  // Bases are compared in any case and numbering starts at 2: a_b and a_b_2 are taken, so a_b.txt
  // becomes a_b_3.txt, and NOTES.TXT clashes with notes. A 251-letter base is cut to 200 letters
  // before it is checked.
  EXPECT_EQ(free_copy_name("a_b.txt", taken), "a_b_3.txt");
  EXPECT_EQ(free_copy_name("NOTES.TXT", taken), "NOTES_2.TXT");
  EXPECT_EQ(free_copy_name("fresh.txt", taken), "fresh.txt");
  EXPECT_EQ(free_copy_name(std::string(251, 'L') + ".txt", taken), std::string(200, 'L') + ".txt");
}

// The copies' names after a pass, each mapped to its text's name.
std::map<std::string, std::string> copies_in(const CopyNames& copies) {
  // A map orders the names by bytes, so the comparison does not depend on the order names()
  // returns.
  std::map<std::string, std::string> names;
  for (const std::string& name : copies.names())
    names[name] = copies.text_of(name);
  return names;
}

TEST(RenameCopies, GiveEveryUncarriableOrClashingCopyAFreeSafeName) {
  struct Case {
    const char* name;
    std::vector<std::string> copies;            // the texts' names
    std::map<std::string, std::string> before;  // after rename_uncarriable_copies
    std::map<std::string, std::string> after;   // after rename_clashing_copies
  };
  // In the first row, marks and line breaks become underscores. a b.txt keeps its name but holds
  // the base a_b, so a\nb.txt moves on to a_b_2. In the second row, DUP.TXT keeps its name and the
  // other two are numbered 2 and 3. In the third, page_3 and f_promote get a file_ prefix and then
  // _2, since that name is taken. In the fourth, the cut 200-letter base is taken too, so the long
  // name gets _2.
  const std::vector<Case> cases = {
      {"marks and control bytes, the safe name of another copy left to it",
       {"a\nb.txt", "q\"u*o?t<e>.txt", "a b.txt", "ok.txt"},
       {{"a_b_2.txt", "a\nb.txt"},
        {"q_u_o_t_e_.txt", "q\"u*o?t<e>.txt"},
        {"a b.txt", "a b.txt"},
        {"ok.txt", "ok.txt"}},
       {{"a_b_2.txt", "a\nb.txt"},
        {"q_u_o_t_e_.txt", "q\"u*o?t<e>.txt"},
        {"a b.txt", "a b.txt"},
        {"ok.txt", "ok.txt"}}},
      {"names equal but for letter case",
       {"Dup.txt", "dup.txt", "DUP.TXT"},
       {{"Dup.txt", "Dup.txt"}, {"dup.txt", "dup.txt"}, {"DUP.TXT", "DUP.TXT"}},
       {{"DUP.TXT", "DUP.TXT"}, {"Dup_2.txt", "Dup.txt"}, {"dup_3.txt", "dup.txt"}}},
      {"a page of the program's own whose rename failed",
       {"page_3.txt", "file_page_3.txt", "f_promote.txt", "file_f_promote.txt"},
       {{"page_3.txt", "page_3.txt"},
        {"file_page_3.txt", "file_page_3.txt"},
        {"f_promote.txt", "f_promote.txt"},
        {"file_f_promote.txt", "file_f_promote.txt"}},
       {{"file_page_3_2.txt", "page_3.txt"},
        {"file_page_3.txt", "file_page_3.txt"},
        {"file_f_promote_2.txt", "f_promote.txt"},
        {"file_f_promote.txt", "file_f_promote.txt"}}},
      {"a name too long for the prepared page's name",
       {std::string(251, 'L') + ".txt", std::string(200, 'L') + ".txt"},
       {{std::string(251, 'L') + ".txt", std::string(251, 'L') + ".txt"},
        {std::string(200, 'L') + ".txt", std::string(200, 'L') + ".txt"}},
       {{std::string(200, 'L') + "_2.txt", std::string(251, 'L') + ".txt"},
        {std::string(200, 'L') + ".txt", std::string(200, 'L') + ".txt"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyNames copies(c.copies);
    rename_uncarriable_copies(copies);
    EXPECT_EQ(copies_in(copies), c.before);
    rename_clashing_copies(copies);
    EXPECT_EQ(copies_in(copies), c.after);
  }
}

}  // namespace
}  // namespace docbase
