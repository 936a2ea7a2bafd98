#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test; then
# builds the benchmarks optimised and runs each once, briefly, so that none can rot.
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
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMAREVIA_TESTS=OFF -DMAREVIA_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)"
for bench in build-bench/bin/bench_*; do
  echo "== $bench"
  QT_QPA_PLATFORM=offscreen "$bench" --benchmark_min_time=0.01 >/dev/null
done
# The tests last, so their summary closes the output.
(cd build-test && ctest --output-on-failure -j"$(nproc)")
