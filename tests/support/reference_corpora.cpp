/*
 * Builds named test corpora of text files, each drawn by its own maker function from a splitmix64
 * generator with a fixed seed per corpus, so a name yields the same bytes on every run. A maker
 * combines made-up vocabularies, prose lines and fixed edge-case texts and returns name and
 * content pairs. reference_corpus finds the name in kCorpora and starts a fresh generator each
 * call, so the order in which corpora are built does not change them. All helpers draw from the
 * one generator in sequence, so adding, removing or reordering a single draw changes every later
 * byte of that corpus.
 */
#include "support/reference_corpora.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace docbase {
namespace {

using Files = std::vector<CorpusFile>;

// splitmix64, written out so that every machine draws the same numbers; the
// standard distributions may differ between libraries.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Each call advances the state by a fixed step and scrambles it; changing any constant here
  // changes the content of every corpus.
  std::uint64_t next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // In [0, n) for n > 0; the modulo's slight bias does no harm here.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // Inclusive at both ends: between(1, 8) is 1 + below(8), giving 1 to 8; high must not be below
  // low.
  std::size_t between(std::size_t low, std::size_t high) { return low + below(high - low + 1); }
  // True with a chance of 1 in n, at the cost of one draw.
  bool one_in(std::size_t n) { return below(n) == 0; }

  template <typename T, std::size_t kCount>
  const T& pick(const T (&items)[kCount]) {
    // Each pick consumes exactly one draw, like every other call, so the order of calls fixes the
    // output.
    return items[below(kCount)];
  }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::uint64_t state_;
};

constexpr std::string_view kOnsets[] = {"b",  "c",  "d",  "f",  "g",  "h",  "k",  "l",  "m",
                                        "n",  "p",  "r",  "s",  "t",  "v",  "w",  "z",  "br",
                                        "ch", "cl", "dr", "gr", "pl", "sh", "st", "th", "tr"};
constexpr std::string_view kVowels[] = {"a", "e", "i", "o", "u", "ai", "ea", "io", "ou"};
// A made-up syllable is onset, vowel and coda; the three empty codas make an open syllable come up
// 3 times in 11.
constexpr std::string_view kCodas[] = {"", "", "", "n", "r", "s", "l", "m", "nd", "st", "x"};
// Words of one to three bytes: the short ones are no words to the program.
constexpr std::string_view kShortWords[] = {"a",   "I",   "an", "of", "to", "in",  "is",  "it",
                                            "on",  "be",  "we", "or", "by", "the", "and", "for",
                                            "but", "was", "Oh", "ok", "x",  "yz"};
constexpr std::string_view kTrailingMarks[] = {",", ".", ";",   ":",  "!",
                                               "?", ")", "...", "\"", "'s"};
constexpr std::string_view kLeadingMarks[] = {"(", "\"", "'", "[", "-"};

// Example: two syllables drawing br, ea, nd and then t, o and an empty coda give breandto.
std::string made_up_word(Random& random, std::size_t syllables) {
  std::string word;
  for (std::size_t i = 0; i < syllables; ++i) {
    word += random.pick(kOnsets);
    word += random.pick(kVowels);
    word += random.pick(kCodas);
  }
  return word;
}

std::string capitalized(std::string word) {
  // Only an ASCII lower-case first byte changes, by subtracting 32; a word opening with a mark or
  // a multibyte character stays as it is.
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
  return word;
}

