#pragma once
#include <string_view>

#include "core/run_state.h"
#include "platform/run_end.h"
#include "platform/working_folder.h"
#include "support/captured_console.h"
#include "support/temp_folder.h"

namespace docbase {

// A run state on a fresh temporary working folder, its console captured.
struct FolderRun {
  explicit FolderRun(std::string_view keys = {}, std::string_view folder_stem = "docbase")
      : folder(folder_stem),
        captured(keys),
        working(folder.path()),
        run(captured.console(), working) {}
  TempFolder folder;
  CapturedConsole captured;
  WorkingFolder working;
  RunState run;
};

// The status a step ended the run with, or -1 when it returned.
template <typename Step>
int outcome(Step step) {
  try {
    step();
  } catch (const RunEnd& end) {
    return end.status;
  }
  return -1;
}

}  // namespace docbase
