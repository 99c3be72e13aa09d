#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// One file of a corpus: its name in txt_in (a "/" makes a subfolder) and its bytes.
struct CorpusFile {
  std::string name;
  std::string bytes;
};

// The names of the reference corpora, in a fixed order. Each is a C
// identifier, so that it can name a test.
std::vector<std::string> reference_corpus_names();

// The files of the named corpus, made from its own seed with arithmetic of our
// own: the same bytes on every machine, compiler and run. Empty for a name
// that is not in the list.
std::vector<CorpusFile> reference_corpus(std::string_view name);

}  // namespace docbase