std::string upper_case(std::string word) {
  for (char& c : word) {
    // ASCII letters only; every other byte is left alone.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return word;
}

// Each ASCII letter in either case at random: aPPlE.
std::string mixed_case(Random& random, std::string word) {
  for (char& c : word) {
    // A draw is made only for lower-case letters, so the number of draws consumed depends on the
    // word.
    if (c >= 'a' && c <= 'z' && random.one_in(2)) c = static_cast<char>(c - 32);
  }
  return word;
}

// count distinct made-up words, in the order drawn.
std::vector<std::string> vocabulary(Random& random, std::size_t count, std::size_t min_syllables,
                                    std::size_t max_syllables) {
  std::vector<std::string> words;
  std::set<std::string> seen;
  // A repeated word is dropped and drawing goes on, so count must stay within the distinct words
  // the syllable range can form.
  while (words.size() < count) {
    std::string word = made_up_word(random, random.between(min_syllables, max_syllables));
    if (seen.insert(word).second) words.push_back(word);
  }
  return words;
}

// A line of prose: a capital first, now and then a short word, marks around
// some words, the odd double blank.
std::string prose_line(Random& random, const std::vector<std::string>& words, std::size_t count) {
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    // One gap in 15 becomes a double blank.
    if (i > 0) line += random.one_in(15) ? "  " : " ";
    // One word in 5 comes from kShortWords, the rest from the vocabulary; either way each step
    // writes exactly one word.
    std::string word =
        random.one_in(5) ? std::string(random.pick(kShortWords)) : random.pick(words);
    // Changes build in this order: capital, sometimes all capitals, then a leading mark, so the
    // mark lands before the capital, as in (The.
    if (i == 0 || random.one_in(12)) word = capitalized(word);
    if (random.one_in(30)) word = upper_case(word);
    if (random.one_in(20)) word.insert(0, random.pick(kLeadingMarks));
    if (random.one_in(8)) word += random.pick(kTrailingMarks);
    line += word;
  }
  // Two lines in three end with a full stop; a line of count 0 stays empty and draws nothing here.
  if (count > 0 && random.below(3) != 0) line += ".";
  return line;
}

std::string letters(Random& random, std::size_t size) {
  // The fill byte is overwritten; each position takes one draw of 26 letters.
  std::string word(size, 'a');
  for (char& c : word)
    c = static_cast<char>('a' + random.below(26));
  return word;
}

std::string numbered(std::string_view stem, std::size_t number, std::size_t width,
                     std::string_view extension = ".txt") {
  // Zero-pads up to width only: numbered("note_", 4, 3) is note_004.txt, while numbered("n",
  // 12345, 4) keeps all digits as n12345.txt.
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return std::string(stem) + digits + std::string(extension);
}

// -- The corpora ----------------------------------------------------------

// One text of paragraphs, with lines around the 28 words up to which a line
// is its own search phrase.
Files single_text(Random& random) {
  // A title line and a blank line open the text; each of 30 paragraphs has 1 to 8 lines and ends
  // with a blank line.
  std::vector<std::string> words = vocabulary(random, 300, 1, 3);
  // The drawn length is the exact word count of a line, since prose_line writes one word per step.
  constexpr std::size_t kLineLengths[] = {1, 3, 7, 12, 20, 27, 28, 29, 30, 45, 80};
  std::string text = "The Tale of the Seeded Text\n\n";
  for (int paragraph = 0; paragraph < 30; ++paragraph) {
    std::size_t lines = random.between(1, 8);
    for (std::size_t i = 0; i < lines; ++i)
      text += prose_line(random, words, random.pick(kLineLengths)) + "\n";
    text += "\n";
  }
  text += "The end.\n";
  return {{"tale.txt", text}};
}

// A few hundred small texts under names of four styles, sharing a small
// vocabulary: one word on every page, one on the first and last, one on every
// fiftieth, so that next-page links cross many groups.
Files many_texts(Random& random) {
  // Names cycle by i modulo 4: i from 0 to 3 gives note_000.txt, n0001.txt, chapter 2.txt and
  // t-3.txt.
  constexpr std::size_t kTexts = 320;
  std::vector<std::string> words = vocabulary(random, 120, 1, 2);
  Files files;
  for (std::size_t i = 0; i < kTexts; ++i) {
    std::string name;
    switch (i % 4) {
      case 0:
        name = numbered("note_", i, 3);
        break;
      case 1:
        name = numbered("n", i, 4);
        break;
      case 2:
        name = "chapter " + std::to_string(i) + ".txt";
        break;
      default:
        name = "t-" + std::to_string(i) + ".txt";
        break;
    }
    std::string text;
    // One text in 10 has a single line; the other count is drawn only when that test fails.
    std::size_t lines = random.one_in(10) ? 1 : random.between(1, 6);
    for (std::size_t line = 0; line < lines; ++line)
      text += prose_line(random, words, random.between(1, 15)) + "\n";
    // The closing line marks the pages: everywhere on all 320, bookend on texts 0 and 319,
    // fiftieth on texts 7, 57, up to 307, seven in all.
    text += "everywhere";
    if (i == 0 || i == kTexts - 1) text += " bookend";
    if (i % 50 == 7) text += " fiftieth";
    text += "\n";
    files.push_back({name, text});
  }
  return files;
}

