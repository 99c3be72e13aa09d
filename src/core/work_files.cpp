/*
 * Writes and reads the work files' records field by field through BinaryWriter and BinaryReader,
 * and loads the key, word id and page group files into memory for later steps. Each read_record
 * takes the fields in the order its write_record puts them, so a change to one side must be made
 * to the other, or every later record in the file is misread.
 */
#include "core/work_files.h"

#include <algorithm>

#include "core/page_numbers.h"

namespace docbase {

void write_record(BinaryWriter& out, const KeyRecord& record) {
  out.bytes(record.key);
  out.number(record.occurrences);
}

void write_record(BinaryWriter& out, const PageRecord& record) {
  out.number(record.occurrences);
  out.number(record.last_word_line);
}

void write_record(BinaryWriter& out, const PairRecord& record) {
  out.number(record.page);
  out.number(record.key);
  out.number(record.count);
  out.number(record.first_occurrence);
  out.number(record.last_occurrence);
  out.bytes(record.first_spelling);
}

void write_record(BinaryWriter& out, const NextPageRecord& record) {
  out.number(record.page);
  out.number(record.key);
  out.number(record.next_page);
}

void write_record(BinaryWriter& out, const MentionRecord& record) {
  out.number(record.page);
  out.number(record.key);
  // The id count comes first so that the reader can size ids before reading them.
  out.number(record.ids.size());
  for (std::uint64_t id : record.ids)
    out.number(id);
}

void write_record(BinaryWriter& out, const GroupedPage& record) {
  out.number(record.page);
  out.number(record.group);
}

void write_record(BinaryWriter& out, const GroupWordRecord& record) {
  out.number(record.word_id);
  out.number(record.group);
  out.number(record.key);
  out.number(record.count);
  out.bytes(record.first_spelling);
}

// The end is tested only before a record's first field, so a record once begun is read whole.
bool read_record(BinaryReader& in, KeyRecord& record) {
  if (in.at_end()) return false;
  in.bytes(record.key);
  record.occurrences = in.number();
  return true;
}

bool read_record(BinaryReader& in, PageRecord& record) {
  if (in.at_end()) return false;
  record.occurrences = in.number();
  record.last_word_line = in.number();
  return true;
}

bool read_record(BinaryReader& in, PairRecord& record) {
  if (in.at_end()) return false;
  record.page = in.number();
  record.key = in.number();
  record.count = in.number();
  record.first_occurrence = in.number();
  record.last_occurrence = in.number();
  in.bytes(record.first_spelling);
  return true;
}

bool read_record(BinaryReader& in, NextPageRecord& record) {
  if (in.at_end()) return false;
  record.page = in.number();
  record.key = in.number();
  record.next_page = in.number();
  return true;
}

bool read_record(BinaryReader& in, MentionRecord& record) {
  if (in.at_end()) return false;
  record.page = in.number();
  record.key = in.number();
  record.ids.resize(in.number());
  for (std::uint64_t& id : record.ids)
    id = in.number();
  return true;
}

bool read_record(BinaryReader& in, GroupedPage& record) {
  if (in.at_end()) return false;
  record.page = in.number();
  record.group = in.number();
  return true;
}

bool read_record(BinaryReader& in, GroupWordRecord& record) {
  if (in.at_end()) return false;
  record.word_id = in.number();
  record.group = in.number();
  record.key = in.number();
  record.count = in.number();
  in.bytes(record.first_spelling);
  return true;
}

// Keys are numbered from 0 by their place in the file; ends_ starts at 0, so key n spans ends_[n]
// to ends_[n+1] in bytes_.
KeyList::KeyList(const std::filesystem::path& keys_file) {
  BinaryReader in(keys_file);
  KeyRecord record;
  while (read_record(in, record)) {
    bytes_.append(record.key);
    ends_.push_back(bytes_.size());
    occurrences_.push_back(record.occurrences);
  }
}

// The ids file holds bare numbers and no record kind: the id at index n belongs to key n.
std::vector<std::uint64_t> load_word_ids(const std::filesystem::path& ids_file) {
  BinaryReader in(ids_file);
  std::vector<std::uint64_t> ids;
  while (!in.at_end())
    ids.push_back(in.number());
  return ids;
}

std::vector<std::uint64_t> load_page_groups(const std::filesystem::path& groups_file,
                                            long long page_count) {
  // There is one slot per page plus slot 0, since pages are numbered from 1. A page count of 3
  // gives 4 slots, and a negative count gives slot 0 alone.
  std::vector<std::uint64_t> groups(static_cast<std::size_t>(std::max(page_count, 0LL)) + 1, 0);
  BinaryReader in(groups_file);
  GroupedPage grouped;
  while (read_record(in, grouped)) {
    // A page beyond the count is skipped, and a page the file never names keeps group 0.
    if (grouped.page < groups.size()) groups[grouped.page] = grouped.group;
  }
  return groups;
}

std::string long_line_words_file(std::size_t n) {
  // For n = 2 the name is "wrd_long_line_2.txt".
  return "wrd_long_line_" + std::to_string(n) + ".txt";
}

std::string numbered_page_name(long long page_count, std::uint64_t page) {
  return "page_" + padded_page_number(page_count, static_cast<long long>(page)) + ".htm";
}

}  // namespace docbase
