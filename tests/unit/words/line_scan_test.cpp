/*
 * Tests how a line is cut into words. extract_line_words gives each word with its 1-based position
 * and the place it was cut, and it carries an unclosed tag into the next line. A randomized test
 * checks find_tag_spans and scan_line against scan_literally, which reads tag spans, blanks and a
 * cutting table one position at a time. It then checks that the buffered extract_line_words keeps
 * exactly the words that written_word makes of those same cuts.
 */
#include "words/line_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "words/tag_spans.h"

namespace docbase {
namespace {

// A word's text and its 1-based position, compared as a pair.
struct ExpectedWord {
  std::string text;
  std::size_t position;
  bool operator==(const ExpectedWord&) const = default;
};

std::vector<ExpectedWord> words_of(const std::vector<LineWord>& words) {
  std::vector<ExpectedWord> found;
  found.reserve(words.size());
  for (const LineWord& word : words)
    found.push_back({word.text, word.position});
  return found;
}

TEST(ExtractLineWords, CutsWordsAtBlanksTagsAndLineEnds) {
  // Words under three bytes are left out: a, bc, and the two-byte letter. A quote at either end of
  // a word is dropped and the position moves past a leading one; quotes inside a word become
  // apostrophes. Text before a line's first tag with no blank ahead of it is not cut, and a
  // one-word link cuts nothing and ends the words after it.
  struct Case {
    std::string line;
    std::vector<ExpectedWord> words;
  } cases[] = {
      {"<br>Hello world", {{"Hello", 5}, {"world", 11}}},
      {"<br>Hello, world.", {{"Hello,", 5}, {"world.", 12}}},
      {"<br>a bc def", {{"def", 10}}},
      {"<br>&nbsp;&nbsp;  text", {{"&nbsp;&nbsp;", 5}, {"text", 19}}},
      {"<br>\"quoted\"", {{"quoted", 6}}},
      {"<br>say\"hi\"there", {{"say'hi'there", 5}}},
      {"<br>\"\"ab\"", {{"'ab", 6}}},
      {"<br>\xd0\x96\xd0\xb6 \xd0\x96", {{"\xd0\x96\xd0\xb6", 5}}},
      {"Hello<b>x</b>", {}},
      {"<br><a href=\"#12\">two words</a>", {{"two", 19}, {"words", 23}}},
      {"<br><a href=\"#12\">word</a>", {}},
      {"<br>word <a href=\"#3\">link</a> after", {{"word", 5}}},
      {"<br><b>bold</b> text", {{"bold", 8}, {"text", 17}}},
      {"<tr><td>Cell one</td><td>two</td></tr>", {{"Cell", 9}, {"one", 14}, {"two", 26}}},
      {"<br>one two<b>", {{"one", 5}, {"two", 9}}},
      {"<br>end ", {{"end", 5}}},
      {"plain words here", {{"plain", 1}, {"words", 7}, {"here", 13}}},
      {"word", {{"word", 1}}},
      {"<br>", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    bool carry = false;
    std::vector<LineWord> words;
    EXPECT_TRUE(extract_line_words(c.line, carry, words));
    EXPECT_EQ(words_of(words), c.words);
    // No case leaves a tag open, so the carry stays off.
    EXPECT_FALSE(carry);
  }
}

TEST(ExtractLineWords, CarriesAnOpenTagIntoTheNextLine) {
  // With the carry on, a line without a '>' is not scanned and the carry stays on. A line whose
  // only tag opens at its first byte and never closes is not scanned either. A tag left open at
  // the line end sets the carry.
  struct Case {
    std::string line;
    bool carry_before;
    bool scanned;
    bool carry_after;
    std::vector<ExpectedWord> words;
  } cases[] = {
      {"<br>x < y", false, true, true, {}},
      {"<br>next line", true, true, false, {{"next", 5}, {"line", 10}}},
      {"no closing bracket", true, false, true, {}},
      {"", true, false, true, {}},
      {"<br", false, false, true, {}},
      {"<", false, false, true, {}},
      {"<br>words <", false, true, true, {{"words", 5}}},
      {"class=\"x\">carried text</a> tail",
       true,
       true,
       false,
       {{"carried", 11}, {"text", 19}, {"tail", 28}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    bool carry = c.carry_before;
    std::vector<LineWord> words;
    EXPECT_EQ(extract_line_words(c.line, carry, words), c.scanned);
    EXPECT_EQ(carry, c.carry_after);
    EXPECT_EQ(words_of(words), c.words);
  }
}

TEST(ExtractLineWords, TellsWhereEachWordWasCut) {
  bool carry = false;
  std::vector<LineWord> words;
  // Positions count from 1: "one" starts at 5 and is cut at the blank at 8.
  extract_line_words("<br>one <b>two</b>", carry, words);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].cut_at, 8u);   // the blank after it
  EXPECT_EQ(words[1].cut_at, 15u);  // the start of the tag after it
}

// The tag spans, outside blanks and scan exactly as first described: every
// position is looked up in the lists. Quadratic, kept as the reference.
struct LiteralScan {
  // False when a carried tag never closes in the line, or when the line is one unclosed tag from
  // its first byte.
  bool scanned = true;
  bool carry = false;
  // Each cut holds the position where it was made and the first and last byte of the word, all
  // 1-based.
  std::vector<WordCut> cuts;
};

LiteralScan scan_literally(const std::string& line, bool carry) {
  LiteralScan result;
  const std::size_t n = line.size();
  // Positions are 1-based, as in the cutting table, so at(1) is the line's first byte.
  auto at = [&](std::size_t position) { return line[position - 1]; };
  if (carry && line.find('>') == std::string::npos) {
    result.scanned = false;
    result.carry = true;
    return result;
  }
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  std::size_t last_end = 0;
  // The carried tag runs from the first byte to the first '>', which the check above guarantees is
  // there.
  if (carry) {
    std::size_t close = 1;
    while (at(close) != '>')
      ++close;
    starts.push_back(1);
    ends.push_back(close);
    last_end = close;
    carry = false;
  }
  for (;;) {
    std::size_t open = last_end + 1;
    while (open <= n && at(open) != '<')
      ++open;
    if (open > n) break;
    std::size_t close = open + 1;
    while (close <= n && at(close) != '>')
      ++close;
    starts.push_back(open);
    // A tag still open at the line end runs to the last byte and is carried into the next line.
    if (close > n) {
      ends.push_back(n);
      carry = true;
      break;
    }
    ends.push_back(close);
    last_end = close;
  }
  result.carry = carry;
  // Example: "<br" opens at 1 and runs to n = 3, so the line gives no words.
  if (carry && starts.size() == 1 && starts[0] == 1 && ends[0] == n) {
    result.scanned = false;
    return result;
  }
  // A blank inside a tag span, the brackets included, does not count as a blank for cutting.
  std::vector<std::size_t> blanks;
  for (std::size_t p = 1; p <= n; ++p) {
    if (at(p) != ' ') continue;
    bool in_span = false;
    for (std::size_t k = 0; k < starts.size(); ++k)
      in_span = in_span || (starts[k] <= p && p <= ends[k]);
    if (!in_span) blanks.push_back(p);
  }
  auto listed = [](const std::vector<std::size_t>& list, std::size_t p) {
    return std::find(list.begin(), list.end(), p) != list.end();
  };
  // href_at is the 1-based position of the first "href=" in any case, or 0 when there is none. The
  // spelling with a blank before the equals sign is not found here.
  std::size_t href = to_lower(line).find("href=");
  std::size_t href_at = href == std::string::npos ? 0 : href + 1;
  // t and e are the last tag start and tag end seen, and b the last blank. In the blank branch, p
  // is the blank before the current one. A value of 0 means none has been seen yet.
  std::size_t t = 0, e = 0, p = 0, b = 0;
  auto cut = [&](std::size_t i, std::size_t from, std::size_t to) {
    result.cuts.push_back({i, from, to});
  };
  for (std::size_t i = 1; i <= n; ++i) {
    // Positions strictly inside a tag are skipped, while its '<' and '>' still count.
    bool inside = false;
    for (std::size_t k = 0; k < starts.size(); ++k)
      inside = inside || (starts[k] < i && i < ends[k]);
    if (inside) continue;
    bool is_start = listed(starts, i);
    bool is_blank = listed(blanks, i);
    if (is_start) t = i;
    if (listed(ends, i)) e = i;
    if (is_blank) {
      b = i;
      // One branch per row of the cutting table, as the table has them.
      if (t == 0 && e == 0) {  // NOLINT(bugprone-branch-clone)
        cut(i, p + 1, i - 1);
      } else if (t < e && p < t) {
        cut(i, e + 1, i - 1);
      } else if (t < e && e < p) {
        cut(i, p + 1, i - 1);
      }
    }
    if (is_start) {
      if (e < i && b < e) {
        // Once href= lies before the last tag end, a tag that comes straight after a word
        // beginning at that tag end stops the scan, and the line's later words are lost.
        if (href_at != 0 && href_at < e) return result;
        cut(i, e + 1, i - 1);
      } else if (e < b) {
        cut(i, b + 1, i - 1);
      }
    }
    // At the line end the last word runs to n. It starts after a tag end or after a blank, or it
    // is the whole line when the line has neither; "word" gives the cut (4, 1, 4).
    if (i == n) {
      if (b < t && t < e) {
        cut(i, e + 1, n);
      } else if (e < b && b < n) {
        cut(i, b + 1, n);
      } else if (t == 0 && e == 0 && b == 0) {
        cut(i, 1, n);
      }
    }
    if (is_blank) p = i;
  }
  return result;
}

// Lines of up to 14 pieces, drawn to hit tags, quotes, the href spellings, the look_at marker,
// &nbsp;, a two-byte letter and tabs.
std::string random_line(std::mt19937& random) {
  static const char* const kPieces[] = {
      "<",  ">",        " ",      "  ",     "a",        "bc",   "Word",
      "\"", "href=",    "HREF=",  "href =", "<br>",     "</a>", "<a href=\"#12\">",
      "x",  "\xd0\x96", "&nbsp;", "<b>",    "look_at:", "=",    "#",
      "\t"};
  std::uniform_int_distribution<std::size_t> length(0, 14);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::string line;
  for (std::size_t count = length(random); count > 0; --count)
    line += kPieces[piece(random)];
  return line;
}

TEST(ScanLine, CutsWhatTheLiteralLookupsCut) {
  // A fixed seed, so a failing line comes back on every run.
  std::mt19937 random(20240611);
  std::vector<TagSpan> spans;
  std::vector<WordCut> cuts;
  LineCuts line_cuts;
  for (int round = 0; round < 200000; ++round) {
    std::string line = random_line(random);
    // Every third line starts inside a carried tag.
    bool carry_before = round % 3 == 0;
    SCOPED_TRACE("line \"" + line + "\", carry " + (carry_before ? "on" : "off"));
    LiteralScan expected = scan_literally(line, carry_before);
    bool carry = carry_before;
    bool scanned = find_tag_spans(line, carry, spans);
    ASSERT_EQ(scanned, expected.scanned);
    ASSERT_EQ(carry, expected.carry);
    if (!scanned) continue;
    std::size_t href = to_lower(line).find("href=");
    // scan_line takes the spans and the href position in the same 1-based form as the literal
    // scan.
    scan_line(line, spans, href == std::string::npos ? 0 : href + 1, cuts);
    ASSERT_EQ(cuts, expected.cuts);
    // The words a page walk takes: the same cuts after the quote treatment,
    // kept in one buffer.
    std::vector<ExpectedWord> words;
    for (const WordCut& cut : expected.cuts) {
      if (auto word = written_word(line, cut)) words.push_back({word->text, word->position});
    }
    carry = carry_before;
    // This form takes the href position from first_href and appends all the words' bytes to
    // line_cuts.bytes; each word is an offset, a length and a position into that buffer.
    ASSERT_TRUE(extract_line_words(line, first_href(line), carry, line_cuts));
    std::vector<ExpectedWord> taken;
    for (const WordRange& range : line_cuts.words)
      taken.push_back({line_cuts.bytes.substr(range.offset, range.length), range.position});
    ASSERT_EQ(taken, words);
  }
}

}  // namespace
}  // namespace docbase
