#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"

namespace docbase {

// The program's folder and everything it does to the files in it: list,
// make, empty, remove, copy, link, move, rename, probe. Names are byte
// strings as the steps write them: "\" or "/" between folders, ASCII letter
// case ignored (a name's own spelling first, else its first case variant in
// listing order), any other byte kept, a line break or a backslash in a name
// included. No name leads outside the folder; txt_in alone may, for reading.
//
// An operation gives what came of it where a step has a use for that (a
// folder that was there already, a name that is taken); every other failure
// ends the run with a message naming the file and the system's reason
// (file_io.h). An entry that is not there is an outcome, not a failure.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& root);
  // Absolute, without a trailing separator, as messages name it.
  const std::filesystem::path& root() const { return root_; }

  // The path of a name that is written, made or removed; a name that would
  // lead outside the folder ends the run.
  std::filesystem::path path(std::string_view name) const;
  // The path of a name that is only read: txt_in may lead to a folder of the user's.
  std::filesystem::path input_path(std::string_view name) const;
  // The path of a name the program made up itself in lower case, which no
  // other spelling can shadow: no lookup, for work files made by the thousand.
  std::filesystem::path own_path(std::string_view name) const;

  // The path of the entry of the working folder that has name in any letter
  // case, or of name when none has: the entry itself, a link not followed.
  std::filesystem::path place(std::string_view name) const;
  // Whether the name is a folder itself, not a file or a link.
  bool has_folder(std::string_view name) const;
  // Where name leads, its links followed, when that lies in the working
  // folder: its path from there ("" for the folder itself); nothing when it
  // leads outside or nowhere.
  std::optional<std::filesystem::path> place_inside(std::string_view name) const;

  // The entries of a folder whose names match pattern, in listing order;
  // none when the folder is not there.
  std::vector<FolderEntry> list(std::string_view folder, std::string_view pattern = "*") const;

  enum class Made { kMade, kThere, kFailed };
  struct MakeOutcome {
    Made made = Made::kMade;
    int error = 0;  // with kFailed
  };
  MakeOutcome make_folder(std::string_view name);

  enum class Removed { kRemoved, kMissing, kNotAFolder, kNotEmpty, kInUse };
  // Removes an empty folder; one that is in use (a mount point) stays.
  Removed remove_folder(std::string_view name);

  // What a removal of matching files came upon.
  struct Removal {
    std::size_t matched = 0;  // entries whose names match, folders included
    std::size_t removed = 0;  // files (and links) removed; folders stay
  };
  // Removes the files of folder whose names match pattern; a folder that is
  // not there matches nothing.
  Removal remove_files(std::string_view folder, std::string_view pattern);
  // Removes the files and links at every depth below folder, following no
  // link; matched counts every entry below it.
  Removal remove_files_below(std::string_view folder);
  // Removes an entry of the working folder itself: a file, a link (never what
  // it leads to) or a folder with all it holds; nothing when it is not there.
  void remove_entry(std::string_view name);
  // Removes one file; nothing when it is not there.
  void remove_file(const std::filesystem::path& file);
  // The same where the run is ending already and a failure can change nothing.
  static void discard_file(const std::filesystem::path& file) noexcept;

  // A copy of the file from at to, replacing a file there.
  void copy_file(const std::filesystem::path& from, const std::filesystem::path& to);
  // The file at from under a second name at to, for a file that is never
  // written again; a copy where the file system has no links.
  void link_file(const std::filesystem::path& from, const std::filesystem::path& to);
  // The file at from moved to to, replacing a file there; copied and removed
  // when to lies on another file system.
  void move_file(const std::filesystem::path& from, const std::filesystem::path& to);

  // What came of a rename: renamed, the new name taken (by another entry
  // whose name equals it but for letter case), or no such entry.
  enum class Renamed { kRenamed, kTaken, kMissing };

 private:
  std::filesystem::path root_;
};

}  // namespace docbase
