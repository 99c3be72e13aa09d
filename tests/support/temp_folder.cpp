/*
 * Creates a uniquely named folder under the system temporary folder and removes its whole tree on
 * destruction, unless DOCBASE_KEEP_TEMP begins with 1. The member reads and writes take names
 * relative to that folder and pass them to the free functions write_file and read_file, which move
 * the bytes unchanged.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace docbase {

TempFolder::TempFolder(std::string_view stem) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the name of the folder it
  // created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (const char* keep = std::getenv("DOCBASE_KEEP_TEMP"); keep != nullptr && *keep == '1') {
    std::fprintf(stderr, "kept %s\n", path_.c_str());
    return;
  }
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, error);
}

void TempFolder::write(const std::string& name, std::string_view bytes) const {
  write_file(path_ / name, bytes);
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(const std::string& name) const {
  return read_file(path_ / name);
}

bool TempFolder::exists(const std::string& name) const {
  // symlink_status checks the link itself, so a dangling symbolic link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path_ / name));
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, so the iterators yield an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace docbase
