/*
 * Keeps a line's trimmed words, each followed by one blank, in a string until the string passes
 * held_bytes; from then on each overflow is appended to the work file. size_ counts every byte
 * added, held or spilled, so it is the offset where the next word begins. After a spill, the next
 * slot or write_to writes what is still held, closes the writer and opens a positioned reader, and
 * later reads go to the file in pieces of kReadBack bytes. clear removes the file so the next line
 * starts over.
 */
#include "index/phrase_words.h"

#include <algorithm>
#include <utility>

#include "platform/bytes.h"

namespace docbase {
namespace {

constexpr std::size_t kReadBack = 4096;
constexpr std::uint64_t kNone = UINT64_MAX;

}  // namespace

PhraseWords::PhraseWords(WorkingFolder& folder, std::filesystem::path work_file,
                         std::size_t held_bytes)
    : folder_(folder), work_file_(std::move(work_file)), held_bytes_(held_bytes) {}

// The reader is closed before the file is discarded.
PhraseWords::~PhraseWords() {
  // Only on a failure on its way: the file is of no use then.
  reader_.reset();
  if (spilled_) WorkingFolder::discard_file(work_file_);
}

void PhraseWords::add(std::string_view word) {
  std::string_view trimmed = trim_blanks(word);
  size_ += trimmed.size() + 1;
  held_.append(trimmed);
  held_.push_back(' ');
  // The check comes after the append, so a spill takes everything held, including the word just
  // added, and leaves held_ empty.
  if (held_.size() > held_bytes_) spill();
}

void PhraseWords::spill() {
  if (!spill_) {
    spill_.emplace(work_file_);
    spilled_ = true;
  }
  spill_->raw(held_);
  held_.clear();
}

void PhraseWords::clear() {
  held_.clear();
  size_ = 0;
  if (spilled_) {
    if (spill_) spill_->close();
    spill_.reset();
    reader_.reset();
    folder_.remove_file(work_file_);
  }
  spilled_ = false;
}

std::string PhraseWords::slot(std::uint64_t from, std::uint64_t end) {
  if (!spilled_) {
    // With held_ "ab cd ef " and from 1, the blank at 2 lies before end and the next blank is at
    // 5, so the slot is " cd" with its blank in front. The final blank has no blank after it, so
    // it gives an empty slot.
    std::size_t blank = held_.find(' ', static_cast<std::size_t>(from));
    if (blank == std::string::npos || blank >= end) return {};
    std::size_t next_blank = held_.find(' ', blank + 1);
    if (next_blank == std::string::npos) return {};
    return held_.substr(blank, next_blank - blank);
  }
  finish_spill();
  // The file holds exactly the bytes held_ would have held, so offsets mean the same as in the
  // unspilled case.
  std::uint64_t blank = blank_in_file(from);
  if (blank == kNone || blank >= end) return {};
  std::uint64_t next_blank = blank_in_file(blank + 1);
  if (next_blank == kNone) return {};
  std::string slot(static_cast<std::size_t>(next_blank - blank), ' ');
  reader_->read_exactly(blank, slot.data(), slot.size());
  return slot;
}

// The spilled words written whole, then read back through one reader
// until the line ends.
void PhraseWords::finish_spill() {
  if (!spill_) return;
  spill_->raw(held_);
  held_.clear();
  spill_->close();
  spill_.reset();
  // With spill_ now empty, later calls return at once and keep using this one reader.
  reader_.emplace(work_file_);
}

void PhraseWords::write_to(LineWriter& out) {
  if (!spilled_) {
    out.write(held_);
    return;
  }
  finish_spill();
  piece_.resize(kReadBack);
  // size_ equals the file's length, since every byte added went into it. The last piece is cut
  // down to what remains.
  for (std::uint64_t at = 0; at < size_;) {
    auto got = static_cast<std::size_t>(std::min<std::uint64_t>(piece_.size(), size_ - at));
    reader_->read_exactly(at, piece_.data(), got);
    out.write(std::string_view(piece_.data(), got));
    at += got;
  }
}

std::uint64_t PhraseWords::blank_in_file(std::uint64_t from) {
  piece_.resize(kReadBack);
  for (std::uint64_t at = from;;) {
    // A read of zero bytes is taken as the file's end. A word longer than one piece is carried on
    // by the next read from at + got.
    std::size_t got = reader_->read(at, piece_.data(), piece_.size());
    if (got == 0) return kNone;
    std::size_t blank = std::string_view(piece_.data(), got).find(' ');
    if (blank != std::string_view::npos) return at + blank;
    at += got;
  }
}

}  // namespace docbase
