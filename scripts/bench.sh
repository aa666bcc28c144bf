#!/usr/bin/env bash
# Runs every benchmark that has been built.
set -euo pipefail
BIN="${1:-build}/bin"
found=0
for b in "$BIN"/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b"
done
[ "$found" = 1 ] || echo "No benchmarks built."