// Appends word to line as a word whose first byte stands at 1-based
// position, blanks filling the gap. The line must end before position - 1.
void place_word(std::string& line, std::size_t position, std::string_view word) {
  // Example: after the word at 999,900 the line is 999,907 bytes, so placing at 999,991 appends 83
  // blanks and the word fills bytes 999,991 to 999,998.
  line.append(position - 1 - line.size(), ' ');
  line += word;
}

// Lines of thousands of words; one line of more than 1,000,000 bytes, where a
// position in the line takes a seventh digit, with the same words on both
// sides of that point; words of around 4096 bytes and longer.
Files long_lines(Random& random) {
  std::vector<std::string> words = vocabulary(random, 400, 1, 3);
  std::string huge;
  // Vocabulary words are at most 18 bytes, so the loop stops within a few bytes of 999,000,
  // leaving room for the first placed word.
  while (huge.size() < 999'000) {
    if (!huge.empty()) huge += ' ';
    huge += random.one_in(6) ? capitalized(random.pick(words)) : random.pick(words);
  }
  place_word(huge, 999'900, "boundary");
  place_word(huge, 999'991, "boundary");  // its last byte at 999,998
  // Starts exactly at byte 1,000,000, and Boundary at 1,000,010 follows, so the word appears at
  // six- and seven-digit positions in both spellings.
  place_word(huge, 1'000'000, "boundary");
  place_word(huge, 1'000'010, "Boundary");
  // The 5000 letters fill bytes 1,000,100 to 1,005,099, with blanks up to beyond at 1,005,200.
  place_word(huge, 1'000'100, letters(random, 5000));
  place_word(huge, 1'005'200, "beyond");
  // Random words resume up to about 1,060,000 bytes; the line then ends with boundary and beyond
  // once more.
  while (huge.size() < 1'060'000) {
    huge += ' ';
    huge += random.one_in(6) ? capitalized(random.pick(words)) : random.pick(words);
  }
  huge += " boundary beyond lastword";
  Files files;
  // The short second line repeats boundary, so the word appears on two lines of one file.
  files.push_back({"huge_line.txt", huge + "\nboundary on a short second line\n"});

  std::string thousands;
  for (std::size_t line = 0; line < 6; ++line) {
    thousands += prose_line(random, words, random.between(1500, 4000));
    // Even-numbered lines end in LF, odd ones in CR LF.
    thousands += line % 2 == 0 ? "\n" : "\r\n";
  }
  files.push_back({"thousands.txt", thousands});

  std::string long_words = "words around the longest field a record may hold\n";
  // Word sizes on both sides of 4096: one below, equal, one above and one far above.
  for (std::size_t size : {4095u, 4096u, 4097u, 9000u}) {
    long_words += "before " + letters(random, size) + " after\n";
  }
  long_words += "\"" + letters(random, 4200) + "\" quoted, and one alone:\n";
  // The file ends on this 6000-letter word.
  long_words += letters(random, 6000);  // no line break after it
  files.push_back({"long_words.txt", long_words});
  return files;
}

// Tens of thousands of distinct words, with long shared beginnings, numbers
// of every form the leading-number reading knows, and repeats on other pages.
Files large_vocabulary(Random& random) {
  // Up to 1500 more words share the long beginning interconnectedness; a one-syllable tail already
  // drawn is dropped, so fewer may be added.
  std::vector<std::string> words = vocabulary(random, 28'000, 2, 4);
  std::set<std::string> seen(words.begin(), words.end());
  for (std::size_t i = 0; i < 1500; ++i) {
    std::string word = "interconnectedness" + made_up_word(random, 1);
    if (seen.insert(word).second) words.push_back(word);
  }
  Files files;
  std::size_t next = 0;
  // Words are laid out in drawing order, up to 100 lines per page and 6 to 20 new words per line,
  // with pages added, vocabulary_01.txt onward, until every word is placed once.
  for (std::size_t page = 0; next < words.size(); ++page) {
    std::string text;
    for (std::size_t line = 0; line < 100 && next < words.size(); ++line) {
      std::size_t count = random.between(6, 20);
      for (std::size_t i = 0; i < count && next < words.size(); ++i) {
        if (i > 0) text += ' ';
        // One time in 5 an earlier word is repeated before the new one; next above zero keeps
        // below(next) valid, and the repeat does not count toward the line's new words.
        if (next > 0 && random.one_in(5)) {
          text += words[random.below(next)] + ' ';
        }
        text += random.one_in(10) ? capitalized(words[next]) : words[next];
        ++next;
      }
      text += "\n";
    }
    files.push_back({numbered("vocabulary_", page + 1, 2), text});
  }

  // One form of thirteen is empty, so some tokens have digits alone.
  constexpr std::string_view kNumberForms[] = {"",   "0",   "00", "-",  "+",   "1e", "0.",
                                               ".5", "12d", "x",  "3,", "1E+", "0x"};
  std::string numbers;
  for (std::size_t line = 0; line < 50; ++line) {
    for (std::size_t i = 0; i < 12; ++i) {
      if (i > 0) numbers += ' ';
      numbers += random.pick(kNumberForms);
      // A value below 10^12 shifted right by 0 to 39 bits spreads digit counts widely:
      // 999,999,999,999 shifted by 39 gives 1.
      std::uint64_t value = random.next() % 1'000'000'000'000ULL;
      // A token is a prefix form, digits and, one time in 6, a one-syllable tail: prefix 0x with
      // digits 255 gives 0x255.
      numbers += std::to_string(value >> random.below(40));
      if (random.one_in(6)) numbers += made_up_word(random, 1);
    }
    numbers += "\n";
  }
  files.push_back({"numbers.txt", numbers});
  return files;
}

// Words that look like the program's own names: word ids, page and index
// names, anchors.
Files program_names(Random& random) {
  // Exact forms sit beside near misses with other digit counts, upper case, anchors and wildcard
  // patterns.
  constexpr std::string_view kNames[] = {"id00000007",
                                         "xid00000012y",
                                         "id000000123",
                                         "page_02.htm",
                                         "page_2.htm",
                                         "i_1.htm",
                                         "s_1.htm",
                                         "files_list.htm",
                                         "index.htm",
                                         "Pages_list",
                                         "pages_list",
                                         "id00000001",
                                         "id00000002_3",
                                         "id99999999",
                                         "ID00000007",
                                         "id0000007",
                                         "#id00000003",
                                         "page_02.htm#id00000007_1",
                                         "i_2.htm#id00000002",
                                         "s_1.htm#id00000001_1",
                                         "index.htm#id00000004",
                                         "files_list.htm#page_02.htm",
                                         "f_promote.htm",
                                         "page_01.htm",
                                         "page_001.htm",
                                         "wrd_24_1.txt",
                                         "dir_01.txt",
                                         "txt_in",
                                         "htm_out",
                                         "page_*.htm",
                                         "i_*.htm"};
  std::vector<std::string> words = vocabulary(random, 60, 1, 2);
  Files files;
  // Six files, each opening with the same fixed line of look-alike names.
  for (std::string name :
       {"ids.txt", "index.txt", "files_list.txt", "pages_list.txt", "Pages.txt", "anchors.txt"}) {
    std::string text = "id00000007 xid00000012y id000000123 page_02.htm page_2.htm\n";
    std::size_t lines = random.between(20, 40);
    for (std::size_t line = 0; line < lines; ++line) {
      std::size_t count = random.between(1, 14);
      for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        // One token in three is a made-up word, two in three a name from kNames.
        text += random.below(3) == 0 ? random.pick(words) : std::string(random.pick(kNames));
      }
      text += "\n";
    }
    files.push_back({name, text});
  }
  return files;
}

// One word in many spellings, double quotes in and around words, &nbsp;,
// punctuation, words of one and two bytes.
Files spellings_and_quotes(Random& random) {
  Files files;
  files.push_back({"fixed.txt",
                   "Apple apple APPLE aPPLE Apple. apple, (apple) \"apple\" apple's\n"
                   "apple\nAPPLE\nApple\n"
                   "Hello, world. Hello world! hello, World. HELLO,WORLD.\n"
                   "\"quoted\" say\"hi\"there \"\"doubled\"\" \"open only\n"
                   "close only\" a\"b\"c\"d \"\"\" \"x\" \"xy\" \"xyz\"\n"
                   "&nbsp; word&nbsp;word &nbsp;&nbsp; &nbsp;lead trail&nbsp; &NBSP; &amp; "
                   "&lt;tag&gt;\n"
                   "a I to of ok an me go x yz abc ab. a, I.\n"
                   "end-of-line-hyphen- -dash -- --- ... ,,, ;;; !!! ???\n"});
  // Each base word gets its letters' case drawn one by one through mixed_case.
  constexpr std::string_view kBases[] = {"apple", "hello", "world", "quote", "river",
                                         "nbsp",  "ok",    "a",     "stone", "light"};
  // Prefix and suffix pairs; the first leaves the word bare.
  constexpr std::string_view kWrappers[][2] = {
      {"", ""},       {"\"", "\""}, {"\"", ""}, {"", "\""}, {"(", ")"},      {"&nbsp;", ""},
      {"", "&nbsp;"}, {"", ","},    {"", "."},  {"'", "'"}, {"\"\"", "\"\""}};
  // Four generated pages, spellings_1.txt to spellings_4.txt, join the fixed.txt text.
  for (std::size_t page = 1; page <= 4; ++page) {
    std::string text;
    std::size_t lines = random.between(40, 70);
    for (std::size_t line = 0; line < lines; ++line) {
      std::size_t count = random.between(1, 12);
      for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        std::string word = mixed_case(random, std::string(random.pick(kBases)));
        if (random.one_in(6)) {
          // The insertion point runs from 0 to the word's length, so a quote or &nbsp; can land
          // before, inside or after the word, before the wrapper goes around it.
          std::size_t at = random.below(word.size() + 1);
          word.insert(at, random.one_in(2) ? "\"" : "&nbsp;");
        }
        const auto& wrapper = random.pick(kWrappers);
        text += std::string(wrapper[0]) + word + std::string(wrapper[1]);
      }
      text += "\n";
    }
    files.push_back({numbered("spellings_", page, 1), text});
  }
  return files;
}

// Tables, script and style blocks, links near and far, look_at: lines, tags
// left open at the end of a line and of a text, <br> and <pre>.
Files markup(Random& random) {
  Files files;
  files.push_back({"tables.txt",
                   "words before the table\n"
                   "<table border=\"1\" width=\"100%\">\n"
                   "<tr><td>cell one</td><td>cell two</td></tr>\n"
                   "<tr>\n<td>a cell on its own line</td>\n</tr>\n"
                   "</table>\n"
                   "words between tables\n"
                   "<TABLE><TR><TD>upper case table</TD></TR></TABLE> words after on the line\n"
                   "<table><tr><td>one line table</td></tr></table>\n"
                   "words after the tables\n"});
  files.push_back({"table_left_open.txt",
                   "a table that never closes\n"
                   "<table class=\"open\">\n"
                   "<tr><td>first cell</td>\n"
                   "<td>second cell</td></tr>\n"
                   "text inside the open table\n"});
  // In byte order this name directly follows table_left_open.txt, as scripts_next.txt follows
  // scripts.txt.
  files.push_back({"table_left_open_next.txt", "the text after the open table\n"});
  files.push_back({"scripts.txt",
                   "before the script\n"
                   "<script>\n"
                   "var hidden = \"no words here\";\n"
                   "function f() { return 1 < 2; }\n"
                   "</script>\n"
                   "between the blocks\n"
                   "<script type=\"text/javascript\">var inline = 1;</script> same line words\n"
                   "<SCRIPT>\nupper case script words\n</SCRIPT>\n"
                   "< script >\nblanks inside the tag\n</ script>\n"
                   "<style>\np { color: red; }\n.hidden { display: none; }\n</style>\n"
                   "<STYLE>body { margin: 0 }</STYLE> after upper style\n"
                   "<p style=\"color: blue\">styled words stay</p>\n"
                   "after the blocks\n"
                   "<script>\nnever closed script\nto the end of the text\n"});
  files.push_back({"scripts_next.txt", "words after a script left open\n"});
  files.push_back({"links.txt",
                   "<a href=\"#12\">two words</a>\n"
                   "<a href=\"#2500\">x</a>\n"
                   "<a href=\"#2000\">at the limit</a>\n"
                   "<a href=\"#2001\">just past</a>\n"
                   "<a href = \"#3000\">spaced far</a>\n"
                   "<A HREF=\"#12\">upper case link</A>\n"
                   "<a href=\"page_02.htm\">named page</a> and <a href=\"#7\">seven</a>\n"
                   "<a href=#2500>no quotes far</a>\n"
                   "look_at: <a href=\"#5\">five</a>\n"
                   "<a href=\"#5\">five first</a> look_at: after\n"
                   "look_at: plain words\n"
                   "LOOK_AT: <a href=\"#6\">upper look</a>\n"
                   "text look_at:<a href=\"#9000\">far look</a>\n"});
  files.push_back({"brackets.txt",
                   "words before an open bracket <\n"
                   "continued words > after the close\n"
                   "<div\nclass=\"across lines\">inside the div</div>\n"
                   "one<br>two<br/>three <br> four\n"
                   "<pre>\n"
                   "   preformatted   with   blanks\n"
                   "\tand a tab\n"
                   "</pre>\n"
                   "<!-- a comment with words -->\n"
                   "x < y and y > z\n"
                   "<<double>> <> <b>bold</b>words a<i>b</i>c\n"
                   "<\n"
                   "last line open <"});
  constexpr std::string_view kTags[] = {"<b>",
                                        "</b>",
                                        "<i>",
                                        "</i>",
                                        "<br>",
                                        "<p>",
                                        "</p>",
                                        "<td>",
                                        "</td>",
                                        "<span id=\"x\">",
                                        "</span>",
                                        "<a href=\"#3\">",
                                        "</a>",
                                        "<",
                                        ">",
                                        "<hr>",
                                        "<img src=\"a.png\">"};
  std::vector<std::string> words = vocabulary(random, 80, 1, 2);
  std::string text;
  for (std::size_t line = 0; line < 120; ++line) {
    std::size_t count = random.between(1, 12);
    for (std::size_t i = 0; i < count; ++i) {
      // Three gaps in four get a blank; otherwise tags and words run together, as in word<b>.
      if (i > 0 && !random.one_in(4)) text += ' ';
      text += random.below(3) == 0 ? std::string(random.pick(kTags)) : random.pick(words);
    }
    text += "\n";
  }
  files.push_back({"random_markup.txt", text});
  return files;
}

// Words of two-, three- and four-byte characters, combining marks, a
// byte-order mark, bytes that are no UTF-8.
Files utf8(Random& random) {
  constexpr std::string_view kWords[] = {"Привет",
                                         "привет",
                                         "ПРИВЕТ",
                                         "мир",
                                         "Мир",
                                         "ёж",
                                         "Ёж",
                                         "ж",
                                         "жж",
                                         "щука",
                                         "Čas",
                                         "čas",
                                         "Straße",
                                         "STRASSE",
                                         "naïve",
                                         "café",
                                         "Ελλάδα",
                                         "ελλάδα",
                                         "中文",
                                         "東京",
                                         "日本語",
                                         "漢字",
                                         "中",
                                         "한국어",
                                         "עברית",
                                         "العربية",
                                         "😀",
                                         "😀😀",
                                         "👍🏽",
                                         "🇩🇪",
                                         "👨‍👩‍👧",
                                         "❤️",
                                         "e\xcc\x81",
                                         "cafe\xcc\x81",
                                         "a\u00a0b",
                                         "x\xe3\x80\x80y",
                                         "zero\xe2\x80\x8bwidth"};
  constexpr std::string_view kInvalid[] = {
      "\x80",   "\xe2\x82",         "\xc0\xaf", "\xff\xfe", "\xed\xa0\x80",
      "ab\xfe", "\xf4\x90\x80\x80", "\xc3",     "tail\xe2"};
  // With invalid false the third draw is skipped, so clean lines consume fewer numbers than lines
  // that may hold invalid bytes.
  auto line_of = [&](std::size_t count, bool invalid) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) line += ' ';
      line += invalid && random.one_in(3) ? random.pick(kInvalid) : random.pick(kWords);
      if (random.one_in(8)) line += random.pick(kTrailingMarks);
    }
    return line;
  };
  Files files;
  // A byte-order mark opens bom.txt; bom_then_word.txt carries a second one after a CR LF, inside
  // the text.
  std::string bom = "\xef\xbb\xbf" + line_of(8, false) + "\n";
  bom += line_of(5, false) + "\n";
  files.push_back({"bom.txt", bom});
  files.push_back({"bom_only.txt", "\xef\xbb\xbf"});
  files.push_back({"bom_then_word.txt", "\xef\xbb\xbfword\r\n\xef\xbb\xbf inside\r\n"});
  std::string scripts;
  for (std::size_t line = 0; line < 80; ++line)
    scripts += line_of(random.between(1, 20), false) + "\n";
  files.push_back({"scripts_of_the_world.txt", scripts});
  std::string invalid;
  for (std::size_t line = 0; line < 40; ++line)
    invalid += line_of(random.between(1, 15), true) + "\n";
  // The file ends on the cut bytes, with no line break after them.
  invalid += "cut at the end \xe2\x82";
  files.push_back({"invalid.txt", invalid});
  return files;
}

