#!/usr/bin/env bash
# Builds and runs every test twice: in a normal build, then with AddressSanitizer and
# UndefinedBehaviorSanitizer stopping at the first report. Between the two, a short seeded run of
# each fuzz target (clang, libFuzzer) keeps them building and finding nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${JOBS:-2}
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== fuzz targets, short seeded runs =="
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_FUZZ=ON \
  -DQV_WITH_QT=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target CalendarFuzz PropertyTextFuzz
./build-fuzz/fuzz/CalendarFuzz -seed=1 -runs=1500 2>&1 | tail -n 1
./build-fuzz/fuzz/PropertyTextFuzz -seed=1 -runs=20000 2>&1 | tail -n 1

echo "== sanitizer build =="
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF
