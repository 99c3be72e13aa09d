#!/usr/bin/env bash
# Checks the code's form and runs the static checks: clang-format (the
# repository's .clang-format) and clang-tidy (the repository's .clang-tidy)
# over src/, tests/, bench/ and fuzz/. Fails on the first finding of either.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "format: ${#sources[@]} files as .clang-format has them"
# A compile database that holds the benchmarks too; configuring is enough.
cmake -S . -B build/lint -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOCBASE_BENCHMARKS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 8 clang-tidy -p build/lint --quiet 2>&1 |
  { grep -v ' warnings\? generated\.$' || true; } | tee build/lint/tidy.log
if grep -qE '(warning|error):' build/lint/tidy.log; then
  echo "clang-tidy found the above"
  exit 1
fi
echo "tidy: ${#units[@]} files without findings"
