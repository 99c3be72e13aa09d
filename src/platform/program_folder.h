#pragma once
#include <filesystem>
#include <string_view>

namespace docbase {

// The folder the running program was started in: the folder of the path the
// system started it by (a copy's own file, a hard link to it or a symbolic
// link to it). Empty when the system does not tell.
std::filesystem::path program_folder();

// The same from what a system may tell: the path the program was started by
// (empty when not told), and the path of the running program's own file,
// when the system gives one (/proc/self/exe). For tests.
std::filesystem::path program_folder(std::string_view started_as,
                                     const std::filesystem::path& running_file);

// The folder the program runs in; one that cannot be read ends the run.
std::filesystem::path current_folder();

// Whether both paths name one folder, links followed.
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace docbase
