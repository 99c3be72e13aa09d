/*
 * Writes the Echo lines that are not defined inline: the copy count on standard output, and the
 * two messages that embed a name or pattern on the error stream.
 */
#include "platform/echo.h"

#include <string>

namespace docbase {

void Echo::files_copied(long long count) {
  console_.print_line("        " + std::to_string(count) + " file(s) copied.");
}

void Echo::already_there(std::string_view name) {
  std::string line = "A subdirectory or file ";
  line.append(name).append(" already exists.");
  console_.error(line);
}

void Echo::could_not_find(const std::filesystem::path& pattern) {
  console_.error("Could Not Find " + pattern.string());
}

}  // namespace docbase
