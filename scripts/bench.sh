#!/usr/bin/env bash
# Runs every benchmark that has been built. The start benchmark also starts
# the programs on an X server with a session bus (for the accessibility
# bridge): where no display is set, it runs under xvfb-run and
# dbus-run-session when they are installed.
set -euo pipefail
BIN="${1:-build}/bin"
found=0
for b in "$BIN"/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  if [ "$(basename "$b")" = bench_startup ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null \
    && command -v dbus-run-session >/dev/null; then
    xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- "$b"
  else
    "$b"
  fi
done
[ "$found" = 1 ] || echo "No benchmarks built."