// Empty and blank texts, every line end, leading and trailing blanks and tabs.
Files line_ends_and_blanks(Random& random) {
  std::vector<std::string> words = vocabulary(random, 40, 1, 2);
  // Each line has 1 to 9 words and the given ending, the last line included.
  auto lines_ending = [&](std::string_view end, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
      text += prose_line(random, words, random.between(1, 9)) + std::string(end);
    return text;
  };
  Files files;
  files.push_back({"empty.txt", ""});
  files.push_back({"blanks.txt", "   \n\t\n  \t  \r\n\n"});
  files.push_back({"blanks_no_break.txt", "        "});
  files.push_back({"only_breaks.txt", "\n\n\r\n\r\r\n"});
  files.push_back({"cr_only.txt", lines_ending("\r", 12)});
  files.push_back({"lf_only.txt", lines_ending("\n", 12)});
  files.push_back({"crlf.txt", lines_ending("\r\n", 12)});
  files.push_back({"no_last_break.txt", lines_ending("\n", 5) + "last line without a break"});
  files.push_back({"cr_no_last_break.txt", lines_ending("\r", 3) + "last\rline"});
  std::string mixed;
  // Endings include LF CR and CR CR LF, and lines of 0 words put empty lines between them.
  constexpr std::string_view kEnds[] = {"\n", "\r\n", "\r", "\n\r", "\r\r\n"};
  for (std::size_t i = 0; i < 30; ++i) {
    mixed += prose_line(random, words, random.between(0, 8));
    mixed += random.pick(kEnds);
  }
  files.push_back({"mixed_ends.txt", mixed});
  std::string edges;
  // The start and end of each line pick their blanks and tabs separately.
  constexpr std::string_view kEdges[] = {"", " ", "  ", "\t", "\t\t", " \t ", "    "};
  for (std::size_t i = 0; i < 30; ++i) {
    edges += random.pick(kEdges);
    edges += prose_line(random, words, random.between(1, 8));
    edges += random.pick(kEdges);
    edges += "\n";
  }
  files.push_back({"leading_and_trailing.txt", edges});
  files.push_back({"tabs_between.txt", "tab\tseparated\twords\n\ttwo\t\ttabs\n \t mixed \t \n"});
  return files;
}

