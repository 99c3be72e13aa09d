// The floor of writing a document base from one thread: files of the given
// sizes (one decimal size per line on standard input) written with fwrite in
// 64 KiB chunks into the folder named by the one argument, each closed before
// the next; nothing else done. whole_run.py times it and removes the files.
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwrite_floor FOLDER < sizes\n");
    return 2;
  }
  constexpr std::size_t kChunk = std::size_t{64} << 10;
  std::vector<char> chunk(kChunk, 'x');
  unsigned long long size = 0;
  for (unsigned long long number = 0; std::scanf("%llu", &size) == 1; ++number) {
    std::string name = std::string(argv[1]) + "/floor_" + std::to_string(number) + ".bin";
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) {
      std::perror(name.c_str());
      return 1;
    }
    for (unsigned long long left = size; left > 0;) {
      std::size_t take = left < kChunk ? static_cast<std::size_t>(left) : kChunk;
      if (std::fwrite(chunk.data(), 1, take, out) != take) {
        std::perror(name.c_str());
        return 1;
      }
      left -= take;
    }
    if (std::fclose(out) != 0) {
      std::perror(name.c_str());
      return 1;
    }
  }
  return 0;
}
