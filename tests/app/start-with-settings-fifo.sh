#!/usr/bin/env bash
# The application, started with a FIFO where its settings file belongs,
# reaches its home screen (its window is shown: the home screen is presented
# before it) instead of waiting for a writer that never comes, and leaves
# the FIFO as it was. Run on an X server (xvfb-run); the argument is the
# application.
set -euo pipefail
app=$1
root=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/config/relaysim" "$root/data" "$root/docs" "$root/tmp"
mkdir -m 700 "$root/runtime"
fifo="$root/config/relaysim/relaysim.conf"
mkfifo "$fifo"
# The application is killed at the end, so what it keeps in its temporary
# and runtime folders stays: both are under $root, which goes.
XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" RELAYSIM_DOCUMENTS="$root/docs" \
  TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/runtime" \
  QT_QPA_PLATFORM=xcb timeout 60 "$app" >"$root/console" 2>&1 &
pid=$!

for _ in $(seq 300); do
  if xwininfo -name relaysim 2>/dev/null | grep -q "Map State: IsViewable"; then
    if [ ! -p "$fifo" ]; then
      echo "the settings FIFO was replaced"
      exit 1
    fi
    echo "home screen shown with a FIFO as settings file"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the application ended before showing its window:"
    cat "$root/console"
    exit 1
  fi
  sleep 0.1
done
echo "no window after 30 seconds: the start blocked"
cat "$root/console"
exit 1
