#!/bin/sh
# Writes werdana-cli's manual page from its own --help, so that the two
# never disagree.
#   cli-help-to-man.sh WERDANA_CLI VERSION DATE OUTPUT
set -eu
help=$("$1" --help)
printf '%s\n' "$help" | awk -v version="$2" -v date="$3" '
function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    sub(/^[.'\'']/, "\\\\&&", text)
    return text
}
BEGIN {
    print ".TH WERDANA\\-CLI 1 \"" date "\" \"Werdana " version "\" \"Polecenia użytkownika\""
    print ".SH NAZWA"
    print "werdana\\-cli \\- polecenia programu Werdana bez okna: odczyt, zapis, druk i wymiana plików klasy"
    section = ""
}
NR == 1 {
    sub(/^[^:]*: */, "")
    print ".SH SKŁADNIA"
    print roff($0)
    print ".SH OPIS"
    print "Każde polecenie działa na plikach grupy (\\fB.wdn\\fR), schematu (\\fB.smt\\fR) lub danych"
    print "świadectwa (\\fB.ucz\\fR) i kończy się bez otwierania okna. Numery uczniów i ocen to numery rekordów."
    next
}
/^$/ { next }
/^Polecenia:$/ { print ".SH POLECENIA"; section = "commands"; next }
/^Opcje:$/ { print ".SH OPCJE"; section = "options"; next }
/^Kod wyjścia:/ {
    sub(/^Kod wyjścia: */, "")
    print ".SH KOD WYJŚCIA"
    print roff($0)
    section = ""
    next
}
section == "commands" && /^  [^ ]/ {
    sub(/^ +/, "")
    print ".TP"
    print "\\fB" roff($0) "\\fR"
    next
}
section == "commands" && /^      / {
    sub(/^ +/, "")
    print roff($0)
    next
}
section == "options" && /^  [^ ]/ {
    sub(/^ +/, "")
    gap = index($0, "  ")
    print ".TP"
    print "\\fB" roff(substr($0, 1, gap - 1)) "\\fR"
    rest = substr($0, gap)
    sub(/^ +/, "", rest)
    print roff(rest)
    next
}
section == "options" && /^   / {
    sub(/^ +/, "")
    print roff($0)
    next
}
{ print roff($0) }
END {
    print ".SH ZOBACZ TAKŻE"
    print ".BR werdana (1),"
    print ".BR rubrika (1)"
}
' > "$4.tmp"
mv "$4.tmp" "$4"
