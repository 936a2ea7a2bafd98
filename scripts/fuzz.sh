#!/usr/bin/env bash
# Fuzzes one loader for as long as asked: scripts/fuzz.sh TARGET SECONDS
# Targets: mapfile scenario forces names savedgame scores ranks level jpeg bmp (or "list").
# Needs clang. The fuzzers are built in build-fuzz/ (their own build, libFuzzer with ASan and
# UBSan); they read the shipped data and the seeds from the test build (build-test/, made by
# ./test.sh or here). A run is single-process and low-priority. What it learns stays in
# build-fuzz/corpus/TARGET; an input that shows a fault is written to build-fuzz/faults/TARGET/
# and belongs, once mended, in tests/fuzz/regressions/TARGET/. To run several targets side by
# side, build once (scripts/fuzz.sh TARGET 0) and start the others with FUZZ_NO_BUILD=1.
set -euo pipefail
cd "$(dirname "$0")/.."
targets="mapfile scenario forces names savedgame scores ranks level jpeg bmp"
if [[ $# -eq 1 && $1 == list ]]; then
  echo "$targets"
  exit 0
fi
if [[ $# -ne 2 || ! " $targets " == *" $1 "* || ! $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (targets: $targets)" >&2
  exit 2
fi
target=$1
seconds=$2
if ! command -v clang++ >/dev/null; then
  echo "fuzzing needs clang (clang++ is not installed)" >&2
  exit 1
fi
jobs=${FUZZ_BUILD_JOBS:-4}
here=$PWD

if [[ -z ${FUZZ_NO_BUILD:-} ]]; then
  # The shipped data and the seeds, from the test build.
  cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DMAREVIA_SANITIZE=ON >/dev/null
  cmake --build build-test -j"$jobs" --target game fuzz_seeds >/dev/null
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 build-test/bin/fuzz_seeds build-test/game build-test/fuzz/seeds >/dev/null
  # The fuzzers themselves.
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DMAREVIA_FUZZ=ON -DMAREVIA_TESTS=OFF \
    -DMAREVIA_BENCH=OFF -DMAREVIA_FUZZ_GAME_DIR="$here/build-test/game" >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzzers >/dev/null
fi
[[ $seconds -eq 0 ]] && exit 0

corpus=build-fuzz/corpus/$target
faults=build-fuzz/faults/$target
mkdir -p "$corpus" "$faults"
inputs=("$corpus" build-test/fuzz/seeds/"$target")
[[ -d tests/fuzz/regressions/$target ]] && inputs+=(tests/fuzz/regressions/"$target")
# Pictures: the shipped ones are large; the fuzzer works on their first bytes and on small seeds.
max_len=()
case $target in jpeg | bmp) max_len=(-max_len=65536) ;; scenario) max_len=(-max_len=43000) ;; esac
export QT_QPA_PLATFORM=offscreen MAREVIA_GAME_DIR="$here/build-test/game"
exec nice -n 19 "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
  -rss_limit_mb=4096 -artifact_prefix="$faults/" "${max_len[@]}" "${inputs[@]}"