// Names the program must rename, that clash once renamed or that it keeps
// for pages of its own; files it must not take.
Files file_names(Random& random) {
  constexpr std::string_view kNames[] = {"my report-2024.txt",
                                         "my_report_2024.txt",
                                         "a b.txt",
                                         "a_b.txt",
                                         "A_B.txt",
                                         "page_3.txt",
                                         "file_page_3.txt",
                                         "page.txt",
                                         "Notes.TXT",
                                         "Mixed.Txt",
                                         "résumé.txt",
                                         "данные.txt",
                                         "日本語.txt",
                                         "emoji 😀.txt",
                                         "f_promote.txt",
                                         "i_1.txt",
                                         "s_2.txt",
                                         "i.txt",
                                         "s.txt",
                                         "index.txt",
                                         "files_list.txt",
                                         "x.txt.txt",
                                         "x.txt",
                                         "dots.in.name.txt",
                                         "semi;colon.txt",
                                         "quote'name.txt",
                                         "  leading blanks.txt",
                                         "trailing blank .txt",
                                         "123.txt",
                                         "readme.md",
                                         "notes.text",
                                         "sub/inner.txt"};
  std::vector<std::string> words = vocabulary(random, 30, 1, 2);
  Files files;
  // Each text opens by naming its own file name; names include files not ending in .txt and
  // sub/inner.txt, a path inside a sub-folder.
  for (std::string_view name : kNames) {
    std::string text = "This text came as " + std::string(name) + "\n";
    std::size_t lines = random.between(1, 4);
    for (std::size_t line = 0; line < lines; ++line)
      text += prose_line(random, words, random.between(2, 10)) + "\n";
    files.push_back({std::string(name), text});
  }
  return files;
}

