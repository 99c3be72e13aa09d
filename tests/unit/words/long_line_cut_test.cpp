// A line too long to be held is read again from its page in pieces: its
// prepared line, its facts, its words and their numbers, and the state it
// leaves for the lines after it must be what the whole line gives. Random
// pages of random lines, every line of them cut both ways, in pieces of
// many sizes, with position fields so narrow that short lines have
// positions too long for them.
#include "words/long_line_cut.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/prepared_lines.h"
#include "pages/annotated_page_writer.h"
#include "platform/bytes.h"
#include "platform/positioned_reader.h"
#include "platform/record_file.h"
#include "support/temp_folder.h"
#include "unit/words/random_lines.h"
#include "words/page_walk.h"

namespace docbase {
namespace {

// What a page walk gives for one line, by key text rather than key number.
struct WalkedLine {
  // Whether the line gave a prepared line and words at all.
  bool given = false;
  // The line number and the table and tag-carry state, read from the cutter after the line, so
  // that the state a line leaves is compared as well.
  std::uint64_t line_number = 0;
  bool table_on = false;
  bool tag_carry = false;
  std::vector<std::string> occurrences;  // "position word key #number"
  bool operator==(const WalkedLine&) const = default;
};

// GoogleTest prints a value through a function of this name.
void PrintTo(const WalkedLine& line, std::ostream* out) {  // NOLINT(readability-identifier-naming)
  *out << (line.given ? "given" : "none") << ", line " << line.line_number << ", table "
       << line.table_on << ", carry " << line.tag_carry << ":";
  for (const std::string& occurrence : line.occurrences)
    *out << " [" << occurrence << "]";
}

// The word is read from bytes by its offset and length, and the key is looked up by its number.
// Two key tables that numbered their keys differently can still compare equal this way.
std::vector<std::string> described(const LineNumbering& numbering, const KeyTable& keys,
                                   std::string_view bytes) {
  std::vector<std::string> found;
  for (const LineOccurrence& o : numbering.occurrences()) {
    found.push_back(std::to_string(o.position) + " " +
                    std::string(bytes.substr(o.offset, o.length)) + " " +
                    std::string(keys.key(o.key)) + " #" + std::to_string(o.occurrence));
  }
  return found;
}

TEST(LongLineCut, GivesWhatTheWholeLineGives) {
  std::mt19937 random(1606);
  TempFolder folder;
  for (int round = 0; round < 400; ++round) {
    // Position fields one to three digits wide.
    std::size_t width = 1 + random() % 3;
    // Piece sizes range from single bytes up to a 4096-byte block.
    std::size_t piece_bytes = std::vector<std::size_t>{1, 2, 3, 7, 64, 4096}[random() % 6];
    SCOPED_TRACE("round " + std::to_string(round) + ", width " + std::to_string(width) +
                 ", pieces of " + std::to_string(piece_bytes));
    std::string text;
    std::vector<std::string> lines;
    for (int n = static_cast<int>(random() % 12); n > 0; --n) {
      std::string line = random() % 2 == 0 ? random_line(random, 30) : random_words(random, 60);
      // Up to two leading blanks go before each line, and each line ends in CR LF.
      lines.push_back(std::string(random() % 3, ' ') + line);
      text += lines.back() + "\r\n";
    }
    folder.write("page.htm", text);

    // The direct side: one LineCutter takes each whole line and numbers its words into its own key
    // table.
    KeyTable direct_keys;
    LineNumbering direct_numbering(direct_keys, LineNumbering::Keys::kAdd, width);
    LineCutter direct;
    std::vector<WalkedLine> expected;
    std::vector<std::string> expected_prepared;
    // The cut side: LongLineCut reads each line again from the page by its span, on holder's
    // state. It writes the prepared line to the lines file and hands over the words one at a time.
    KeyTable keys;
    LineNumbering numbering(keys, LineNumbering::Keys::kAdd, width);
    LineCutter holder;  // the state the long lines run on
    // The callback names the numbered work files inside the temp folder.
    LongLineCut long_cut([&](std::size_t n) { return folder.path() / ("w" + std::to_string(n)); },
                         piece_bytes, width);
    std::vector<WalkedLine> walked;
    std::vector<BodyMarks> marks;
    std::vector<BodyMarks> expected_marks;
    {
      PreparedLinesWriter prepared(folder.path() / "lines");
      LineReader source(folder.path() / "page.htm");
      PositionedReader again(folder.path() / "page.htm");
      std::string line;
      LineSpan span;
      bool same = true;
      // Two passes over the same page, so the state carried from one page start into the next is
      // compared too. The first difference stops both loops.
      for (int page = 0; page < 2 && same; ++page) {
        direct.start_page();
        holder.start_page();
        source.rewind();
        // read_line gives the line's span in the page, and the whole line is taken from the text
        // by that span.
        while (same && source.read_line(line, 0, span)) {
          std::string whole(text.substr(span.offset, span.length));
          WalkedLine d;
          d.given = direct.take_line(whole);
          if (d.given) {
            direct_numbering.take(direct.cuts().bytes, direct.cuts().words);
            d.occurrences = described(direct_numbering, direct_keys, direct.cuts().bytes);
            expected_prepared.push_back(direct.prepared_line());
            std::string lowered = to_lower(direct.prepared_line());
            // Whether the prepared line starts the body, and whether its lower-cased form holds
            // </body>. The lines file must record both marks for the line.
            expected_marks.push_back(
                {starts_body(direct.prepared_line()), contains(lowered, "</body>")});
          }
          d.line_number = direct.line_number();
          d.table_on = direct.state().table.on;
          d.tag_carry = direct.state().tag_carry;
          expected.push_back(d);

          WalkedLine s;
          std::string bytes;
          std::vector<WordRange> words;
          std::vector<std::uint64_t> ranks;
          s.given =
              long_cut.cut(holder.state(), again, span, prepared,
                           [&](std::uint64_t position, std::string_view word, std::uint64_t rank) {
                             // Each word is appended to one buffer with its position, offset and
                             // length. Its rank is kept beside it for take_ranked.
                             words.push_back({position, bytes.size(), word.size()});
                             bytes.append(word);
                             ranks.push_back(rank);
                           });
          if (s.given) {
            numbering.take_ranked(bytes, words, ranks);
            s.occurrences = described(numbering, keys, bytes);
            // The occurrences are read before end_ranked_line closes the line in the numbering.
            numbering.end_ranked_line();
          }
          s.line_number = holder.line_number();
          s.table_on = holder.state().table.on;
          s.tag_carry = holder.state().tag_carry;
          walked.push_back(s);
          // Stopping at the first difference keeps one fault from being reported again for every
          // later line.
          same = walked.back() == expected.back();
          EXPECT_EQ(walked.back(), expected.back()) << "line \"" << whole << "\"";
        }
        prepared.end_page();
      }
      prepared.close();
      // After a difference, the lines file is not checked.
      if (!same) return;
    }
    PreparedLinesReader read_back(folder.path() / "lines");
    std::vector<std::string> prepared_lines;
    std::string piece;
    BodyMarks line_marks;
    for (int page = 0; page < 2; ++page) {
      std::string long_line;
      // Every prepared line must come back as a long line whose text is joined from its pieces.
      // Any other answer ends the loop for that page.
      while (read_back.next(long_line, line_marks) == PreparedLinesReader::Next::kLongLine) {
        marks.push_back(line_marks);
        long_line.clear();
        while (read_back.piece(piece))
          long_line += piece;
        prepared_lines.push_back(long_line);
      }
    }
    EXPECT_EQ(prepared_lines, expected_prepared);
    EXPECT_EQ(marks, expected_marks);
  }
}

}  // namespace
}  // namespace docbase
