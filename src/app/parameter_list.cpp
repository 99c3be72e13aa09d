/*
 * Writes publisher_para.txt in four sections, each a header line followed by its choice lines:
 * code pages as name and description pairs, then font colours, font sizes and the find-word
 * answers. The presentation-parameters step reads the file back. It counts the lines before the
 * first line containing "font color" to get the number of code-page pairs: 1 header plus 11 pairs
 * makes 23 lines, and 23 / 2 gives 11. After a line containing "code page", it reads that many
 * name and description pairs.
 */
#include "app/parameter_list.h"

#include <string_view>

#include "platform/record_file.h"

namespace docbase {
namespace {

// The descriptions too long for one line of code.
constexpr std::string_view kCentralEurope =
    "Central Europe languages: Albanian, Croatian, Czech, Hungarian, Polish, Romanian, Serbian "
    "(Latin), Slovak, Slovenian";
constexpr std::string_view kCyrillic =
    "Cyrillic languages: Azeri, Belarusian, Bulgarian, Macedonian, Kazakh, Kyrgyz, Mongolian, "
    "Russian, Serbian, Tatar, Ukrainian, Uzbek";
constexpr std::string_view kLatin1 =
    "Latin 1 languages: Afrikaans, Basque, Catalan, Danish, Dutch, English, Faroese, Finnish, "
    "French, Galician, German, Icelandic, Indonesian, Italian, Malay, Norwegian, Portuguese, "
    "Spanish, Swahili, Swedish";

// Each code page is a name line followed by its description line.
constexpr std::string_view kCodePageLines[] = {
    "Windows-1250",  kCentralEurope,
    "Windows-1251",  kCyrillic,
    "Windows-1252",  kLatin1,
    "Windows-1253",  "Greek",
    "Windows-1254",  "Turkic languages: Azeri (Latin), Turkish, Uzbek (Latin)",
    "Windows-1255",  "Hebrew",
    "Windows-1256",  "Arabic, Farsi, Urdu",
    "Windows-1257",  "Baltic languages: Estonian, Latvian, Lithuanian",
    "Windows-1258",  "Vietnamese",
    "Windows-54936", "China",
    "Windows-65001", "Unicode",
};

constexpr std::string_view kFontColorLines[] = {
    "black", "blue", "brown", "chartreuse", "coral", "forestgreen", "green", "coralyellow", "red",
};

constexpr std::string_view kFontSizeLines[] = {
    "60%", "80%", "100%", "120%", "140%", "160%", "180%", "200%",
};

constexpr std::string_view kFindWordLines[] = {"yes", "no"};

// The array is taken by reference, so kCount is deduced and the loop covers every element.
template <std::size_t kCount>
void write_section(LineWriter& list, std::string_view header,
                   const std::string_view (&lines)[kCount]) {
  list.write_line(header);
  for (std::string_view line : lines)
    list.write_line(line);
}

}  // namespace

void write_parameter_list(RunState& run) {
  LineWriter list(run.file("publisher_para.txt"));
  // The header must keep "CODE PAGE", and the next header must keep "FONT COLOR": the reader finds
  // both in lowercase.
  write_section(list, "====== CODE PAGE ======", kCodePageLines);
  write_section(list, "====== FONT COLOR ======", kFontColorLines);
  write_section(list, "====== FONT SIZE ======", kFontSizeLines);
  write_section(list, "====== FIND WORD MENU ======", kFindWordLines);
  // Closed before the presentation-parameters step opens the file for reading.
  list.close();
}

}  // namespace docbase