// A hundred texts (a page count where page numbers may gain a digit), each of
// lines of every kind above, with a line end of its own.
Files mixed(Random& random) {
  std::vector<std::string> words = vocabulary(random, 200, 1, 3);
  constexpr std::string_view kOddLines[] = {
      "id00000007 page_02.htm i_1.htm s_1.htm index.htm files_list.htm",
      "Apple apple APPLE \"quoted\" say\"hi\"there &nbsp;x",
      "<table><tr><td>cell</td></tr></table>",
      "<table>",
      "<script>hidden words</script>",
      "<a href=\"#12\">two words</a> <a href=\"#2500\">x</a>",
      "look_at: <a href=\"#4\">four</a>",
      "open <",
      "> closed",
      "Привет мир 中文 😀 \xef\xbb\xbf mark",
      "broken \x80 bytes \xe2\x82",
      "\t lead and trail \t",
      "",
      "  "};
  constexpr std::string_view kEnds[] = {"\n", "\r\n", "\r"};
  Files files;
  for (std::size_t i = 1; i <= 100; ++i) {
    // One line end per text, used for all its lines.
    std::string_view end = random.pick(kEnds);
    std::string text;
    std::size_t lines = random.between(1, 30);
    for (std::size_t line = 0; line < lines; ++line) {
      // One line in three is a fixed odd line, the rest prose of 1 to 35 words.
      text += random.one_in(3) ? std::string(random.pick(kOddLines))
                               : prose_line(random, words, random.between(1, 35));
      // Every line but the last gets the end; the last gets it four times in five, and one_in(5)
      // is drawn only for that line.
      if (line + 1 < lines || !random.one_in(5)) text += end;
    }
    // Names run from m001.txt to m100.txt.
    files.push_back({numbered("m", i, 3), text});
  }
  return files;
}

