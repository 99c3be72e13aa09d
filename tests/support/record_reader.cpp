/*
 * Splits a file read whole into comma-separated fields, advancing one read position through the
 * bytes; read_fields is read_field called once per slot, in order.
 */
#include "support/record_reader.h"

#include "support/temp_folder.h"

namespace docbase {

RecordReader::RecordReader(const std::filesystem::path& path) : bytes_(read_file(path)) {}

// Example: "a,b" , c followed by CR LF reads as a,b and then c; the comma inside the quotes stays,
// the blank after the closing quote is skipped, and CR LF is consumed as one break.
std::string RecordReader::read_field() {
  std::string_view rest = std::string_view(bytes_).substr(position_);
  std::size_t skipped = rest.find_first_not_of(" \t");
  // Only blanks and tabs remain: the reader moves to the end and returns an empty field, as it
  // does on every later call.
  if (skipped == std::string_view::npos) {
    position_ = bytes_.size();
    return {};
  }
  rest.remove_prefix(skipped);
  position_ += skipped;
  bool quoted = rest.front() == '"';
  if (quoted) {
    rest.remove_prefix(1);
    ++position_;
  }
  std::size_t end = rest.find_first_of(quoted ? "\"\r\n" : ",\r\n");
  if (end == std::string_view::npos) end = rest.size();
  std::string value(rest.substr(0, end));
  position_ += end;
  if (quoted && position_ < bytes_.size() && bytes_[position_] == '"') {
    ++position_;
    while (position_ < bytes_.size() && (bytes_[position_] == ' ' || bytes_[position_] == '\t'))
      ++position_;
  }
  // One comma, or one line break (CR LF counting as one), ends the field.
  char after = position_ < bytes_.size() ? bytes_[position_] : '\0';
  if (after == ',' || after == '\r' || after == '\n') ++position_;
  if (after == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  return value;
}

void RecordReader::read_fields(std::span<std::string> fields) {
  for (std::string& field : fields)
    field = read_field();
}

}  // namespace docbase
