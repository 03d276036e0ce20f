#!/usr/bin/env bash
# Builds the project and paints a calendar into a PNG: three by two months with neighbouring days,
# week numbers, a selected week, today and the weekends marked. Extra arguments go to
# qvcal-render (try --help); the month table is also printed as text.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-2}" --target qvcal-render qvcal-print
mkdir -p out
common=(--columns 3 --rows 2 --first-weekday mon --prev --next --week-numbers --mark-weekends)
./build/apps/qvcal-print/qvcal-print "${common[@]}"
png=$(./build/apps/qvcal-render/qvcal-render "${common[@]}" --border-width 16 --dividers \
  --select "$(date +%Y-%m-%d)" -o out/demo.png "$@")
echo "The calendar is painted in $(pwd)/$png"