// Ties a corpus name to its seed and maker function.
struct CorpusMaker {
  std::string_view name;
  std::uint64_t seed;
  Files (*make)(Random&);
};

// Each corpus has its own fixed seed and a fresh generator, so changing one maker leaves the other
// corpora's files unchanged.
constexpr CorpusMaker kCorpora[] = {
    {"single_text", 0x5eed0001, single_text},
    {"many_texts", 0x5eed0002, many_texts},
    {"long_lines", 0x5eed0003, long_lines},
    {"large_vocabulary", 0x5eed0004, large_vocabulary},
    {"program_names", 0x5eed0005, program_names},
    {"spellings_and_quotes", 0x5eed0006, spellings_and_quotes},
    {"markup", 0x5eed0007, markup},
    {"utf8", 0x5eed0008, utf8},
    {"line_ends_and_blanks", 0x5eed0009, line_ends_and_blanks},
    {"file_names", 0x5eed000a, file_names},
    {"mixed", 0x5eed000b, mixed},
};

}  // namespace

// Names come in table order.
std::vector<std::string> reference_corpus_names() {
  std::vector<std::string> names;
  for (const CorpusMaker& corpus : kCorpora)
    names.emplace_back(corpus.name);
  return names;
}

std::vector<CorpusFile> reference_corpus(std::string_view name) {
  for (const CorpusMaker& corpus : kCorpora) {
    if (corpus.name != name) continue;
    // A fresh generator per call: the same name gives the same files however often, and in
    // whatever order, corpora are built.
    Random random(corpus.seed);
    return corpus.make(random);
  }
  // An unknown name gives an empty list.
  return {};
}

}  // namespace docbase
