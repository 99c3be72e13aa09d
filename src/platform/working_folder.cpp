/*
 * Carries out the working folder's file operations below a root kept absolute. Names pass through
 * resolve_name with write or read access, through a letter-case lookup (place), or unchecked
 * (own_path) before any system call. Removals look at entries with lstat, so links are removed as
 * links and never followed. Copies go through a 64 KiB buffer, and link and move fall back to a
 * copy where the file system refuses. An entry already gone is not a failure; other failures go to
 * file_failure with the system's errno.
 */
#include "platform/working_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "platform/file_io.h"
#include "platform/names.h"
#include "platform/system_calls.h"
#include "platform/wildcards.h"

namespace docbase {
namespace {

// The root as messages show it: absolute, without a trailing separator.
std::filesystem::path shown_root(const std::filesystem::path& root) {
  // When absolute fails, the root is normalised as given; a root of "/data/" normalises to
  // "/data/" and loses its trailing separator below, while "/" stays "/".
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(root, error);
  std::string text = (error ? root : absolute).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}

// there is false whenever lstat fails, for any reason.
struct Stat {
  bool there = false;
  bool folder = false;
};

Stat stat_entry(const std::filesystem::path& path) {
  struct stat info {};
  // lstat reports a link itself, never a folder, so remove_tree unlinks a link to a folder instead
  // of descending into it.
  if (::lstat(path.c_str(), &info) != 0) return {};
  return {true, S_ISDIR(info.st_mode)};
}

// ENOENT is passed over: an entry that is gone already counts as removed.
void unlink_file(const std::filesystem::path& path) {
  if (sys::unlink(path.c_str()) != 0 && errno != ENOENT)
    file_failure("remove", path.native(), errno);
}

// The contents go first, depth first, because rmdir takes only an empty folder.
void remove_tree(const std::filesystem::path& path) {
  Stat entry = stat_entry(path);
  if (!entry.there) return;
  if (!entry.folder) {
    unlink_file(path);
    return;
  }
  for (const FolderEntry& inner : list_folder(path))
    remove_tree(path / inner.name);
  if (sys::rmdir(path.c_str()) != 0 && errno != ENOENT)
    file_failure("remove", path.native(), errno);
}

// Every byte of from onto to. Texts and pages are small: a read and a write
// cost a fraction of what a copy inside the kernel costs to set up.
void copy_bytes(int in, int out, const std::filesystem::path& from,
                const std::filesystem::path& to) {
  constexpr std::size_t kBuffer = std::size_t{64} << 10;
  std::unique_ptr<char[]> buffer(new char[kBuffer]);
  for (;;) {
    std::size_t got = read_some(in, buffer.get(), kBuffer, from.native());
    // A read of 0 bytes is the end of the file.
    if (got == 0) return;
    write_fully(out, std::string_view(buffer.get(), got), to.native());
  }
}

}  // namespace

WorkingFolder::WorkingFolder(const std::filesystem::path& root) : root_(shown_root(root)) {}

std::filesystem::path WorkingFolder::path(std::string_view name) const {
  auto found = resolve_name(root_, name, Access::kWrite);
  if (!found) file_failure("write", name, "the name leads outside the working folder");
  return *found;
}

std::filesystem::path WorkingFolder::input_path(std::string_view name) const {
  auto found = resolve_name(root_, name, Access::kRead);
  if (!found) file_failure("read", name, "the name leads outside the working folder");
  return *found;
}

std::filesystem::path WorkingFolder::own_path(std::string_view name) const {
  return root_ / std::string(name);
}

std::filesystem::path WorkingFolder::place(std::string_view name) const {
  return root_ / find_folder_entry(root_, name).value_or(std::string(name));
}

bool WorkingFolder::has_folder(std::string_view name) const {
  return is_real_folder(input_path(name));
}

// Both sides are made canonical, so links are followed on each. The relative path is empty when
// none can be formed, and starts with ".." when the target lies outside. For root /w, a target of
// /w/a/b gives "a/b", /w gives "." and so "", and /x gives "../x" and so nothing.
std::optional<std::filesystem::path> WorkingFolder::place_inside(std::string_view name) const {
  std::error_code error;
  std::filesystem::path target = std::filesystem::canonical(input_path(name), error);
  if (error) return std::nullopt;
  std::filesystem::path root = std::filesystem::canonical(root_, error);
  if (error) return std::nullopt;
  std::filesystem::path relative = target.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative == "." ? std::filesystem::path() : relative;
}

std::vector<FolderEntry> WorkingFolder::list(std::string_view folder,
                                             std::string_view pattern) const {
  std::vector<FolderEntry> found;
  // An empty folder name lists the root itself.
  for (FolderEntry& entry : list_folder(folder.empty() ? root_ : input_path(folder))) {
    if (matches_wildcard(pattern, entry.name)) found.push_back(std::move(entry));
  }
  return found;
}

WorkingFolder::MakeOutcome WorkingFolder::make_folder(std::string_view name) {
  std::filesystem::path made = path(name);
  if (sys::mkdir(made.c_str(), 0755) == 0) return {Made::kMade, 0};
  // EEXIST gives kThere whatever kind of entry holds the name.
  if (errno == EEXIST) return {Made::kThere, 0};
  return {Made::kFailed, errno};
}

WorkingFolder::Removed WorkingFolder::remove_folder(std::string_view name) {
  std::filesystem::path folder = path(name);
  // Looking first tells a missing name from a file, which rmdir alone would not.
  Stat entry = stat_entry(folder);
  if (!entry.there) return Removed::kMissing;
  if (!entry.folder) return Removed::kNotAFolder;
  if (sys::rmdir(folder.c_str()) == 0) return Removed::kRemoved;
  // A folder that is not empty is reported as ENOTEMPTY or EEXIST, depending on the system.
  if (errno == ENOTEMPTY || errno == EEXIST) return Removed::kNotEmpty;
  if (errno == EBUSY) return Removed::kInUse;
  // The folder went away between the look and the rmdir.
  if (errno == ENOENT) return Removed::kMissing;
  file_failure("remove", folder.native(), errno);
}

WorkingFolder::Removal WorkingFolder::remove_files(std::string_view folder,
                                                   std::string_view pattern) {
  std::filesystem::path holder = folder.empty() ? root_ : path(folder);
  Removal removal;
  for (const FolderEntry& entry : list_folder(holder)) {
    if (!matches_wildcard(pattern, entry.name)) continue;
    ++removal.matched;
    // A matching folder counts in matched but is never removed.
    if (entry.is_folder) continue;
    unlink_file(holder / entry.name);
    ++removal.removed;
  }
  return removal;
}

namespace {

// The folders themselves stay. For a holding x.txt and b/y, matched is 3 (x.txt, b, y) and removed
// is 2.
void remove_files_in(const std::filesystem::path& folder, WorkingFolder::Removal& removal) {
  for (const FolderEntry& entry : list_folder(folder)) {
    ++removal.matched;
    // A link goes as a link, whatever it leads to.
    if (entry.is_folder && !entry.is_link) {
      remove_files_in(folder / entry.name, removal);
      continue;
    }
    unlink_file(folder / entry.name);
    ++removal.removed;
  }
}

}  // namespace

WorkingFolder::Removal WorkingFolder::remove_files_below(std::string_view folder) {
  Removal removal;
  std::filesystem::path top = path(folder);
  // A link or a file at the top gives zero counts.
  if (is_real_folder(top)) remove_files_in(top, removal);
  return removal;
}

void WorkingFolder::remove_entry(std::string_view name) {
  remove_tree(place(name));
}

void WorkingFolder::remove_file(const std::filesystem::path& file) {
  unlink_file(file);
}

void WorkingFolder::discard_file(const std::filesystem::path& file) noexcept {
  sys::unlink(file.c_str());
}

void WorkingFolder::copy_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The source opens first; on a failure later, each open descriptor is closed without its outcome
  // before the failure goes on.
  int in = try_open_for_reading(from);
  if (in < 0) file_failure("read", from.native(), errno);
  int out = -1;
  try {
    out = open_for_writing(to);
    copy_bytes(in, out, from, to);
  } catch (...) {
    close_read(in);
    if (out >= 0) close_read(out);
    throw;
  }
  close_read(in);
  // Only the copy's own close is checked, as a failure there can still lose its bytes.
  close_written(out, to.native());
}

void WorkingFolder::link_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (sys::link(from.c_str(), to.c_str()) == 0) return;
  // A name that is taken is removed, and the link is tried once more.
  if (errno == EEXIST) {
    unlink_file(to);
    if (sys::link(from.c_str(), to.c_str()) == 0) return;
  }
  // File systems without hard links, or with no more of them for this file.
  if (errno == EXDEV || errno == EPERM || errno == EMLINK || errno == EOPNOTSUPP) {
    copy_file(from, to);
    return;
  }
  file_failure("link", to.native(), errno);
}

void WorkingFolder::move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  // On one file system, rename replaces a file at to in one step.
  if (sys::rename(from.c_str(), to.c_str()) == 0) return;
  if (errno != EXDEV) file_failure("move", from.native() + " to " + to.native(), errno);
  // The copy is complete before the source is removed.
  copy_file(from, to);
  unlink_file(from);
}

}  // namespace docbase
