#!/usr/bin/env bash
# Installs what is missing on a fresh Debian machine for one purpose:
#   samples  the compiler and CMake
#   tests    that, GoogleTest, Chromium and Node.js, and the browser-test
#            driver (npm ci)
#   all      that, Google Benchmark, clang and its tools for fuzzing and the
#            static checks (CI); the default
# Packages come through apt-get: as root directly, else through sudo when
# there is one. Quiet and quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."
purpose="${1:-all}"
packages=(cmake g++ make)
case "$purpose" in
  samples) ;;
  tests) packages+=(libgtest-dev libgmock-dev chromium) ;;
  all)
    packages+=(libgtest-dev libgmock-dev chromium libbenchmark-dev clang libclang-rt-14-dev
      clang-format clang-tidy)
    ;;
  *)
    echo "usage: scripts/setup.sh [samples|tests|all]" >&2
    exit 2
    ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
# Node.js brings npm with it; the machine's own installation is used when present.
if [ "$purpose" != samples ] && ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: missing ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi
[ "$purpose" = samples ] && exit 0

# The browser-test driver: installed anew when node_modules is missing or
# holds other versions than package-lock.json asks for.
lock_matches() {
  node -e '
    const fs = require("fs");
    const wanted = JSON.parse(fs.readFileSync("package-lock.json")).packages;
    let held;
    try {
      held = JSON.parse(fs.readFileSync("node_modules/.package-lock.json")).packages;
    } catch {
      process.exit(1);
    }
    for (const [name, entry] of Object.entries(wanted)) {
      if (name === "") continue;
      const have = held[name];
      if (!have || have.version !== entry.version || have.integrity !== entry.integrity)
        process.exit(1);
    }'
}
if ! lock_matches; then
  echo "setup: npm ci"
  npm ci --no-audit --no-fund
fi
