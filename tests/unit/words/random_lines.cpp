/*
 * Builds random lines from fragments that the line rules react to, and gives the set of ways to
 * cut a line into pieces. The piecewise tests use it to compare readers fed pieces with whole-line
 * functions. Each function draws only from the std::mt19937 it is given, so a fixed seed repeats
 * the same lines and cuttings.
 */
#include "unit/words/random_lines.h"

#include <algorithm>
#include <iterator>

namespace docbase {

std::string random_line(std::mt19937& random, std::size_t most_pieces) {
  static const char* const kPieces[] = {"<",         ">",        " ",          "  ",
                                        "a",         "Word",     "\"",         "href=",
                                        "HREF=",     "href =",   "=\"#12\">",  "=\"#2500\">",
                                        "=#3e3",     "<br>",     "</a>",       "<a href=\"#12\">",
                                        "\xd0\x96",  "&nbsp;",   "<b>",        "look_at:",
                                        "LOOK_AT:",  "\t",       "\x01",       "<script>",
                                        "</script>", "< script", "SCRIPT",     "<style>",
                                        "</STYLE>",  "style=",   "<body>",     "</BODY>",
                                        "body",      "<table ",  "</Table",    "<pre>",
                                        "</pre>",    "x",        "id00000012", "2001",
                                        "-5"};
  // The piece count is uniform over 0 to most_pieces inclusive, so empty lines occur too.
  std::uniform_int_distribution<std::size_t> count(0, most_pieces);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::string line;
  for (std::size_t n = count(random); n > 0; --n) {
    // About one pick in 40 becomes a run of 1 to 300 copies of one byte, long enough to cross the
    // 40-byte cap that cuttings puts on its random pieces.
    if (random() % 40 == 0) {
      static const char kRuns[] = {' ', 'x', '<', '>', '"', '0'};
      line.append(1 + random() % 300, kRuns[random() % std::size(kRuns)]);
      continue;
    }
    line += kPieces[piece(random)];
  }
  return line;
}

std::string random_words(std::mt19937& random, std::size_t most_words) {
  static const char* const kWords[] = {"apple",
                                       "Apple",
                                       "APPLE",
                                       "pear",
                                       "Pear,",
                                       "abc",
                                       "abc!",
                                       "abcd",
                                       "a&nbsp;b",
                                       "&NBSP;x",
                                       "\"quoted\"",
                                       "say\"hi\"there",
                                       "ok",
                                       "x",
                                       "plum",
                                       "PLUM",
                                       "\xc3\xa9t\xc3\xa9",
                                       "<b>",
                                       "</b>",
                                       "href=\"#7\">",
                                       "<a",
                                       "look_at:"};
  std::string line;
  // random() % (most_words + 1) gives 0 to most_words words, joined by one or two blanks with none
  // before the first.
  for (std::size_t n = random() % (most_words + 1); n > 0; --n) {
    if (!line.empty()) line.append(1 + random() % 2, ' ');
    line += kWords[random() % std::size(kWords)];
  }
  return line;
}

// For a line of n > 0 bytes this gives n + 4 cuttings: the whole line, n - 1 two-piece splits,
// single bytes and three random cuts. An empty line gives two cuttings, the second with no pieces
// at all.
std::vector<std::vector<std::string_view>> cuttings(std::string_view line, std::mt19937& random) {
  std::vector<std::vector<std::string_view>> all;
  all.push_back({line});
  for (std::size_t at = 1; at < line.size(); ++at)
    all.push_back({line.substr(0, at), line.substr(at)});
  std::vector<std::string_view> bytes;
  for (std::size_t at = 0; at < line.size(); ++at)
    bytes.push_back(line.substr(at, 1));
  all.push_back(bytes);
  for (int round = 0; round < 3 && !line.empty(); ++round) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < line.size();) {
      // Sizes run from 1 to min(n, 40). substr clamps the last piece: with n = 10 and at = 8, a
      // size of 5 yields 2 bytes and ends the loop.
      std::size_t size = 1 + random() % std::min<std::size_t>(line.size(), 40);
      pieces.push_back(line.substr(at, size));
      at += size;
    }
    all.push_back(pieces);
  }
  return all;
}

}  // namespace docbase
