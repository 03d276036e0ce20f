#!/usr/bin/env bash
# Runs a command with an accessibility stack of its own, as a desktop session has one: a private
# D-Bus session bus, the AT-SPI bus launcher on it (which starts the accessibility bus) and the
# AT-SPI registry on that bus. Everything is stopped when the command ends, whatever its outcome.
# Run it inside scripts/with_xvfb.sh: the launcher also publishes the bus on the X server.
set -euo pipefail
dir=$(mktemp -d)
groups=()
cleanup() {
  local group
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done
  for group in "${groups[@]}"; do wait "$group" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
# Each helper leads a process group of its own, so that whatever it starts goes with it.
start() {
  setsid "$@" &
  groups+=($!)
}
fail() {
  echo "with_atspi: $1" >&2
  cat "$dir"/*.log >&2 2>/dev/null || true
  exit 1
}
wait_for() {
  local what=$1; shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "$what did not start"
}
session_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q "boolean true"
}

start dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/address" 2>"$dir/dbus.log"
wait_for "the session bus" test -s "$dir/address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/address")
# Nothing of the user's own session may leak in.
unset AT_SPI_BUS_ADDRESS

start /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$dir/launcher.log" 2>&1
wait_for "the AT-SPI bus launcher" session_has org.a11y.Bus
address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
          sed -n 's/^ *string "\(.*\)"$/\1/p')
[ -n "$address" ] || fail "the accessibility bus has no address"
start env AT_SPI_BUS_ADDRESS="$address" /usr/libexec/at-spi2-registryd >"$dir/registry.log" 2>&1
wait_for "the AT-SPI registry" dbus-send --bus="$address" --print-reply \
  --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
  org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name

"$@"
