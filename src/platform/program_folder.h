#pragma once
#include <filesystem>
#include <string_view>

namespace docbase {

// The folder the running program was started in: the folder of the file that
// argv0 names when that file is the running program (a copy's own file, a hard
// link to it or a symbolic link to it), else the folder of the program's real
// file. Empty when the system does not tell where the running program is.
std::filesystem::path program_folder(std::string_view argv0);

// Whether both paths name one folder, links followed.
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace docbase
