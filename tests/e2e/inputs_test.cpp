// The user's path in, from the start-up screens to the numbered pages, run
// in-process phase by phase (later phases would clear the work files away),
// and the early ends, run with the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/run_sequence.h"
#include "app/start_up.h"
#include "app/start_up_screens.h"
#include "app/tool_checks.h"
#include "core/page_numbers.h"
#include "core/run_state.h"
#include "platform/bytes.h"
#include "platform/record_file.h"
#include "support/folder_run.h"
#include "support/program_run.h"
#include "words/listed_pages.h"
#include "words/page_walk.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;

// Root of this file's fixtures: txt_in holds the inputs each session copies in, and expected holds
// the pages and files a run must give back byte for byte.
const fs::path kFixtures = fs::path(DOCBASE_FIXTURES) / "inputs";

// The answers of a whole session: three screens, the confirmation, an empty
// destination address.
constexpr std::string_view kSessionKeys = "1111\n";

// Drops every '\r' so the screen texts below can be matched with "\n" alone, whatever line ends
// the program wrote.
std::string without_carriage_returns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Copies the whole fixture txt_in tree into the session folder, so each test that calls this
// starts from the same inputs.
void copy_fixture_inputs(const fs::path& folder) {
  fs::copy(kFixtures / "txt_in", folder / "txt_in", fs::copy_options::recursive);
}

// The steps of a run in their order, up to and including page preparation.
int run_up_to_page_preparation(FolderRun& session) {
  // The fields set below are what run_sequence starts from; program_name is derived from
  // module_name, not set by hand.
  RunState& run = session.run;
  run.module_name = "www.example.org.app";
  run.program_name = program_name_of(run.module_name);
  // Relative to the session folder, where the fixture constructor writes a file of this name for
  // the find check to see.
  run.program_path = "./www.example.org.exe";
  // Runs every step in order and stops after the one named "page list". outcome turns the way the
  // lambda ended into a number, and the tests take -1 as having got there without an early end.
  return outcome([&] { run_sequence(run, "page list"); });
}

// The text of every page of the page list as the word extraction and the
// group pass read it, its lines prepared.
std::vector<std::string> prepared_pages(RunState& run) {
  // One cutter serves all pages, so start_page must be called before each page's first line.
  LineCutter cutter;
  std::vector<std::string> texts;
  for (const ListedPage& page : listed_pages(run)) {
    cutter.start_page();
    LineReader source(page.source);
    std::string text;
    std::string line;
    while (source.read_line(line)) {
      // Only the lines take_line accepts are kept, each ended with "\r\n" so the text compares
      // equal to the CRLF fixture files.
      if (cutter.take_line(line)) text += cutter.prepared_line() + "\r\n";
    }
    // A page with no kept line still adds an empty string, so index i stays aligned with the i-th
    // listed page.
    texts.push_back(text);
  }
  return texts;
}

// The input text each page holds, from its line "<br>text of ...".
std::multiset<std::string> page_texts(RunState& run) {
  std::multiset<std::string> texts;
  std::vector<std::string> pages = prepared_pages(run);
  // Starts at 1 to skip the first listed page, f_promote.htm, which holds no input text; the
  // message gives the 1-based position.
  for (std::size_t page = 1; page < pages.size(); ++page) {
    std::size_t at = pages[page].find("<br>text of ");
    EXPECT_NE(at, std::string::npos) << page + 1;
    // Takes from after "<br>" up to the next '\r'. For "<br>text of a\r\n" at is 0 and '\r' is at
    // 13, giving substr(4, 9), "text of a". A multiset keeps a doubled or lost text visible in the
    // comparison.
    if (at != std::string::npos)
      texts.insert(pages[page].substr(at + 4, pages[page].find('\r', at) - at - 4));
  }
  return texts;
}

// The error_code form makes a missing folder give an empty set instead of throwing, which the
// checks on htm_in and txt_wrk rely on.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    names.insert(entry.path().filename().string());
  return names;
}

