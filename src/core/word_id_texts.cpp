/*
 * Makes word id texts through append_word_id: one id into the WordId's own buffer, cut to its
 * size, or every key's id into one string in which ends_, starting at 0, bounds key k from
 * ends_[k] to ends_[k+1].
 */
#include "core/word_id_texts.h"

#include <algorithm>

#include "core/field_order.h"

namespace docbase {

WordId::WordId(std::uint64_t number) : number_(number) {
  std::string text;
  append_word_id(text, number);
  size_ = std::min(text.size(), sizeof digits_);
  std::copy_n(text.data(), size_, digits_);
}

WordIdTexts::WordIdTexts(std::vector<std::uint64_t> ids) : ids_(std::move(ids)) {
  texts_.reserve(ids_.size() * (2 + kWordIdWidth));
  ends_.reserve(ids_.size() + 1);
  for (std::uint64_t id : ids_) {
    append_word_id(texts_, id);
    ends_.push_back(texts_.size());
  }
}

}  // namespace docbase
