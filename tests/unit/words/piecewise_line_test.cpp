// A line too long to be held is read a piece at a time: every fact and
// every word found that way must be what the whole line gives, however the
// line is cut into pieces. Each case is checked against the whole-line
// functions on random lines cut at every boundary.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pages/annotated_page_writer.h"
#include "platform/bytes.h"
#include "unit/words/random_lines.h"
#include "words/first_match.h"
#include "words/leading_number.h"
#include "words/line_facts.h"
#include "words/line_filter.h"
#include "words/line_preparation.h"
#include "words/line_scan.h"
#include "words/piece_cutter.h"
#include "words/piecewise_preparation.h"
#include "words/tag_spans.h"

namespace docbase {
namespace {

// FirstMatch is fed the text a piece at a time and must report the same first match that
// std::string::find gives on the whole text, so a match split across a cut has to be carried over
// from one piece to the next.
TEST(FirstMatch, FindsTheFirstOccurrenceHoweverTheTextIsCut) {
  std::mt19937 random(1601);
  const char* const patterns[] = {"<", "href=", "href =", "aab", "abab", "x\"x", "body"};
  for (int round = 0; round < 3000; ++round) {
    std::string text = random_line(random, 12);
    // Every third round ends the text with runs of a and b, in which the "aab" and "abab" patterns
    // start matching, fail and must restart partway through.
    if (round % 3 == 0) text += "aaabababaab";
    for (const char* pattern : patterns) {
      for (bool lowered : {false, true}) {
        std::string searched = lowered ? to_lower(text) : text;
        std::size_t at = searched.find(pattern);
        for (const auto& pieces : cuttings(text, random)) {
          FirstMatch match(pattern, lowered);
          // Positions are 1-based and grow by each piece's size, so they stay offsets into the
          // whole text: a match found at index 4 must be reported as 5.
          std::uint64_t position = 1;
          for (std::string_view piece : pieces) {
            match.take(piece, position);
            position += piece.size();
          }
          SCOPED_TRACE(text + " / " + pattern);
          // A position of 0 means no match, which is why a match at index at is expected as at +
          // 1.
          ASSERT_EQ(match.position(), at == std::string::npos ? 0 : at + 1);
          if (at != std::string::npos) {
            // byte_before is checked against the searched text, which is lowered when lowered is
            // set, and must be 0 for a match at the very start.
            ASSERT_EQ(match.byte_before(), at == 0 ? 0 : searched[at - 1]);
          }
        }
      }
    }
  }
}

// Each line gets zero to two blanks at each end, so the line rules also meet lines that begin or
// end with blanks.
TEST(SourceLineReading, PreparesEveryLineAsTheWholeLineRulesDo) {
  std::mt19937 random(1602);
  for (int round = 0; round < 6000; ++round) {
    std::string line =
        std::string(random() % 3, ' ') + random_line(random) + std::string(random() % 3, ' ');
    // prepare_line may change the TableState it is given, so both starting states are tried, and
    // the piecewise finish must leave the same state as the whole-line call.
    for (bool table_on : {false, true}) {
      TableState whole_table{table_on};
      std::optional<std::string> whole = prepare_line(line, whole_table);
      for (const auto& pieces : cuttings(line, random)) {
        SCOPED_TRACE("\"" + line + "\"" + (table_on ? " in a table" : ""));
        SourceLineReading reading;
        for (std::string_view piece : pieces)
          reading.take(piece);
        TableState table{table_on};
        PreparedForm form = reading.finish(table);
        ASSERT_EQ(table.on, whole_table.on);
        ASSERT_EQ(form.dropped, !whole.has_value());
        // A dropped line has no prepared text, so there is nothing more to compare.
        if (form.dropped) continue;
        std::string prepared;
        // The prepared text is built on a second pass over the same pieces, driven by the form
        // that finish returned. start may emit text before any piece arrives. The joined output
        // must equal the whole-line result, and form.length its size.
        PreparedPieces made(form);
        auto append = [&](std::string_view piece) { prepared.append(piece); };
        made.start(append);
        for (std::string_view piece : pieces)
          made.take(piece, append);
        ASSERT_EQ(prepared, *whole);
        ASSERT_EQ(form.length, whole->size());
      }
    }
  }
}

// The reader takes one byte at a time and stops at its first false. Its value must equal
// leading_number on the whole text exactly, compared as doubles.
TEST(LeadingNumberReader, ReadsTheValueLeadingNumberReads) {
  std::mt19937 random(1603);
  const char* const parts[] = {" ", "+", "-", "0", "1", "2", "9",
                               ".", "e", "E", "d", "D", "x", "\""};
  std::vector<std::string> texts = {"",
                                    "2000",
                                    "2000.0000000000001",
                                    "2000.00000000000011368683772161602973937988281250001",
                                    "1e999",
                                    "1e-999",
                                    ".",
                                    "-",
                                    "3.e5",
                                    ".e5",
                                    "1e",
                                    "1e+",
                                    "  -.5d2x"};
  // Numbers far longer than the digits kept, around the page limit.
  texts.push_back("2000." + std::string(900, '0') + "1");
  // Here the 2 lies 1201 places after the point, so e1203 gives 200 and e1204 gives 2000.
  texts.push_back("0." + std::string(1200, '0') + "2" + "e1203");
  texts.push_back("0." + std::string(1200, '0') + "2" + "e1204");
  // 5000 leading zeros before 2001, which still reads as 2001.
  texts.push_back(std::string(5000, '0') + "2001");
  // One followed by 3000 zeros, times 10 to the power -2997, gives 1000. The next text writes the
  // exponent -2996 with many leading zeros and gives 10000.
  texts.push_back("1" + std::string(3000, '0') + "e-2997");
  texts.push_back("1" + std::string(3000, '0') + "e-000000000000000000000000002996");
  // The same long prefix, with and without a trailing 1 after a thousand zeros: only that far
  // digit tells the two texts apart.
  texts.push_back("2000.000000000000113686837721616029739379882812500" + std::string(1000, '0') +
                  "1");
  texts.push_back("2000.000000000000113686837721616029739379882812500" + std::string(1000, '0'));
  // Random mixes of blanks, signs, digits, points, exponent letters and stray bytes, each up to
  // nine parts long.
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t n = random() % 10; n > 0; --n)
      text += parts[random() % std::size(parts)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    LeadingNumberReader reader;
    for (char c : text) {
      if (!reader.take(c)) break;
    }
    double expected = leading_number(text);
    ASSERT_EQ(reader.value(), expected);
    ASSERT_EQ(reader.value() > kLastLinkedPage, expected > kLastLinkedPage);
  }
}

// carry_in says whether the line starts inside an open tag. find_tag_spans changes carry to the
// state at the line's end, and the piecewise reading must end with that same value in ends_in_tag.
TEST(LineFactsReading, AnswersWhatTheWholeLineAnswers) {
  std::mt19937 random(1604);
  for (int round = 0; round < 5000; ++round) {
    std::string line = random_line(random);
    std::string lowered = to_lower(line);
    WholeLineMarks marks(line, lowered);
    std::size_t link_at = 0;
    // links_far also writes the link position through link_at, so both the flag and the position
    // are compared.
    bool links_far = marks.links_far(link_at);
    for (bool carry_in : {false, true}) {
      bool carry = carry_in;
      std::vector<TagSpan> spans;
      find_tag_spans(line, carry, spans);
      for (const auto& pieces : cuttings(line, random)) {
        SCOPED_TRACE("\"" + line + "\", carry " + (carry_in ? "on" : "off"));
        LineFactsReading reading(carry_in);
        for (std::string_view piece : pieces)
          reading.take(piece);
        LineFacts facts = reading.finish();
        ASSERT_EQ(facts.opens_script(), marks.opens_script());
        ASSERT_EQ(facts.closes_script(), marks.closes_script());
        ASSERT_EQ(facts.has_style_attribute(), marks.has_style_attribute());
        ASSERT_EQ(facts.opens_style(), marks.opens_style());
        ASSERT_EQ(facts.closes_style(), marks.closes_style());
        std::size_t facts_link_at = 0;
        ASSERT_EQ(facts.links_far(facts_link_at), links_far);
        ASSERT_EQ(facts_link_at, link_at);
        ASSERT_EQ(facts.look_at(), marks.look_at());
        ASSERT_EQ(facts.has_tag_end, contains(line, ">"));
        ASSERT_EQ(facts.begins_with_tag, !line.empty() && line[0] == '<');
        ASSERT_EQ(facts.ends_in_tag, carry);
        ASSERT_EQ(facts.href_at, first_href(line));
        ASSERT_EQ(facts.body.starts_body, starts_body(line));
        ASSERT_EQ(facts.body.ends_body, contains(lowered, "</body>"));
      }
    }
  }
}

// A cut word with its position. The defaulted == lets the whole expected and cut lists be compared
// in one assertion.
struct CutWord {
  std::uint64_t position;
  std::string text;
  bool operator==(const CutWord&) const = default;
};

TEST(PieceCutter, CutsTheWordsTheWholeLineScanCuts) {
  std::mt19937 random(1605);
  LineCuts whole;
  for (int round = 0; round < 8000; ++round) {
    std::string line = random_line(random);
    for (bool carry_in : {false, true}) {
      bool carry = carry_in;
      // whole is filled by extract_line_words and reused from round to round. Lines for which it
      // returns false are skipped, since there is no word list to hold the cutter to.
      if (!extract_line_words(line, first_href(line), carry, whole)) continue;
      std::vector<CutWord> expected;
      for (const WordRange& word : whole.words)
        expected.push_back({word.position, whole.bytes.substr(word.offset, word.length)});
      for (const auto& pieces : cuttings(line, random)) {
        SCOPED_TRACE("\"" + line + "\", carry " + (carry_in ? "on" : "off"));
        std::vector<CutWord> cut;
        auto sink = [&cut](std::uint64_t position, std::string_view text) {
          cut.push_back({position, std::string(text)});
        };
        // The cutter is given the full line size, the first href and the carry before any piece
        // arrives, just as the whole-line scan has them. It passes each word to sink with its
        // position.
        PieceCutter cutter(line.size(), first_href(line), carry_in, sink);
        for (std::string_view piece : pieces)
          cutter.take(piece);
        // finish flushes a word still open at the end of the last piece.
        cutter.finish();
        ASSERT_EQ(cut, expected);
        // Every "<" outside a tag begins one: no word holds one.
        for (const CutWord& word : cut)
          ASSERT_EQ(word.text.find('<'), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace docbase
