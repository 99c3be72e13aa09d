#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// A word id as a page names it: a text made once for its key and only
// pointed at, or the text of a number made here when the id comes as one.
class WordId {
 public:
  WordId(std::uint64_t number = 0);  // as the record files give ids
  // text: the id's text, made for number and kept elsewhere.
  WordId(std::uint64_t number, std::string_view text) : number_(number), made_(text) {}
  std::uint64_t number() const { return number_; }
  std::string_view text() const { return made_.empty() ? std::string_view(digits_, size_) : made_; }
  bool operator==(const WordId& other) const { return number_ == other.number_; }

 private:
  std::uint64_t number_ = 0;
  std::string_view made_;
  char digits_[24] = {};
  std::size_t size_ = 0;
};

// The word id of every key, as a number and as its text ("id" and 8 digits),
// the text made once here for every page that names it.
class WordIdTexts {
 public:
  explicit WordIdTexts(std::vector<std::uint64_t> ids);
  std::size_t size() const { return ids_.size(); }
  std::uint64_t number(std::size_t key) const { return ids_[key]; }
  WordId id(std::size_t key) const {
    return {ids_[key], std::string_view(texts_).substr(ends_[key], ends_[key + 1] - ends_[key])};
  }

 private:
  std::vector<std::uint64_t> ids_;
  std::string texts_;
  std::vector<std::size_t> ends_{0};
};

}  // namespace docbase
