/*
 * Defines the RunState members that hand commands to the interpreter or resolve names against the
 * working-folder root.
 */
#include "core/run_state.h"

#include "platform/names.h"

namespace docbase {

int RunState::shell(std::string_view command_line) {
  // Flushed first so that what has already been printed comes before anything the command prints.
  console.flush();
  return interpreter.run(command_line);
}

std::filesystem::path RunState::file(std::string_view name) const {
  // A name that cannot be resolved gives an empty path.
  return resolve_name(root(), name, Access::kWrite).value_or(std::filesystem::path());
}

std::filesystem::path RunState::input_file(std::string_view name) const {
  return resolve_name(root(), name, Access::kRead).value_or(std::filesystem::path());
}

std::filesystem::path RunState::own_file(std::string_view name) const {
  // No lookup: the name is appended to the root as given.
  return root() / std::string(name);
}

}  // namespace docbase
