#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_context.h"

namespace docbase {

// A file a copy or move command takes, and its name as the command prints it.
struct Source {
  std::filesystem::path path;
  std::string shown;
};

// The files a copy or move command takes; a pattern's files are named on the
// output as they are taken.
struct SourceSet {
  std::vector<Source> files;
  bool listed = false;
};

// The files a source operand names (a file, a folder's files, or a pattern's
// files), or nothing after the original platform's message.
std::optional<SourceSet> find_sources(const CommandContext& context, std::string_view source);

// A name without the separators that end it ("htm_out\" gives "htm_out").
std::string_view without_trailing_separators(std::string_view name);

}  // namespace docbase
