#include "core/prompts.h"

#include <algorithm>
#include <string>

#include "platform/bytes.h"
#include "platform/record_file.h"
#include "platform/run_end.h"

namespace docbase {

void choice_prompt(RunState& run, std::string_view first_line, std::string_view second_line) {
  run.console.print_line(first_line);
  run.console.print_line(second_line);
  for (;;) {
    KeyPoll poll = run.console.poll_key();
    if (is_developer_folder(run)) return;
    if (poll.kind == KeyPoll::Kind::kEnd) {
      const std::string& problem = run.console.input_problem();
      throw RunEnd(kExitInputEnded, problem.empty() ? "The input ended before a choice was made."
                                                    : "The input cannot be read (" + problem +
                                                          "), so no choice can be made.");
    }
    if (poll.kind == KeyPoll::Kind::kKey) {
      if (poll.key == '1') return;
      if (poll.key == '2') throw RunEnd{kExitCompleted};
    }
    run.console.pause_between_polls();
  }
}

void closing_prompt(RunState& run, int status) {
  run.console.print_line("<1> = continue and end");
  for (;;) {
    KeyPoll poll = run.console.poll_key();
    if (poll.kind == KeyPoll::Kind::kEnd) throw RunEnd{status};
    if (poll.kind == KeyPoll::Kind::kKey && poll.key == '1') throw RunEnd{status};
    run.console.pause_between_polls();
  }
}

void any_key_prompt(RunState& run, std::string_view line) {
  run.console.print_line(line);
  for (;;) {
    KeyPoll poll = run.console.poll_key();
    if (poll.kind != KeyPoll::Kind::kNone) return;
    run.console.pause_between_polls();
  }
}

void any_key_prompt_and_end(RunState& run, int status) {
  any_key_prompt(run, "<...> any key to continue and end");
  throw RunEnd{status};
}

bool is_developer_folder(RunState& run) {
  // The answer was always read back from key.select.txt, which users have
  // seen in the folder after a run ended at a screen: it is still written,
  // once a run.
  std::string path = run.root().native();
  if (!run.key_file_written) {
    LineWriter key_file(run.file("key.select.txt"));
    key_file.write_line(path);
    key_file.close();
    run.key_file_written = true;
  }
  // Line by line, as the file was read: a line break in the path parts it.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = std::min(path.find_first_of("\r\n", start), path.size());
    std::string lowered = to_lower(std::string_view(path).substr(start, end - start));
    if (contains(lowered, "vantor_delovni") && contains(lowered, "txt_vantor_")) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace docbase