// Each test gets a fresh folder run fed with kSessionKeys, under a temporary folder named after
// "docbase_inputs".
class InputsSession : public ::testing::Test {
 protected:
  InputsSession() : session(kSessionKeys, "docbase_inputs") {
    // The find check looks for the program's own file in the folder's listing.
    session.folder.write("www.example.org.exe", "program");
  }
  // Valid only while session lives, as the path belongs to its folder.
  const fs::path& folder() const { return session.folder.path(); }
  FolderRun session;
};

TEST_F(InputsSession, PreparesEveryInputIntoItsNumberedPage) {
  copy_fixture_inputs(folder());
  // A stop here leaves the later checks off a half-made folder and prints what the run wrote to
  // standard error.
  ASSERT_EQ(run_up_to_page_preparation(session), -1) << session.captured.err();

  // Renamed copies; "a b.txt" keeps its name, as "a_b.txt" is taken.
  const std::map<std::string, std::string> copies = {
      {"a b.txt", "a b.txt"},
      {"a_b.txt", "a_b.txt"},
      {"b_table.txt", "b-table.txt"},
      {"caf__.txt", "caf\xc3\xa9.txt"},
      {"file_Page.txt", "Page.txt"},
      {"file_page_3.txt", "page_3.txt"},
      {"my_report_2024.txt", "my report-2024.txt"},
      {"NOTES.TXT", "NOTES.TXT"},
      {"x_y.txt", "x.y.txt"},
      {"zeta.txt", "zeta.txt"},
  };
  // Each copy in txt_wrk must equal its input byte for byte, and the folder must hold these ten
  // names and no others.
  std::set<std::string> copy_names;
  for (const auto& [copy, input] : copies) {
    SCOPED_TRACE(copy);
    copy_names.insert(copy);
    EXPECT_EQ(read_file(folder() / "txt_wrk" / copy), read_file(kFixtures / "txt_in" / input));
  }
  EXPECT_EQ(names_in(folder() / "txt_wrk"), copy_names);

  // The expected page names come from the fixture folder. The same set must appear in htm_wrk and
  // htm_ndx/htm_in, and htm_in holds f_promote.htm as well.
  std::set<std::string> page_names = names_in(kFixtures / "expected" / "htm_wrk");
  EXPECT_EQ(names_in(folder() / "htm_wrk"), page_names);
  EXPECT_EQ(names_in(folder() / "htm_ndx" / "htm_in"), page_names);
  page_names.insert("f_promote.htm");
  EXPECT_EQ(names_in(folder() / "htm_in"), page_names);
  // Every page must be the same in all three folders.
  for (const std::string& page : names_in(kFixtures / "expected" / "htm_wrk")) {
    SCOPED_TRACE(page);
    std::string expected = read_file(kFixtures / "expected" / "htm_wrk" / page);
    EXPECT_EQ(read_file(folder() / "htm_wrk" / page), expected);
    EXPECT_EQ(read_file(folder() / "htm_in" / page), expected);
    EXPECT_EQ(read_file(folder() / "htm_ndx" / "htm_in" / page), expected);
  }

  EXPECT_EQ(read_file(folder() / "publisher_para.txt"),
            read_file(kFixtures / "expected" / "publisher_para.txt"));
  EXPECT_EQ(read_file(folder() / "htm_in" / "f_promote.htm"),
            read_file(kFixtures / "expected" / "f_promote.htm"));

  // The page list order, compared in lower case so that file_Page and NOTES match whatever case
  // the listing gives them. f_promote.htm comes first, then the ten inputs.
  const std::vector<std::string> page_list = {
      "f_promote.htm", "a b.htm",       "a_b.htm",         "b_table.htm",
      "caf__.htm",     "file_page.htm", "file_page_3.htm", "my_report_2024.htm",
      "notes.htm",     "x_y.htm",       "zeta.htm",
  };
  std::vector<std::string> listed;
  for (const ListedPage& page : listed_pages(session.run))
    listed.push_back(to_lower(page.source.filename().string()));
  EXPECT_EQ(listed, page_list);
  // Ten inputs plus f_promote.htm; with 11 pages the padding is "000", three digits as in
  // page_001.htm.
  EXPECT_EQ(session.run.page_count, 11);
  EXPECT_EQ(page_padding(session.run.page_count), "000");

  // Listed in the same order as page_list: each page's stem with "_01.htm", so "caf__" gives
  // "caf___01.htm".
  const std::vector<std::string> prepared = {
      "f_promote_01.htm", "a b_01.htm",       "a_b_01.htm",         "b_table_01.htm",
      "caf___01.htm",     "file_page_01.htm", "file_page_3_01.htm", "my_report_2024_01.htm",
      "notes_01.htm",     "x_y_01.htm",       "zeta_01.htm",
  };
  // Each page as the word extraction and the group pass read it.
  std::vector<std::string> pages = prepared_pages(session.run);
  // A stop on a size mismatch keeps the index loop below inside both vectors.
  ASSERT_EQ(pages.size(), prepared.size());
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    SCOPED_TRACE(prepared[i]);
    std::string expected = read_file(kFixtures / "expected" / "prepared" / prepared[i]);
    // An empty fixture would let a page with no kept line pass unnoticed.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pages[i], expected);
  }
}

