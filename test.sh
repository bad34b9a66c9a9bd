#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too) with the sanitizers and
# warnings as errors, runs every test, then builds the fuzz targets with clang and runs each
# for a few seconds on its corpus.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIMSTA_SANITIZE=ON -DVIMSTA_WERROR=ON -DVIMSTA_BUILD_BENCH=ON
cmake --build build/test
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
cd ../..
./scripts/fuzz-smoke.sh
