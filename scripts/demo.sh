#!/usr/bin/env bash
# Builds the project and shows a calendar: three by two months with neighbouring days, week
# numbers, today and the weekends marked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-2}" --target qvcal-print
./build/apps/qvcal-print/qvcal-print --columns 3 --rows 2 --first-weekday mon --prev --next \
  --week-numbers --mark-weekends "$@"
