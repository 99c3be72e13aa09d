/*
 * Cuts a line into words and turns each cut into the word written out. scan_line_into visits only
 * the positions that can end a word: blanks outside tag spans, span starts and ends, and the
 * line's last byte. It hands each of these to a Scan, which reports cuts to a sink. The entry
 * points differ only in their sink: one collects cuts, one keeps word bytes in a shared buffer,
 * one builds a LineWord per word.
 */
#include "words/line_scan.h"

#include <cstring>

#include "platform/bytes.h"
#include "words/scan_rules.h"

namespace docbase {
namespace {

// 1-based position of the first blank from position `from` up to, not
// including, position `to`; 0 when there is none.
std::size_t next_blank(std::string_view line, std::size_t from, std::size_t to) {
  if (from >= to) return 0;
  // Searches 1-based positions from to to - 1, hence index from - 1. Example: from 4 and to 9 look
  // at indexes 3 to 7.
  const void* found = std::memchr(line.data() + from - 1, ' ', to - from);
  return found == nullptr
             ? 0
             : static_cast<std::size_t>(static_cast<const char*>(found) - line.data()) + 1;
}

template <typename Sink>
void scan_line_into(std::string_view line, std::span<const TagSpan> spans, std::size_t href_at,
                    Sink sink) {
  Scan<Sink> scan(line.size(), href_at, sink);
  const std::size_t length = line.size();
  std::size_t i = 1;
  // Only the outside blanks, the spans' ends and the line's last position
  // change the scan: the text between them is jumped over, blank to blank,
  // and the positions strictly inside a span are never looked at.
  for (const TagSpan& span : spans) {
    for (std::size_t blank = next_blank(line, i, span.start); blank != 0;
         blank = next_blank(line, i, span.start)) {
      // A false visit ends the scan of the line at once.
      if (!scan.visit(blank, false, false, true)) return;
      i = blank + 1;
    }
    // A one-byte span gets a single visit that carries the end flag as well, since it is both
    // start and end.
    if (!scan.visit(span.start, true, span.end == span.start, false)) return;
    if (span.end != span.start && !scan.visit(span.end, false, true, false)) return;
    i = span.end + 1;
  }
  for (std::size_t blank = next_blank(line, i, length + 1); blank != 0;
       blank = next_blank(line, i, length + 1)) {
    if (!scan.visit(blank, false, false, true)) return;
    i = blank + 1;
  }
  // The last position holds text: the line's end cuts the last word.
  if (i <= length) scan.visit(length, false, false, false);
}

std::optional<WordBytes> word_bytes(std::string_view line, const WordCut& cut) {
  if (cut.end < cut.start) return std::nullopt;
  // Example: start 4 and end 6 take indexes 3 to 5.
  return trimmed_word(line.substr(cut.start - 1, cut.end - cut.start + 1), cut.start);
}

}  // namespace

std::optional<WordBytes> trimmed_word(std::string_view bytes, std::size_t position) {
  if (!bytes.empty() && bytes.front() == '"') {
    bytes.remove_prefix(1);
    ++position;
  }
  if (!bytes.empty() && bytes.back() == '"') bytes.remove_suffix(1);
  // Example: "abc" in quotes at position 5 gives abc at 6, while "ab" in quotes gives nothing.
  if (bytes.size() < 3) return std::nullopt;
  return WordBytes{position, bytes};
}

void replace_quotes(char* text, std::size_t size) {
  char* end = text + size;
  for (void* quote = std::memchr(text, '"', size); quote != nullptr;
       quote = std::memchr(text, '"', static_cast<std::size_t>(end - text))) {
    text = static_cast<char*>(quote);
    *text++ = '\'';
  }
}

std::size_t first_href(std::string_view line) {
  std::size_t at = find_lowered(line, "href=");
  return at == std::string_view::npos ? 0 : at + 1;
}

void scan_line(std::string_view line, std::span<const TagSpan> spans, std::size_t href_at,
               std::vector<WordCut>& cuts) {
  cuts.clear();
  scan_line_into(line, spans, href_at, [&cuts](const WordCut& cut) { cuts.push_back(cut); });
}

std::optional<LineWord> written_word(std::string_view line, const WordCut& cut) {
  std::optional<WordBytes> bytes = word_bytes(line, cut);
  if (!bytes) return std::nullopt;
  LineWord word{cut.cut_at, bytes->position, std::string(bytes->text)};
  for (char& c : word.text)
    if (c == '"') c = '\'';
  return word;
}

bool extract_line_words(std::string_view line, std::size_t href_at, bool& tag_carry,
                        LineCuts& cuts) {
  cuts.words.clear();
  cuts.bytes.clear();
  // The buffers are cleared first, so a line passed over for its tags leaves no words of an
  // earlier line.
  if (!find_tag_spans(line, tag_carry, cuts.spans)) return false;
  scan_line_into(line, cuts.spans, href_at, [&cuts, line](const WordCut& cut) {
    std::optional<WordBytes> word = word_bytes(line, cut);
    if (!word) return;
    // The offset is taken before the append, so it marks where this word's bytes begin.
    std::size_t offset = cuts.bytes.size();
    cuts.bytes.append(word->text);
    replace_quotes(cuts.bytes.data() + offset, word->text.size());
    cuts.words.push_back({word->position, offset, word->text.size()});
  });
  return true;
}

bool extract_line_words(std::string_view line, bool& tag_carry, std::vector<LineWord>& words) {
  words.clear();
  std::vector<TagSpan> spans;
  if (!find_tag_spans(line, tag_carry, spans)) return false;
  scan_line_into(line, spans, first_href(line), [&](const WordCut& cut) {
    if (auto word = written_word(line, cut)) words.push_back(std::move(*word));
  });
  return true;
}

}  // namespace docbase
