#!/usr/bin/env bash
# Builds the program and runs every test: unit, end-to-end and fuzz-replay
# tests through CTest, then the browser tests in headless Chromium and the
# tests of the scripts. Installs what is missing first (scripts/setup.sh
# tests), and checks first that the locked npm packages run on the Node.js
# that set-up installs on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tests
node scripts/check_engines.mjs
cmake --workflow --preset default
# The browser tests refuse to be skipped here: set-up has given them a browser.
DOCBASE_BROWSER_REQUIRED=1 \
  DOCBASE_PROGRAM="$(find "$PWD/build/default" -maxdepth 1 -name '*.exe' -type f | head -n 1)" \
  node --test tests/browser/*.test.mjs tests/scripts/*.test.mjs
