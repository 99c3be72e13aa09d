/*
 * Carries out the dir command: each operand becomes a folder and a wildcard pattern, and that
 * target is listed either in full or bare. The full listing shows dates, sizes, per-folder
 * summaries and free space; the bare listing shows names only. listing_target turns an operand
 * into a ListingTarget, and matching filters a folder's sorted entries by the pattern. FullListing
 * lists one folder or, with /s, every folder below it without entering linked folders, and its
 * totals_ accumulate across those folders for the final summary. Bare listing with /s prints full
 * paths and counts what it printed, so run_dir can tell an empty result. An operand that matches
 * nothing is reported as File Not Found in each of the four modes.
 */
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/bytes.h"
#include "platform/commands.h"
#include "platform/file_io.h"
#include "platform/folder_entries.h"
#include "platform/wildcards.h"

namespace docbase {
namespace {

// The folder to list and the pattern its entry names must match; a non-folder operand becomes its
// parent folder with its own file name as the pattern.
struct ListingTarget {
  std::filesystem::path folder;
  std::string pattern;
};

// What a dir operand names: a folder (all its entries), a pattern in a
// folder, or one name.
std::optional<ListingTarget> listing_target(const CommandContext& context,
                                            std::string_view operand) {
  // Without wildcards the operand resolves as a whole. A folder is listed entirely with "*";
  // anything else, existing or not, becomes its parent plus its file name, e.g. "docs/a.txt" gives
  // folder docs and pattern "a.txt".
  if (!has_wildcards(operand)) {
    auto whole = context.resolve(operand, Access::kRead);
    if (!whole) return std::nullopt;
    if (is_folder(*whole)) return ListingTarget{*whole, "*"};
    return ListingTarget{whole->parent_path(), whole->filename().string()};
  }
  // Only the folder part is resolved, for read access; the name part is kept unresolved as the
  // pattern.
  PatternParts parts = split_pattern(operand);
  auto folder = context.resolve(parts.folder, Access::kRead);
  if (!folder) return std::nullopt;
  return ListingTarget{*folder, parts.name};
}

// Keeps the entries of folder whose names match pattern, in list_folder's order; a folder that is
// not there lists as empty, so the result is empty too.
std::vector<FolderEntry> matching(const std::filesystem::path& folder, std::string_view pattern) {
  std::vector<FolderEntry> found;
  for (FolderEntry& entry : list_folder(folder)) {
    if (matches_wildcard(pattern, entry.name)) found.push_back(std::move(entry));
  }
  return found;
}

// "." and ".." belong to a full listing of every name, or of the names without a dot.
bool lists_dot_entries(std::string_view pattern) {
  // True for patterns made only of stars and dots that hold at least one star: "*", "*.*" and "*."
  // qualify, "." and "a*" do not.
  return pattern.find('*') != std::string_view::npos &&
         pattern.find_first_not_of("*.") == std::string_view::npos;
}

// Groups decimal digits in threes from the right: for 1234567 a comma goes before index 1 and
// index 4, giving "1,234,567"; 999 stays "999".
std::string with_thousands(unsigned long long value) {
  std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

// Formats a time as local MM/DD/YYYY, two spaces, then hh:mm with AM or PM on a 12-hour clock.
std::string date_and_time(std::time_t moment) {
  std::tm parts{};
  ::localtime_r(&moment, &parts);
  // Hour 0 becomes 12 (AM) and 13 becomes 1 (PM); the AM/PM choice uses the 24-hour value.
  int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d %s", parts.tm_mon + 1, parts.tm_mday,
                parts.tm_year + 1900, hour, parts.tm_min, parts.tm_hour < 12 ? "AM" : "PM");
  return text;
}

// Counts of file rows, their summed bytes and folder rows ("." and ".." included), either for one
// folder or, in totals_, for the whole listing.
struct Totals {
  long long files = 0;
  unsigned long long bytes = 0;
  long long folders = 0;
};

// Produces the detailed listing; one instance serves one operand, since totals_ only grows.
class FullListing {
 public:
  FullListing(CommandContext& context, bool recursive) : context_(context), recursive_(recursive) {}

  // Without /s a single folder is shown, and an empty match stops before the free-space line. With
  // /s every folder below is walked first, and the grand summary follows only if something was
  // listed.
  void list(const ListingTarget& target) {
    write_header();
    if (!recursive_) {
      write_folder_title(target.folder);
      if (!write_entries(target.folder, target.pattern, matching(target.folder, target.pattern))) {
        context_.error("File Not Found");
        return;
      }
      write_free_space(target.folder);
      return;
    }
    list_below(target.folder, target.pattern);
    // Dot rows count as folders, so a "*" search under /s never reports File Not Found.
    if (totals_.files + totals_.folders == 0) {
      context_.error("File Not Found");
      return;
    }
    context_.out.write_line();
    context_.out.write_line("     Total Files Listed:");
    write_file_summary(totals_);
    // Free space is measured on the starting folder only.
    write_free_space(target.folder);
  }

 private:
  void write_header() {
    context_.out.write_line(" Volume in drive C has no label.");
    context_.out.write_line(" Volume Serial Number is 0000-0000");
  }

  void write_folder_title(const std::filesystem::path& folder) {
    context_.out.write_line();
    context_.out.write_line(" Directory of " + folder.string());
    context_.out.write_line();
  }