TEST_F(InputsSession, ShowsEveryScreenOfThePathIn) {
  copy_fixture_inputs(folder());
  ASSERT_EQ(run_up_to_page_preparation(session), -1) << session.captured.err();
  // Everything printed up to the stop after page preparation.
  std::string out = without_carriage_returns(session.captured.out());

  // Each block must appear somewhere in the output; their order is not checked.
  for (const char* text : {
           "\nTHE PROGRAM INDEXES A GROUP OF TXT FILES ON EACH WORD AND CREATES A DOCUMENT BASE\n",
           "\nProgram name:www.example.org.exe\nTerms of use:\n",
           "\nInfo: www.example.net\n\n====================================\n"
           "Do you accept the terms of use?\n\n<1> yes, continue\n<2> no, end\n",
           "\nFONT CONSOLAS OR LUCIDA CONSOLE MUST BE SELECTED IN THE PROGRAM EXECUTION WINDOW.\n",
           "\nSelected settings work when the program is restarted.\n"
           "----------------------------\n\n<1> continue\n<2> end\n",
           "\nTHE PROGRAM MUST BE INSTALLED IN YOUR OWN DIRECTORY.\n",
           "\n---------------------------\n"
           "Checking the accessibility of some urgently needed programs:\n"
           "cmd.exe, find.exe, findstr.exe, sort.exe\ncmd\nfind\nfindstr\nsort\n",
           "\n----- dir htm_wrk -----\na b.htm\na_b.htm\nb_table.htm\ncaf__.htm\nfile_Page.htm\n"
           "file_page_3.htm\nmy_report_2024.htm\nNOTES.htm\nx_y.htm\nzeta.htm\n\n"
           "-----------------------\nnumber of files = 10\n\n<1> continue\n<2> end\n",
           "\n\n====== OVERVIEW/SELECT PARAMETERS ======\n\n",
       }) {
    EXPECT_NE(out.find(text), std::string::npos) << text;
  }

  // The rows of the parameter overview, headings included, numbered from 1 in this order.
  const std::vector<std::string> row_names = {"====== CODE PAGE ======",
                                              "Windows-1250",
                                              "Windows-1251",
                                              "Windows-1252",
                                              "Windows-1253",
                                              "Windows-1254",
                                              "Windows-1255",
                                              "Windows-1256",
                                              "Windows-1257",
                                              "Windows-1258",
                                              "Windows-54936",
                                              "Windows-65001",
                                              "====== FONT COLOR ======",
                                              "black",
                                              "blue",
                                              "brown",
                                              "chartreuse",
                                              "coral",
                                              "forestgreen",
                                              "green",
                                              "coralyellow",
                                              "red",
                                              "====== FONT SIZE ======",
                                              "60%",
                                              "80%",
                                              "100%",
                                              "120%",
                                              "140%",
                                              "160%",
                                              "180%",
                                              "200%",
                                              "====== FIND WORD MENU ======",
                                              "yes",
                                              "no"};
  // Guards the list itself, so that the check for a row 35 further down means what it says.
  ASSERT_EQ(row_names.size(), 34u);
  for (std::size_t row = 1; row <= row_names.size(); ++row) {
    std::string number = " " + std::to_string(row);
    // Each row starts a line with a blank and its number, padded with blanks to 14 characters,
    // then its name. Row 2 gives " 2" plus 12 blanks, "\n 2            Windows-1250", as the check
    // below spells out in full. Row 10 gets 11 blanks.
    std::string start = "\n" + number + std::string(14 - number.size(), ' ') + row_names[row - 1];
    EXPECT_NE(out.find(start), std::string::npos) << "row" << row;
  }
  EXPECT_NE(out.find("\n 2            Windows-1250  Central Europe languages: Albanian,"),
            std::string::npos);
  // No row beyond the 34 listed.
  EXPECT_EQ(out.find(" 35 "), std::string::npos);
  EXPECT_EQ(out.find("--->"), std::string::npos);
  // The last thing shown before the stop is the first progress line.
  EXPECT_TRUE(out.ends_with("\n\nprocessed 1%\n")) << out.substr(out.size() - 40);
}

