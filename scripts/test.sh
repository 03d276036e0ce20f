#!/usr/bin/env bash
# Builds and runs every test twice: in a normal build, then with AddressSanitizer and
# UndefinedBehaviorSanitizer stopping at the first report. Between the two, a short seeded run of
# each fuzz target (clang, libFuzzer) keeps them building and finding nothing, and the two-thread
# test runs under ThreadSanitizer. Each step shows one
# line (the test runs also ctest's summary); the output is in out/logs/test.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
bash scripts/setup.sh test
open_log test

jobs=${JOBS:-2}
# The tests and benchmarks are asked for by name: a build directory that the demo configured
# without them gets them back.
suite() {
  local name=$1 dir=$2; shift 2
  step "$name build: configure" cmake -S . -B "$dir" -G Ninja -DQV_BUILD_TESTS=ON "$@"
  step "$name build: compile" cmake --build "$dir" -j "$jobs"
  test_step "$name build: tests" "$dir"
}

fuzz() {
  local target=$1 runs=$2; shift 2
  step "fuzz: $target, $runs seeded runs" ./build-fuzz/fuzz/"$target" -seed=1 -runs="$runs" "$@"
}

suite "normal" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON

step "fuzz build: configure" env CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_FUZZ=ON -DQV_WITH_QT=OFF -DQV_BUILD_TESTS=OFF \
  -DQV_BUILD_BENCH=OFF
step "fuzz build: compile" cmake --build build-fuzz -j "$jobs" --target CalendarFuzz PropertyTextFuzz
# Long inputs from the start: whole mouse gestures take a few hundred bytes.
fuzz CalendarFuzz 1500 -max_len=512 -len_control=0
fuzz PropertyTextFuzz 20000

# Calendars on two threads, each with its own platform, under ThreadSanitizer: only the core and
# that test are built.
step "thread sanitizer build: configure" cmake -S . -B build-tsan -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE_THREAD=ON -DQV_WITH_QT=OFF -DQV_BUILD_TESTS=ON \
  -DQV_BUILD_BENCH=OFF -DQV_BUILD_APPS=OFF
step "thread sanitizer build: compile" cmake --build build-tsan -j "$jobs" --target qvthreads_tests
step "thread sanitizer: calendars on two threads" env TSAN_OPTIONS=halt_on_error=1:exitcode=66 \
  ./build-tsan/tests/qvthreads_tests

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
suite "sanitizer" build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF
