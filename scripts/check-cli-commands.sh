#!/usr/bin/env bash
# Runs every werdana-cli command on the example class as it was installed, so
# that a file looked for in the wrong folder fails here and not at a school.
# Used by check-package.sh on the unpacked package and by
# check-clean-install.sh inside a fresh Debian system.
#   check-cli-commands.sh WERDANA_CLI EXAMPLE.wdn FILE.ucz WORK_FOLDER
set -euo pipefail

CLI="$1"
EXAMPLE="$2"
UCZ="$3"
WORK="$4"
mkdir -p "$WORK"
count=0

fail() { echo "FAIL: werdana-cli $*" >&2; exit 1; }
# run NAME ARGUMENTS...: the command must end with 0 and print nothing on its
# error stream (Qt's own diagnostics go to the log, not to the teacher); its
# output is kept as NAME.out. XDG_RUNTIME_DIR is unset as in a bare cron or
# ssh session, where Qt complains about it.
run() {
  local name="$1"
  shift
  count=$((count + 1))
  env -u XDG_RUNTIME_DIR "$CLI" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" \
    || { cat "$WORK/$name.err" >&2; fail "$name ($*) ended with $?"; }
  [ ! -s "$WORK/$name.err" ] || { cat "$WORK/$name.err" >&2; fail "$name ($*) wrote to its error stream"; }
}
# pdf_text FILE: the PDF's text, where pdftotext is installed (not in a bare system).
pdf_text() { command -v pdftotext >/dev/null && pdftotext -layout "$1" - 2>/dev/null; }
pdf() { head -c 5 "$1" | grep -q '%PDF-' || fail "$2 wrote no PDF"; }
json() { head -c 1 "$WORK/$1.out" | grep -q '[[{]' || fail "$1 printed no JSON"; }
group() { "$CLI" dump "$1" | grep -q '"kind":"group"' || fail "$2 wrote no readable group"; }

ELEMENT="$("$CLI" dump "$EXAMPLE" | grep -o '"elements":\[{"numer":[0-9]*,"name":"[^"]*"' | head -n 1 \
  | sed 's/.*"name":"//; s/"$//')"
[ -n "$ELEMENT" ] || fail "dump shows no element of the example's assessment"

run dump dump "$EXAMPLE"
json dump
run resave resave "$EXAMPLE" "$WORK/resave.wdn"
group "$WORK/resave.wdn" resave
run fill fill "$EXAMPLE" --assessment 1 --student 1
json fill
run fill-write fill "$EXAMPLE" --assessment 1 --student 1 --write "$WORK/fill.wdn"
group "$WORK/fill.wdn" "fill --write"
run render render "$EXAMPLE" --assessment 1 --all --out "$WORK/render.pdf"
pdf "$WORK/render.pdf" render
run render-png render "$EXAMPLE" --assessment 1 --student 1 --png "$WORK/png" --dpi 40
ls "$WORK"/png/*.png >/dev/null 2>&1 || fail "render --png wrote no picture"
run report-list report raporty.rav --list
json report-list
run report report dane_uczniów.rav --report "Lista uczniów" "$EXAMPLE" --out "$WORK/report.pdf"
pdf "$WORK/report.pdf" report
run gradesheet gradesheet "$EXAMPLE" --assessment 1 --all --out "$WORK/gradesheet.pdf"
pdf "$WORK/gradesheet.pdf" gradesheet
# Without --report the sheet is the form of the assessment's class (the
# example class is class II), and the resolution names the class it promotes to.
if command -v pdftotext >/dev/null; then
  sheet="$(pdf_text "$WORK/gradesheet.pdf")"
  grep -q 'KLASA II' <<<"$sheet" || fail "gradesheet did not print the class II form"
  grep -Eq 'promowan[ay][[:space:]]+do[[:space:]]+klasy[[:space:]]+trzeciej' <<<"$sheet" \
    || fail "gradesheet's resolution names no class"
fi
run summary summary "$EXAMPLE" --assessment 1 --student 1 --out "$WORK/summary.pdf"
pdf "$WORK/summary.pdf" summary
run statistics statistics "$EXAMPLE" --assessment 1 --element "$ELEMENT" --json
json statistics
run spellcheck spellcheck "$EXAMPLE" --assessment 1
json spellcheck
run export-texts export-texts "$EXAMPLE" --assessment 1 --out "$WORK/texts.odt"
head -c 2 "$WORK/texts.odt" | grep -q PK || fail "export-texts wrote no ODF document"
run export-texts-csv export-texts "$EXAMPLE" --assessment 1 --out "$WORK/texts.csv"
[ -s "$WORK/texts.csv" ] || fail "export-texts wrote an empty CSV file"
run export-sou export-sou "$EXAMPLE" "$WORK/klasa.sou"
grep -q '<?xml' "$WORK/klasa.sou" || fail "export-sou wrote no XML"
run import-sou import-sou "$WORK/klasa.sou" --out "$WORK/import-sou.wdn"
group "$WORK/import-sou.wdn" import-sou
run import-ucz import-ucz "$EXAMPLE" "$UCZ" --student 1 --assessment 1 --out "$WORK/import-ucz.wdn"
group "$WORK/import-ucz.wdn" import-ucz
run take-students take-students "$WORK/import-sou.wdn" "$EXAMPLE" --out "$WORK/take-students.wdn"
group "$WORK/take-students.wdn" take-students
run export-scheme export-scheme "$EXAMPLE" --assessment 1 "$WORK/schemat.smt"
"$CLI" dump "$WORK/schemat.smt" | grep -q '"kind":"scheme"' || fail "export-scheme wrote no readable scheme"

echo "werdana-cli: $count commands on the example class work"
