#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/binary_file.h"

namespace docbase {

// The files the steps of the data path hand to each other, all in the
// working folder and all named ".txt", so that the clean-up of every run
// removes them (and what a killed run left). Each holds records of numbers
// and byte strings (platform/binary_file.h); the layout of every record kind
// is declared here once, with the one function that writes it and the one
// that reads it. Pages are numbered from 1 in page-list order; a key word is
// numbered (its key) in the order the word extraction first met it.

// Where the source of every page of the page list stands, in page order.
// The page list's dir_01.txt is overwritten by later listings. Page list ->
// word extraction, group pass.
inline constexpr std::string_view kPageSourcesFile = "wrd_page_sources.txt";

// Every key word, in key order: its bytes and its number of occurrences.
// Word extraction -> word ids, group pass.
inline constexpr std::string_view kKeysFile = "wrd_keys.txt";
struct KeyRecord {
  std::string key;
  std::uint64_t occurrences = 0;
};

// The word id of every key, in key order. Word ids -> word index pages, group pass.
inline constexpr std::string_view kWordIdsFile = "wrd_ids.txt";

// Every page of the page list, in order: how many word occurrences it holds
// and the last of its lines that holds one. Word extraction -> page groups,
// group pass.
inline constexpr std::string_view kPagesFile = "wrd_pages.txt";
struct PageRecord {
  std::uint64_t occurrences = 0;
  std::uint64_t last_word_line = 0;
};

// Every (page, key) pair: the key's occurrences on the page, the occurrence
// numbers of its first occurrence there in document order and of its last
// in occurrence order, and the spelling of that first occurrence (empty when
// it is the key itself). In page order, each page's pairs in the order their
// keys first came on the page. Word extraction -> word index pages, group pass.
inline constexpr std::string_view kPairsFile = "wrd_pairs.txt";
struct PairRecord {
  std::uint64_t page = 0;
  std::uint64_t key = 0;
  std::uint64_t count = 0;
  std::uint64_t first_occurrence = 0;
  std::uint64_t last_occurrence = 0;
  std::string first_spelling;
};

// Every page's prepared lines, in page order (core/prepared_lines.h).
// Word extraction -> group pass.
inline constexpr std::string_view kLinesFile = "wrd_lines.txt";

// Every page's indexed words with their keys and occurrence numbers, line by
// line (core/indexed_words.h). Word extraction -> group pass.
inline constexpr std::string_view kWordsFile = "wrd_words.txt";

// The words of a line too long to be held, while its words are numbered:
// one file for each number of digits of their positions beyond the
// position field's width (n). Word extraction, which removes them.
std::string long_line_words_file(std::size_t n);

// The phrase words of a search page's text line too long to be held, while
// the line is written. Group pass, which removes it at the line's end.
inline constexpr std::string_view kPhraseWordsFile = "wrd_phrase_words.txt";

// The next page that holds a key, for every (page, key) pair that has one.
// Written by the word extraction as the later page comes; next word pages
// sorts it by page into kNextPagesSortedFile for the group pass.
inline constexpr std::string_view kNextPagesFile = "wrd_next.txt";
inline constexpr std::string_view kNextPagesSortedFile = "wrd_next_sorted.txt";
struct NextPageRecord {
  std::uint64_t page = 0;
  std::uint64_t key = 0;
  std::uint64_t next_page = 0;
};

// Every occurrence whose word holds the text of a possible word id ("id" and
// eight digits, or more digits without a leading zero): its page, its key
// and those ids. Word extraction -> all-words index, whose counts count the
// lines of a group that hold a word id anywhere.
inline constexpr std::string_view kMentionsFile = "wrd_mentions.txt";
struct MentionRecord {
  std::uint64_t page = 0;
  std::uint64_t key = 0;
  std::vector<std::uint64_t> ids;
};

// The page groups: every page that holds words, in page order, with its
// group number. Page groups -> word index pages, group pass.
inline constexpr std::string_view kGroupsFile = "wrd_groups.txt";
struct GroupedPage {
  std::uint64_t page = 0;
  std::uint64_t group = 0;
};

// Every (word id, group) pair: the occurrences of the word in the group, its
// key and the spelling of its first occurrence there. In group order, each
// group's pairs by word id. Word index pages -> all-words index.
inline constexpr std::string_view kGroupWordsFile = "wrd_group_words.txt";
// The same by word id, then group. All-words sort -> all-words index.
inline constexpr std::string_view kGroupWordsSortedFile = "wrd_group_words_sorted.txt";
struct GroupWordRecord {
  std::uint64_t word_id = 0;
  std::uint64_t group = 0;
  std::uint64_t key = 0;
  std::uint64_t count = 0;
  std::string first_spelling;
};

void write_record(BinaryWriter& out, const KeyRecord& record);
void write_record(BinaryWriter& out, const PageRecord& record);
void write_record(BinaryWriter& out, const PairRecord& record);
void write_record(BinaryWriter& out, const NextPageRecord& record);
void write_record(BinaryWriter& out, const MentionRecord& record);
void write_record(BinaryWriter& out, const GroupedPage& record);
void write_record(BinaryWriter& out, const GroupWordRecord& record);

// Each reads the next record; false at the end of the file.
bool read_record(BinaryReader& in, KeyRecord& record);
bool read_record(BinaryReader& in, PageRecord& record);
bool read_record(BinaryReader& in, PairRecord& record);
bool read_record(BinaryReader& in, NextPageRecord& record);
bool read_record(BinaryReader& in, MentionRecord& record);
bool read_record(BinaryReader& in, GroupedPage& record);
bool read_record(BinaryReader& in, GroupWordRecord& record);

// The key words of kKeysFile, held in one buffer.
class KeyList {
 public:
  explicit KeyList(const std::filesystem::path& keys_file);
  std::size_t size() const { return occurrences_.size(); }
  std::string_view key(std::size_t number) const {
    return std::string_view(bytes_).substr(ends_[number], ends_[number + 1] - ends_[number]);
  }
  std::uint64_t occurrences(std::size_t number) const { return occurrences_[number]; }

 private:
  std::string bytes_;
  std::vector<std::uint64_t> ends_{0};
  std::vector<std::uint64_t> occurrences_;
};

// The word ids of kWordIdsFile, by key.
std::vector<std::uint64_t> load_word_ids(const std::filesystem::path& ids_file);

// The group of every page of the page list (0: the page holds no words and
// belongs to no group), from kGroupsFile.
std::vector<std::uint64_t> load_page_groups(const std::filesystem::path& groups_file,
                                            long long page_count);

// The numbered page's name: "page_", its number padded by the page count,
// ".htm".
std::string numbered_page_name(long long page_count, std::uint64_t page);

}  // namespace docbase
