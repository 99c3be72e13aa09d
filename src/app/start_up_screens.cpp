/*
 * Shows the three screens a user passes before any work starts: the title with the terms of use,
 * the console font notice and the install notice. Each screen prints its text to run.console and
 * closes with a two-choice prompt offering to continue or end. show_start_up_screens calls them in
 * that fixed order, so the user confirms them one after another.
 */
#include "app/start_up_screens.h"

#include <string>

#include "core/addresses.h"
#include "core/prompts.h"

namespace docbase {
namespace {

// Reads run.program_name, so the name must already be set when this screen is shown.
void show_title_and_terms(RunState& run) {
  Console& console = run.console;
  console.print_line(std::string(36, '='));
  console.print_line();
  console.print_line(
      "THE PROGRAM INDEXES A GROUP OF TXT FILES ON EACH WORD AND CREATES A DOCUMENT BASE");
  console.print_line();
  console.print_line("Program name:" + run.program_name);
  console.print_line("Terms of use:");
  console.print_line("");
  console.print_line("");
  console.print_line();
  console.print_line("");
  console.print_line("");
  console.print_line("");
  console.print_line("");
  console.print_line();
  console.print_line("Info: " + std::string(kMakerSite));
  console.print_line();
  console.print_line(std::string(36, '='));
  console.print_line("Do you accept the terms of use?");
  console.print_line();
  choice_prompt(run, "<1> yes, continue", "<2> no, end");
}

// Tells the user which console fonts and window settings the later printing assumes; the screen
// itself notes that the settings take effect only after a restart.
void show_font_notice(RunState& run) {
  Console& console = run.console;
  console.print_line();
  console.print_line(std::string(28, '-'));
  console.print_line(
      "FONT CONSOLAS OR LUCIDA CONSOLE MUST BE SELECTED IN THE PROGRAM EXECUTION WINDOW.");
  console.print_line("Setting procedure (necessary for correct printing):");
  console.print_line(
      "- move the mouse to the center of the upper bold edge of the execution window;");
  console.print_line("- right mouse click;");
  console.print_line("- select Properties from the drop-down menu;");
  console.print_line("- select the Font tab;");
  console.print_line("- this tab includes the Consolas or Lucida Console font.");
  console.print_line();
  console.print_line("In the Layout tab, select the size of the execution window.");
  console.print_line("Selected settings work when the program is restarted.");
  console.print_line(std::string(28, '-'));
  console.print_line();
  choice_prompt(run, "<1> continue", "<2> end");
}

// Says where input is expected: UTF-8 TXT files with ASCII names in the TXT_IN subfolder. It also
// warns that the program creates and deletes files in its own folder.
void show_install_notice(RunState& run) {
  Console& console = run.console;
  console.print_line();
  console.print_line(std::string(28, '-'));
  console.print_line("THE PROGRAM MUST BE INSTALLED IN YOUR OWN DIRECTORY.");
  console.print_line(
      "During execution, the program creates and also deletes most *.txt and other files.");
  console.print_line();
  console.print_line(
      "The TXT files you want to index must be written in UTF-8 format and copied to the TXT_IN "
      "subfolder.");
  console.print_line(
      "The TXT file names must not contain spaces or special characters (ASCII only).");
  console.print_line(std::string(28, '-'));
  console.print_line();
  choice_prompt(run, "<1> continue", "<2> end");
}

}  // namespace

void show_start_up_screens(RunState& run) {
  show_title_and_terms(run);
  show_font_notice(run);
  show_install_notice(run);
}

}  // namespace docbase
