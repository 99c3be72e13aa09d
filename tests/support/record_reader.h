#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace docbase {

// Reads the record fixtures of the tests: lines of double-quoted values
// separated by commas, one field at a time, a line break ending a field as a
// comma does. A file that is not there reads as empty.
class RecordReader {
 public:
  explicit RecordReader(const std::filesystem::path& path);
  bool at_end() const { return position_ >= bytes_.size(); }
  std::string read_field();
  void read_fields(std::span<std::string> fields);

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace docbase
