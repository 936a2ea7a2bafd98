#!/usr/bin/env bash
# Installs what is missing, builds the game and its game folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAREVIA_TESTS=OFF -DMAREVIA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/game
exec ../bin/marevia "$@"
