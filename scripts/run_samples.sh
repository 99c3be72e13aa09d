#!/usr/bin/env bash
# Builds the program and runs it on the bundled sample texts in a fresh
# working folder under the build tree, answering its prompts. Installs what
# the build needs first (scripts/setup.sh samples). The build is the samples
# preset's: the program alone, optimised, without debug information or tests,
# which compiles in well under half the time of the test build's program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh samples
cmake --preset samples >/dev/null
cmake --build --preset samples
program=$(find build/samples -maxdepth 1 -name '*.exe' -type f | head -n 1)
work=build/samples/sample_run
rm -rf "$work"
mkdir -p "$work/txt_in"
cp samples/*.txt "$work/txt_in/"
cp "$program" "$work/"
(cd "$work" && printf '1111\n\n' | "./$(basename "$program")")
echo
echo "Document base: $(realpath "$work/htm_out/index.htm")"