// Names that must not let a text be lost or strayed: a leading blank, a
// second ".txt", the names of the program's own pages and of its patterns.
TEST_F(InputsSession, KeepsEveryTextWhoseNameClashesWithAnother) {
  // Map keys are the input names. Each text is unique, so a page's text names the input it came
  // from.
  const std::map<std::string, std::string> inputs = {
      {" lead.txt", "text of lead with blank"},
      {"lead.txt", "text of lead"},
      {"a.txt", "text of a"},
      {"a.txt.txt", "text of a.txt.txt"},
      {"f_promote.txt", "text of f_promote"},
      {"my_f_promote.txt", "text of my_f_promote"},
      {"page.txt", "text of page"},
      {"file_page.txt", "text of file_page"},
      {"i.txt", "text of i"},
      {"S-notes.txt", "text of S-notes"},
  };
  // Each input is written with a trailing newline into a txt_in created by the write.
  for (const auto& [name, text] : inputs)
    session.folder.write("txt_in/" + name, text + "\n");
  ASSERT_EQ(run_up_to_page_preparation(session), -1) << session.captured.err();

  // " lead.txt" keeps its blank. The second ".txt" becomes "_txt". f_promote.txt is prefixed with
  // "file_". page.txt becomes file_page_2.txt because file_page.txt is taken. "-" becomes "_".
  EXPECT_EQ(names_in(folder() / "txt_wrk"),
            (std::set<std::string>{" lead.txt", "lead.txt", "a.txt", "a_txt.txt",
                                   "file_f_promote.txt", "my_f_promote.txt", "file_page_2.txt",
                                   "file_page.txt", "i.txt", "S_notes.txt"}));
  // Ten inputs plus f_promote.htm, so no input was merged or dropped.
  EXPECT_EQ(session.run.page_count, 11);
  std::multiset<std::string> texts;
  for (const auto& [name, text] : inputs)
    texts.insert(text);
  EXPECT_EQ(page_texts(session.run), texts);
  // No prepared page can pass for a numbered page, an index or a search page.
  for (const std::string& name : names_in(folder())) {
    // Any entry starting "page_" must be as long as "page_001.htm", 12 characters, so a prepared
    // page cannot share that shape.
    if (name.starts_with("page_")) {
      EXPECT_EQ(name.size(), std::string("page_001.htm").size()) << name;
    }
    // Only the lower-case prefixes are checked, over the folder's top level alone.
    EXPECT_FALSE(name.starts_with("i_") || name.starts_with("s_")) << name;
  }
}

