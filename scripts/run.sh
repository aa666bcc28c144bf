#!/usr/bin/env bash
# Starts the first window program that has been built.
set -euo pipefail
BIN="${1:-build}/bin"
for program in werdana rubrika; do
  if [ -x "$BIN/$program" ]; then
    example="$BIN/examples/Przykładowa klasa 2b.wdn"
    if [ "$program" = werdana ] && [ -f "$example" ]; then
      exec "$BIN/$program" "$example"
    fi
    exec "$BIN/$program"
  fi
done
echo "No window program exists yet; werdana-cli is built in $BIN (try: $BIN/werdana-cli --help)."
