#!/usr/bin/env bash
# Starts the first window program that has been built.
set -euo pipefail
BIN="${1:-build}/bin"
for program in werdana rubrika; do
  if [ -x "$BIN/$program" ]; then
    if [ "$program" = werdana ] && [ -f "$BIN/przykład.wdn" ]; then
      exec "$BIN/$program" "$BIN/przykład.wdn"
    fi
    exec "$BIN/$program"
  fi
done
echo "No window program exists yet; werdana-cli is built in $BIN (try: $BIN/werdana-cli --help)."
