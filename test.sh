#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DMAREVIA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# The fuzzers of the loaders, in a build of their own, whenever clang is there (scripts/fuzz.sh runs them).
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DMAREVIA_FUZZ=ON -DMAREVIA_TESTS=OFF \
    -DMAREVIA_BENCH=OFF -DMAREVIA_FUZZ_GAME_DIR="$PWD/build-test/game" >/dev/null
  cmake --build build-fuzz -j"$(nproc)" --target fuzzers
fi
cd build-test
ctest --output-on-failure -j"$(nproc)"
