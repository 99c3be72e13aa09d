// Any bytes read as lines and as a typed line's first field: every line and
// field must come back without a crash, no longer than the input, and
// reading must end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  char name[] = "/tmp/docbase_fuzz_fields_XXXXXX";
  int fd = ::mkstemp(name);
  if (fd < 0) return 0;
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    ::close(fd);
    ::unlink(name);
    return 0;
  }
  ::close(fd);
  {
    docbase::LineReader lines(name);
    std::string line;
    std::size_t count = 0;
    while (lines.read_line(line)) {
      if (line.size() > size || ++count > size + 1) __builtin_trap();
    }
  }
  ::unlink(name);
  if (docbase::first_field(bytes).size() > size) __builtin_trap();
  return 0;
}
