#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace docbase {

// What the program does when a file operation fails, decided here once for
// every reader, writer and command:
// - a file that cannot be opened for reading reads as empty;
// - a file that cannot be opened for writing swallows what is written to it;
// - a write or a close that fails after the file was opened throws
//   WriteError, which ends the run with the write-failure status and a
//   message naming the file (main's only other way out is the end of a run);
// - a writer the program drops without closing it (an exception is on its
//   way, the run is ending) closes its file without a word; every writer the
//   program fills is closed before it goes, so that no failure goes unseen.

// A write that failed after its file was opened: the run cannot go on.
class WriteError : public std::runtime_error {
 public:
  WriteError(std::string file, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// A descriptor, or -1 (errno set) when the file cannot be opened; never for
// an empty path, which stands for a name that would leave the working folder.
int open_for_reading(const std::filesystem::path& path);
// Created, emptied (or, with append, kept) for writing.
int open_for_writing(const std::filesystem::path& path, bool append);

// Every byte of data onto fd, or WriteError naming the file.
void write_fully(int fd, std::string_view data, const std::string& name);
// Closes a written file; a failure there means its last writes were lost.
void close_written(int fd, const std::string& name);

// Whether path is a folder, or a symbolic link that leads to one.
bool is_folder(const std::filesystem::path& path);
// Whether path is a folder itself, not a link to one.
bool is_real_folder(const std::filesystem::path& path);

// What a path leads to, its links followed.
enum class FileKind { kMissing, kRegular, kFolder, kOther };
FileKind kind_of(const std::filesystem::path& path);

// Why the file cannot be opened for reading (the system's reason), or nothing
// when it can; never waits, as the opening of a pipe would.
std::optional<std::string> unreadable_reason(const std::filesystem::path& path);

// Removes a file, a link (never what it leads to) or a folder with all it
// holds, as far as it can; what cannot be removed stays, without a word.
void remove_entry(const std::filesystem::path& path);

}  // namespace docbase
