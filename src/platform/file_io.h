#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace docbase {

// What the program does when a file operation fails, decided here once for
// every reader, writer and folder operation:
// - a file that is not there reads as empty (the steps rely on it);
// - every other failure to open, read, create, write or close a file ends
//   the run: file_failure throws RunEnd with the file-failure status and a
//   message naming the file and the system's reason;
// - a writer must be closed, and its close is checked: a writer dropped open
//   while no exception is on its way is a fault of the program, which stops
//   there rather than lose the file's last bytes unseen.

// Throws RunEnd: "cannot <doing> <path>: <the system's reason for error>".
[[noreturn]] void file_failure(std::string_view doing, std::string_view path, int error);
[[noreturn]] void file_failure(std::string_view doing, std::string_view path,
                               std::string_view reason);

// A descriptor of path opened for reading, or -1 when there is no such file;
// any other failure ends the run. Never waits, as the opening of a pipe would.
int open_for_reading(const std::filesystem::path& path);
// The same, but -1 with errno set on any failure: for a caller that has a
// way round it (the sort, short of file handles).
int try_open_for_reading(const std::filesystem::path& path);
// Created or emptied for writing; a failure ends the run. A file of the
// working folder that the run may not write (left by another user) is the
// program's own: it is removed and made anew.
int open_for_writing(const std::filesystem::path& path);
// The same, but -1 with errno set on a failure.
int try_open_for_writing(const std::filesystem::path& path);

// Up to size bytes from fd; 0 at its end; a failure ends the run naming path.
std::size_t read_some(int fd, char* data, std::size_t size, std::string_view path);
// The same from offset on, the descriptor's own offset left as it was.
std::size_t read_some_at(int fd, char* data, std::size_t size, std::uint64_t offset,
                         std::string_view path);
// Every byte of data onto fd, or the run ends naming the file.
void write_fully(int fd, std::string_view data, std::string_view path);
// Cuts a written file back to size, the next write going there.
void truncate_written(int fd, std::uint64_t size, std::string_view path);
// Closes a written file; a failure there means its last writes were lost.
void close_written(int fd, std::string_view path);
// Closes a file that was only read.
void close_read(int fd);

// The size of the file at path, its links followed; nothing when there is none.
std::optional<std::uint64_t> size_of_file(const std::filesystem::path& path);
// Whether anything stands at path, a link that leads nowhere included.
bool entry_exists(const std::filesystem::path& path);
// Whether path is a folder, or a symbolic link that leads to one.
bool is_folder(const std::filesystem::path& path);
// Whether path is a folder itself, not a link to one.
bool is_real_folder(const std::filesystem::path& path);

// What a path leads to, its links followed.
enum class FileKind { kMissing, kRegular, kFolder, kOther };
FileKind kind_of(const std::filesystem::path& path);

// Why a file cannot be read by this process (the system's reason), or
// nothing when it can; opens nothing, so a pipe never holds it.
std::optional<std::string> unreadable_reason(const std::filesystem::path& path);

}  // namespace docbase