  // Depth first: a folder's own matches are written before any subfolder is entered, and every
  // subfolder is entered whether or not its name matched. Linked folders are not entered, so a
  // link that leads back up cannot recurse forever.
  void list_below(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<FolderEntry> entries = list_folder(folder);
    std::vector<FolderEntry> found;
    for (const FolderEntry& entry : entries) {
      if (matches_wildcard(pattern, entry.name)) found.push_back(entry);
    }
    // A folder with no matches gets no title, unless the pattern lists dot entries, in which case
    // "." and ".." alone make its rows.
    if (!found.empty() || lists_dot_entries(pattern)) {
      write_folder_title(folder);
      write_entries(folder, pattern, found);
    }
    for (const FolderEntry& entry : entries) {
      if (entry.is_folder && !entry.is_link) list_below(folder / entry.name, pattern);
    }
  }

  // False when nothing matched.
  bool write_entries(const std::filesystem::path& folder, std::string_view pattern,
                     const std::vector<FolderEntry>& found) {
    // Counts for this folder alone; they are folded into totals_ only when some row was written,
    // so an empty folder adds nothing.
    Totals here;
    if (lists_dot_entries(pattern)) {
      // The "." row stats the folder itself and the ".." row its parent, so each shows that
      // folder's own date.
      write_entry(folder, ".", here);
      write_entry(folder / "..", "..", here);
    }
    for (const FolderEntry& entry : found)
      write_entry(folder / entry.name, entry.name, here);
    // No row written means no summary line; the caller decides whether that is an error.
    if (here.files + here.folders == 0) return false;
    write_file_summary(here);
    totals_.files += here.files;
    totals_.bytes += here.bytes;
    totals_.folders += here.folders;
    return true;
  }

  void write_entry(const std::filesystem::path& path, std::string_view name, Totals& here) {
    struct stat info {};
    // stat follows links, so a link shows its target's kind and size. A link whose target is gone
    // falls back to lstat on the link itself; if both fail, the entry is skipped and not counted.
    if (::stat(path.c_str(), &info) != 0 && ::lstat(path.c_str(), &info) != 0) return;
    std::string line = date_and_time(info.st_mtim.tv_sec);
    // Folders show <DIR> and add nothing to the byte total.
    if (S_ISDIR(info.st_mode)) {
      line += "    <DIR>          ";
      ++here.folders;
    } else {
      auto size = static_cast<unsigned long long>(info.st_size);
      line += pad_left(with_thousands(size), 18, ' ') + " ";
      ++here.files;
      here.bytes += size;
    }
    line += name;
    context_.out.write_line(line);
  }

  void write_file_summary(const Totals& totals) {
    context_.out.write_line(pad_number(totals.files, 16, ' ') + " File(s) " +
                            pad_left(with_thousands(totals.bytes), 14, ' ') + " bytes");
  }

  // Free bytes are the blocks available to unprivileged users times the fragment size; if statvfs
  // fails the line reads 0 bytes free instead of failing the command.
  void write_free_space(const std::filesystem::path& folder) {
    struct statvfs space {};
    unsigned long long free_bytes = 0;
    if (::statvfs(folder.c_str(), &space) == 0) {
      free_bytes = static_cast<unsigned long long>(space.f_bavail) * space.f_frsize;
    }
    // The Dir(s) count is totals_.folders, so it covers every folder row written so far, dot rows
    // included.
    context_.out.write_line(pad_number(totals_.folders, 16, ' ') + " Dir(s) " +
                            pad_left(with_thousands(free_bytes), 15, ' ') + " bytes free");
  }

  CommandContext& context_;
  bool recursive_;
  Totals totals_;
};

// Names only, with no header and no dot rows; when nothing matched, the error line is all that is
// printed.
void list_bare(CommandContext& context, const ListingTarget& target) {
  std::vector<FolderEntry> found = matching(target.folder, target.pattern);
  for (const FolderEntry& entry : found)
    context.out.write_line(entry.name);
  if (found.empty()) context.error("File Not Found");
}

// Full paths: the root's own path and the components below it, joined by "/".
long long list_bare_below(CommandContext& context, const std::filesystem::path& folder,
                          std::string_view pattern) {
  std::vector<FolderEntry> entries = list_folder(folder);
  long long listed = 0;
  for (const FolderEntry& entry : entries) {
    if (!matches_wildcard(pattern, entry.name)) continue;
    // Each line is built with "/" as the separator, however the operand was written.
    context.out.write_line(folder.string() + "/" + entry.name);
    ++listed;
  }
  // Subfolders are entered after all of this folder's matches are printed, links not followed. The
  // return value sums matches over the whole subtree, so it is 0 only when nothing matched
  // anywhere.
  for (const FolderEntry& entry : entries) {
    if (entry.is_folder && !entry.is_link)
      listed += list_bare_below(context, folder / entry.name, pattern);
  }
  return listed;
}

}  // namespace

// Accepts only the b and s switches, and no operand lists as "*". Each operand is handled on its
// own, and one that does not resolve is skipped while later operands still run.
void run_dir(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "bs");
  if (!arguments) return;
  if (arguments->operands.empty()) arguments->operands.push_back("*");
  for (const std::string& operand : arguments->operands) {
    auto target = listing_target(context, operand);
    if (!target) continue;
    if (!arguments->has('b')) {
      // A fresh FullListing for each operand keeps totals from carrying over between operands.
      FullListing(context, arguments->has('s')).list(*target);
    } else if (!arguments->has('s')) {
      list_bare(context, *target);
    } else if (list_bare_below(context, target->folder, target->pattern) == 0) {
      context.error("File Not Found");
    }
  }
}

}  // namespace docbase
