/*
 * Splits wrd_03.txt into one id file per word id in a single pass. write_id_files takes each
 * line's last quoted field, looks it up in the word id table and hands the line to IdFileBuffers.
 * The buffers hold lines per id until their total passes buffer_bytes, then write every waiting
 * id's lines to its file. finish writes what is left and an empty file for each id that never got
 * a line.
 */
#include "pages/id_files.h"

#include <string>
#include <vector>

#include "pages/file_names.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

// Lines waiting for their id files.
class IdFileBuffers {
 public:
  IdFileBuffers(const RunState& run, const NameTable& word_ids, std::size_t buffer_bytes)
      : run_(run),
        word_ids_(word_ids),
        buffer_bytes_(buffer_bytes),
        lines_(static_cast<std::size_t>(word_ids.size())),
        written_(static_cast<std::size_t>(word_ids.size()), false) {}

  void add(int word_id, std::string_view line) {
    std::string& lines = lines_[static_cast<std::size_t>(word_id)];
    // An id joins waiting_ only when its buffer turns from empty to filled, so a flush writes each
    // id once.
    if (lines.empty()) waiting_.push_back(word_id);
    lines += line;
    lines += "\r\n";
    // The two bytes of "\r\n" are counted too, so the threshold tracks the bytes that will be
    // written.
    buffered_ += line.size() + 2;
    if (buffered_ > buffer_bytes_) write_waiting();
  }

  // Writes what waits, and an empty file for every id that got no line.
  void finish() {
    write_waiting();
    for (int word_id = 0; word_id < word_ids_.size(); ++word_id) {
      if (!written_[static_cast<std::size_t>(word_id)]) write(word_id);
    }
  }

 private:
  void write_waiting() {
    for (int word_id : waiting_)
      write(word_id);
    waiting_.clear();
    buffered_ = 0;
  }

  void write(int word_id) {
    auto slot = static_cast<std::size_t>(word_id);
    // The first write of an id creates its file; each later flush appends after the lines already
    // there.
    auto mode = written_[slot] ? LineWriter::Mode::kAppend : LineWriter::Mode::kCreate;
    LineWriter out(id_file(run_, word_ids_.name(word_id)), mode);
    out.write(lines_[slot]);
    out.close();
    written_[slot] = true;
    std::string().swap(lines_[slot]);  // gives the memory back, not just the length
  }

  const RunState& run_;
  const NameTable& word_ids_;
  std::size_t buffer_bytes_;
  std::size_t buffered_ = 0;
  std::vector<std::string> lines_;
  std::vector<bool> written_;
  std::vector<int> waiting_;
};

}  // namespace

std::filesystem::path id_file(const RunState& run, std::string_view word_id) {
  return made_file(run, std::string(word_id) + ".txt");
}

std::string_view word_id_field(std::string_view line) {
  // No value of a record holds a double quote, so the last quoted value is
  // the last field.
  if (line.size() < 2 || line.back() != '"') return {};
  // Searches back from just before the closing quote; for "x","12" the opening quote is at 4 and
  // the field is the two bytes from 5, 12.
  std::size_t open = line.rfind('"', line.size() - 2);
  return open == std::string_view::npos ? std::string_view()
                                        : line.substr(open + 1, line.size() - open - 2);
}

void write_id_files(const RunState& run, const NameTable& word_ids, std::size_t buffer_bytes) {
  IdFileBuffers buffers(run, word_ids, buffer_bytes);
  LineReader numbered(run.file("wrd_03.txt"));
  std::string line;
  while (numbered.read_line(line)) {
    int word_id = word_ids.find(word_id_field(line));
    if (word_id != NameTable::kAbsent) buffers.add(word_id, line);
  }
  buffers.finish();
}

}  // namespace docbase
