#!/usr/bin/env bash
# Runs every fuzz target of a sanitized build for SECONDS each.
#   scripts/fuzz.sh BUILD_DIR SECONDS [TARGET...]
# TARGET is a short name (group, scheme, ucz, template, sou, report_project); all of them
# when none is given. Each target works on its own corpus copy in
# BUILD_DIR/fuzz/work/<name> (started from the committed seeds in
# fuzz/corpus/<name>, which are only read), and crashing inputs land in
# BUILD_DIR/fuzz/artifacts/<name>/. The exit code is non-zero when a target
# found something.
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
SECONDS_EACH=$2
shift 2
ROOT=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=(group scheme ucz template sou report_project)
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

failed=()
for name in "${TARGETS[@]}"; do
  exe="$BUILD/bin/${name}_fuzzer"
  if [ ! -x "$exe" ]; then
    echo "== $name: $exe is not built (configure with clang, -DWERDANA_SANITIZE=ON -DWERDANA_BUILD_FUZZ=ON)" >&2
    failed+=("$name")
    continue
  fi
  work="$BUILD/fuzz/work/$name"
  artifacts="$BUILD/fuzz/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  echo "== $name: $SECONDS_EACH s"
  # -timeout: one input running this long is a hang; -rss_limit_mb and
  # -malloc_limit_mb: a read that eats memory is a finding too.
  if ! "$exe" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$ROOT/fuzz/corpus/$name"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets with findings or errors: ${failed[*]}" >&2
  exit 1
fi
echo "No findings."
