# Sourced by setup.sh, demo.sh and test.sh: each command runs as a step that shows one progress
# line, while its output goes to a log file. A failing step shows its output and stops the script
# with the step's exit code, so that nothing but the failure has to be read.

# open_log NAME: the log file out/logs/NAME.log of the project, emptied; its path is printed.
open_log() {
  mkdir -p "$(dirname "${BASH_SOURCE[0]}")/../out/logs"
  STEP_LOG=$(cd "$(dirname "${BASH_SOURCE[0]}")/../out/logs" && pwd)/$1.log
  : >"$STEP_LOG"
  echo "Full output: $STEP_LOG"
}

# step TITLE COMMAND...: runs COMMAND with its output in the log.
step() {
  local title=$1; shift
  printf '%-52s' "$title"
  local from rc=0
  from=$(($(wc -l <"$STEP_LOG") + 1))
  echo "== $title: $*" >>"$STEP_LOG"
  "$@" >>"$STEP_LOG" 2>&1 || rc=$?
  if [ "$rc" -eq 0 ]; then
    echo ok
    return
  fi
  echo "FAILED (exit $rc)"
  tail -n "+$from" "$STEP_LOG" | failure_output
  echo "The whole output is in $STEP_LOG"
  exit "$rc"
}

# The part of a failed step's output worth reading: from ninja's first failed command on, as it
# names the command and carries the compiler's messages; otherwise the last 150 lines.
failure_output() {
  local output
  output=$(cat)
  if grep -q '^FAILED: ' <<<"$output"; then
    sed -n '/^FAILED: /,$p' <<<"$output"
  else
    [ "$(wc -l <<<"$output")" -gt 150 ] && echo "(the last 150 lines)"
    tail -n 150 <<<"$output"
  fi
}

# test_step TITLE BUILD_DIR: runs the tests of a build through ctest. On success only ctest's
# summary line is shown; on a failure, every test that did not pass with its output, then the
# summary and the list of failed tests.
test_step() {
  local title=$1 dir=$2
  printf '%-52s' "$title"
  echo "== $title: ctest --test-dir $dir" >>"$STEP_LOG"
  local output rc=0
  output=$(ctest --test-dir "$dir" --output-on-failure -j "${JOBS:-2}" 2>&1) || rc=$?
  echo "$output" >>"$STEP_LOG"
  if [ "$rc" -eq 0 ]; then
    echo ok
    grep -E '^[0-9]+% tests passed' <<<"$output"
    return
  fi
  echo "FAILED (exit $rc)"
  # ctest prints a test's output right below its status line and the summary after the last one;
  # anything before the first status line, but the routine, is ctest's own complaint.
  awk '/^ *Start +[0-9]+: / || /^Internal ctest/ || /^Test project/ { next }
       BEGIN { show = 1 }
       /^ *[0-9]+\/[0-9]+ Test +#/ { show = $0 !~ / Passed +[0-9.]+ sec$/ }
       /^[0-9]+% tests passed/ { show = 1 }
       show' <<<"$output"
  echo "The whole output is in $STEP_LOG"
  exit "$rc"
}