// Names no listing or command line can carry, and names equal but for
// letter case: each copy gets a safe name of its own and keeps its text.
TEST_F(InputsSession, GivesNamesTheCommandsCannotCarryAFreeSafeName) {
  // Names with a newline, a quote, a backslash, wildcards and redirection signs, plus Dup and dup
  // that differ only in case; all are legal file names where this test runs.
  const std::map<std::string, std::string> inputs = {
      {"good.txt", "text of good"},     {"line\nbreak.txt", "text of line break"},
      {"q\"uote.txt", "text of quote"}, {"back\\slash.txt", "text of back slash"},
      {"Dup.txt", "text of Dup"},       {"dup.txt", "text of dup"},
      {"a*b.txt", "text of a star b"},  {"a?b.txt", "text of a question b"},
      {"a_b.txt", "text of a_b"},       {"re<d>ir|ect.txt", "text of redirect"},
  };
  for (const auto& [name, text] : inputs)
    session.folder.write("txt_in/" + name, text + "\n");
  ASSERT_EQ(run_up_to_page_preparation(session), -1) << session.captured.err();
  // All ten inputs must be counted, the odd names included.
  EXPECT_NE(session.captured.out().find("number of files = 10\n"), std::string::npos);

  // Each character a command cannot carry becomes '_'. A name already taken gets "_2", then "_3":
  // a*b and a?b both fall on the taken a_b. dup falls on Dup when case is ignored.
  const std::map<std::string, std::string> copies = {
      {"a_b.txt", "a_b.txt"},        {"a_b_2.txt", "a*b.txt"},
      {"a_b_3.txt", "a?b.txt"},      {"back_slash.txt", "back\\slash.txt"},
      {"Dup.txt", "Dup.txt"},        {"dup_2.txt", "dup.txt"},
      {"good.txt", "good.txt"},      {"line_break.txt", "line\nbreak.txt"},
      {"q_uote.txt", "q\"uote.txt"}, {"re_d_ir_ect.txt", "re<d>ir|ect.txt"},
  };
  std::set<std::string> copy_names;
  for (const auto& [copy, input] : copies) {
    SCOPED_TRACE(copy);
    copy_names.insert(copy);
    // Each copy holds its own input's text, so no two inputs swapped or merged.
    EXPECT_EQ(read_file(folder() / "txt_wrk" / copy), inputs.at(input) + "\n");
  }
  EXPECT_EQ(names_in(folder() / "txt_wrk"), copy_names);
  EXPECT_EQ(session.run.page_count, 11);
  std::multiset<std::string> texts;
  for (const auto& [name, text] : inputs)
    texts.insert(text);
  EXPECT_EQ(page_texts(session.run), texts);
}

// This folder never gets the program's file, so the find check cannot find it.
TEST(ToolChecks, AFolderWithoutTheProgramFailsTheFindCheck) {
  FolderRun session("111");
  EXPECT_EQ(outcome([&] { check_tools(session.run); }), kExitCannotGoOn);
  std::string out = without_carriage_returns(session.captured.out());
  // The output ends after "cmd" and "find" with the error screen, so findstr and sort are never
  // reached.
  EXPECT_TRUE(
      out.ends_with("cmd\nfind\n---------------------\nChecking for find.exe!\n"
                    "The system path to the program is most likely to be configured.\n"
                    "<1> = continue and end\n"))
      << out;
}

