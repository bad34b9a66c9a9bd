#!/usr/bin/env bash
# Builds every fuzz target as a libFuzzer program with clang, the way the README describes it,
# and runs each for a few seconds on its corpus, so that the fuzz build cannot break unseen.
# New inputs go to a temporary folder; the corpus in the repository stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-3}
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIMSTA_LIBFUZZER=ON -DVIMSTA_SANITIZE=ON -DVIMSTA_BUILD_BENCH=OFF >/dev/null
targets=()
for src in fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build build/fuzz --target "${targets[@]}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  reader=${target#fuzz_}
  mkdir -p "$scratch/$reader"
  echo "Fuzzing $reader for $seconds s"
  (cd "$scratch" && "$OLDPWD/build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=0 \
    "$scratch/$reader" "$OLDPWD/fuzz/corpus/$reader" >"$scratch/$reader.log" 2>&1) || {
    tail -n 40 "$scratch/$reader.log"
    echo "fuzz_$reader found a fault (its input is in the log above)" >&2
    exit 1
  }
done
echo "Every fuzz target ran on its corpus without a fault."
