#!/usr/bin/env bash
# Builds everything (the libraries, the Designer plugin and the programs, qvcal-demo among them) in
# build-demo/, prints a calendar as text and paints it into out/demo.png, then opens qvcal-demo.
# Without a display (no DISPLAY or WAYLAND_DISPLAY, or QV_DEMO_HEADLESS=1) it runs qvcal-demo on an
# X server of its own (Xvfb) instead and saves pictures of it in out/: a week selected, the month
# list open, dark at twice the pixels, Arabic right to left, and the Qt Quick page.
#
#   bash scripts/demo.sh                 all of the above
#   bash scripts/demo.sh render [ARGS]   only the painted calendar; ARGS go to qvcal-render (try
#                                        --help) and come last, so they win:
#                                        bash scripts/demo.sh render --3d -o out/demo-3d.png
#
# The painted calendar and the pictures take 12 December 2026 as today, so that they are the same
# on every run; QV_DEMO_TODAY=YYYY-MM-DD takes another day (QV_DEMO_TODAY=$(date +%F) the real
# one), and is also the open window's today when set. The panels start with the month before
# today's. Relative paths are taken from the project's folder. The pictures in docs/ are made
# this way.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

mode=all
if [ "${1:-}" = render ]; then
  mode=render
  shift
elif [ $# -gt 0 ]; then
  echo "usage: bash scripts/demo.sh [render [qvcal-render options]]" >&2
  exit 2
fi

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
if [ "$mode" = render ]; then
  step "Building qvcal-print and qvcal-render" cmake --build build-demo -j "${JOBS:-2}" \
    --target qvcal-print qvcal-render
else
  step "Building everything" cmake --build build-demo -j "${JOBS:-2}"
fi

apps=build-demo/apps
common=(--columns 3 --rows 2 --month "$first_month" --today "$today" --first-weekday mon --prev
        --next --week-numbers --mark-weekends)
"$apps/qvcal-print/qvcal-print" "${common[@]}"
picture=$("$apps/qvcal-render/qvcal-render" "${common[@]}" --border-width 16 --dividers \
  --select "$monday:$sunday" -o out/demo.png "$@")
echo "The calendar is painted in $(realpath "$picture")"
[ "$mode" = render ] && exit 0

demo=$apps/qvcal-demo/qvcal-demo
if [ "${QV_DEMO_HEADLESS:-0}" != 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening qvcal-demo"
  exec "$demo" ${QV_DEMO_TODAY:+--today "$QV_DEMO_TODAY"}
fi
echo "No display: qvcal-demo runs on an X server of its own (Xvfb) and saves its pictures"
step "qvcal-demo: a week selected" scripts/with_xvfb.sh "$demo" --today "$today" --tour \
  --no-popup --screenshot out/qvcal-demo-selection.png
step "qvcal-demo: the month list open" scripts/with_xvfb.sh "$demo" --today "$today" --tour \
  --screenshot out/qvcal-demo.png
step "qvcal-demo: dark, at twice the pixels" env QT_SCALE_FACTOR=2 scripts/with_xvfb.sh "$demo" \
  --today "$today" --dark --tour --no-popup --screenshot out/qvcal-demo-dark-2x.png
step "qvcal-demo: Arabic, right to left" scripts/with_xvfb.sh "$demo" --today "$today" \
  --locale ar_EG --tour --screenshot out/qvcal-demo-arabic.png
pictures="$(realpath out/qvcal-demo-selection.png), $(realpath out/qvcal-demo.png),
  $(realpath out/qvcal-demo-dark-2x.png), $(realpath out/qvcal-demo-arabic.png)"
# The Qt Quick page, where Qt Quick was found; drawn by Qt Quick's software renderer, the same on
# every machine.
if [ -d build-demo/qml/QVCalendar ]; then
  step "qvcal-demo: the Qt Quick page" env QT_QUICK_BACKEND=software scripts/with_xvfb.sh "$demo" \
    --today "$today" --qml --tour --screenshot out/qvcal-demo-qml.png
  pictures="$pictures, $(realpath out/qvcal-demo-qml.png)"
fi
echo "Pictures of qvcal-demo: $pictures"
