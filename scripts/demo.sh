#!/usr/bin/env bash
# Builds the programs and paints a calendar into out/demo.png: three by two months, Monday first,
# with neighbouring days, week numbers, today, the week of today selected and the weekends marked.
# The month table is also printed as text.
#
# Today is 12 December 2026, so that the picture is the same on every run; QV_DEMO_TODAY=YYYY-MM-DD
# takes another day (QV_DEMO_TODAY=$(date +%F) the real one). The panels start with the month
# before today's. Extra arguments go to qvcal-render (try --help) and come last, so they win:
#   bash scripts/demo.sh --3d -o out/demo-3d.png
# Relative paths are taken from the project's folder. The pictures in docs/ are made this way.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

today=${QV_DEMO_TODAY:-2026-12-12}
if ! [[ $today =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || ! date -d "$today" >/dev/null 2>&1; then
  echo "QV_DEMO_TODAY: '$today' is not a date (YYYY-MM-DD)" >&2
  exit 2
fi
first_month=$(date -d "${today:0:7}-01 -1 month" +%Y-%m)
monday=$(date -d "$today -$(($(date -d "$today" +%u) - 1)) days" +%F)
sunday=$(date -d "$monday +6 days" +%F)

bash scripts/setup.sh demo
open_log demo

step "Configuring build-demo (no tests, no benchmarks)" cmake -S . -B build-demo -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_APPS=ON
step "Building qvcal-print and qvcal-render" cmake --build build-demo -j "${JOBS:-2}" \
  --target qvcal-print qvcal-render

common=(--columns 3 --rows 2 --month "$first_month" --today "$today" --first-weekday mon --prev
        --next --week-numbers --mark-weekends)
./build-demo/apps/qvcal-print/qvcal-print "${common[@]}"
picture=$(./build-demo/apps/qvcal-render/qvcal-render "${common[@]}" --border-width 16 --dividers \
  --select "$monday:$sunday" -o out/demo.png "$@")
echo "The calendar is painted in $(realpath "$picture")"