// Given no keys at all and this folder name, every start-up screen is still shown and the call
// ends with -1.
TEST(StartUpScreens, FollowOneAnotherWithoutAKeyInTheDeveloperFolder) {
  FolderRun session("", "Vantor_Delovni_TXT_VANTOR_docbase");
  EXPECT_EQ(outcome([&] { show_start_up_screens(session.run); }), -1);
  std::string out = session.captured.out();
  for (const char* text : {"Do you accept the terms of use?", "FONT CONSOLAS",
                           "THE PROGRAM MUST BE INSTALLED IN YOUR OWN DIRECTORY."}) {
    EXPECT_NE(out.find(text), std::string::npos) << text;
  }
}

// The real program, answering through standard input.
TEST(ProgramRun, KeyTwoAtAStartUpScreenEndsAtOnceWritingNothingButTheKeyFile) {
  // The keys to send, a text the run must have shown last, and the text of the next screen, which
  // it must not have reached.
  struct Case {
    const char* keys;
    const char* last_shown;
    const char* not_shown;
  };
  // Each extra leading "1" passes one more screen before the "2" ends the run.
  const Case cases[] = {
      {"2", "Do you accept the terms of use?", "FONT CONSOLAS"},
      {"12", "FONT CONSOLAS", "THE PROGRAM MUST BE INSTALLED"},
      {"112", "THE PROGRAM MUST BE INSTALLED", "Checking the accessibility"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A fresh folder for each case, so a case sees nothing the one before left.
    TempFolder folder("docbase_inputs_key");
    install_program(folder.path());
    copy_fixture_inputs(folder.path());
    ProgramResult result = run_program(folder.path(), c.keys);
    // Ending by the user's choice still gives status 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find(c.last_shown), std::string::npos);
    EXPECT_EQ(result.out.find(c.not_shown), std::string::npos);
    // The output ends with the menu of the screen where the "2" was given.
    EXPECT_TRUE(result.out.ends_with("<2> end\n") || result.out.ends_with("<2> no, end\n"));
    // Nothing is created beyond key.select.txt: no work folder and no pages.
    EXPECT_EQ(names_in(folder.path()),
              (std::set<std::string>{DOCBASE_PROGRAM_NAME, "key.select.txt", "txt_in"}));
  }
}

TEST(ProgramRun, KeyTwoAtTheConfirmationEndsKeepingThePages) {
  TempFolder work("docbase_inputs_run");
  install_program(work.path());
  copy_fixture_inputs(work.path());
  // Three screens accepted, then "2" at the confirmation that follows the file list.
  ProgramResult result = run_program(work.path(), "1112");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("number of files = 10\n"), std::string::npos);
  // At the confirmation htm_wrk already holds every page, while htm_in has none and htm_ndx was
  // never created.
  EXPECT_EQ(names_in(work.path() / "htm_wrk"), names_in(kFixtures / "expected" / "htm_wrk"));
  EXPECT_TRUE(names_in(work.path() / "htm_in").empty());
  EXPECT_FALSE(fs::exists(work.path() / "htm_ndx"));
}

// Each case gives txt_in no name ending in lower-case ".txt": missing, empty, or only A.TXT.
TEST(ProgramRun, EndsWhenTxtInHoldsNoLowerCaseTxtName) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
  };
  const std::vector<Case> cases = {
      {"missing txt_in", {}},
      {"empty txt_in", {"txt_in/"}},
      {"only A.TXT", {"txt_in/A.TXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("docbase_inputs_empty");
    install_program(folder.path());
    for (const std::string& file : c.files) {
      if (file.ends_with("/")) {
        fs::create_directories(folder.path() / file);
      } else {
        folder.write(file, "text\n");
      }
    }
    // Passes the three start-up screens so the run reaches the input check.
    ProgramResult result = run_program(folder.path(), "111");
    // Unlike an end chosen by the user, this end gives a nonzero status.
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.out.find("\n----------------------------\nSubfolder txt_in is empty\n\n"
                              "<1> = continue and end\n"),
              std::string::npos)
        << result.out;
    // The run ends before any copy is made.
    EXPECT_FALSE(fs::exists(folder.path() / "txt_wrk"));
  }
}

}  // namespace
}  // namespace docbase
