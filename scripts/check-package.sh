#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as a teacher's
# computer would meet it: unpacked into a scratch root, its werdana-cli runs
# and renders the example class; its menu entries, file types and
# software-centre data pass their validators; lintian finds no errors.
# A check whose tool is missing is skipped with the reason (exit 77 when
# nothing could be checked).
#   check-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

BUILD="$(cd "$1" && pwd)"
SOURCE="$(cd "$2" && pwd)"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

skip() { echo "SKIP: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null 2>&1; }

have cpack || { skip "cpack is not installed"; exit 77; }

# One package build, into the scratch folder.
(cd "$BUILD" && cpack -G DEB -B "$SCRATCH/package" >"$SCRATCH/cpack.log" 2>&1) \
  || { cat "$SCRATCH/cpack.log" >&2; fail "cpack could not build the package"; }
DEB="$(ls "$SCRATCH"/package/werdana_*.deb)"
echo "package: $(basename "$DEB")"

dpkg-deb --info "$DEB" >"$SCRATCH/info" || fail "dpkg-deb cannot read the package"
grep -q '^ Package: werdana$' "$SCRATCH/info" || fail "wrong package name"
grep -q '^ Depends: .*libqt6widgets6' "$SCRATCH/info" || fail "library dependencies missing: $(grep Depends "$SCRATCH/info")"
grep -q '^ Depends: .*fonts-liberation2' "$SCRATCH/info" || fail "font dependency missing"
grep -q "^ Depends: .*hunspell-pl" "$SCRATCH/info" || fail "dictionary dependency missing"
# The update module's own libraries.
grep -q '^ Depends: .*libqt6network6' "$SCRATCH/info" || fail "the update module's QtNetwork dependency is missing"
grep -q '^ Depends: .*libssl3' "$SCRATCH/info" || fail "the update module's libcrypto dependency is missing"
dpkg-deb --contents "$DEB" >"$SCRATCH/contents"
for f in ./usr/bin/werdana ./usr/bin/rubrika ./usr/bin/werdana-cli ./usr/lib/werdana/modules/werdana-update.so \
  ./usr/share/werdana/wyrazy.txt \
  ./usr/share/applications/pl.velmor.Werdana.desktop ./usr/share/applications/pl.velmor.Rubrika.desktop \
  ./usr/share/mime/packages/werdana.xml ./usr/share/metainfo/pl.velmor.Werdana.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/werdana.svg ./usr/share/icons/hicolor/16x16/apps/werdana.png \
  ./usr/share/icons/hicolor/256x256/mimetypes/application-x-werdana-group.png \
  "./usr/share/werdana/examples/Przykładowa klasa 2b.wdn" ./usr/share/doc/werdana/copyright; do
  grep -qF " $f" "$SCRATCH/contents" || fail "the package lacks $f"
done
if grep -E ' \./usr/(lib|include)/|/bin/.*_tests?$' "$SCRATCH/contents" | grep -vE ' \./usr/lib/(werdana/(modules/(werdana-update\.so)?)?)?$'; then
  fail "the package holds files that do not belong to the programs"
fi

ROOT="$SCRATCH/root"
dpkg-deb -x "$DEB" "$ROOT"
CLI="$ROOT/usr/bin/werdana-cli"
export HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/config" XDG_DATA_HOME="$SCRATCH/data" \
  WERDANA_SETTINGS_ROOT="$SCRATCH/settings" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$CLI" --help >"$SCRATCH/help" || fail "werdana-cli --help failed"
grep -q render "$SCRATCH/help" || fail "werdana-cli --help does not list its commands"
EXAMPLE="$ROOT/usr/share/werdana/examples/Przykładowa klasa 2b.wdn"
ASSESSMENT="$("$CLI" dump "$EXAMPLE" | grep -o '"assessments": *\[ *{ *"numer": *[0-9]*' | grep -o '[0-9]*$' || true)"
"$CLI" render "$EXAMPLE" --assessment "${ASSESSMENT:-1}" --all --out "$SCRATCH/klasa.pdf" 2>"$SCRATCH/render.log" \
  || { cat "$SCRATCH/render.log" >&2; fail "rendering the example class from the unpacked package failed"; }
head -c 5 "$SCRATCH/klasa.pdf" | grep -q '%PDF-' || fail "the render wrote no PDF"
# werdana finds its update module at ../lib/werdana/modules; every library it needs is there.
if ldd "$ROOT/usr/lib/werdana/modules/werdana-update.so" | grep -q 'not found'; then
  ldd "$ROOT/usr/lib/werdana/modules/werdana-update.so" >&2
  fail "the update module needs libraries that are not installed"
fi
echo "unpacked werdana-cli: --help and render of the example class work"

SHARE="$ROOT/usr/share"
if have desktop-file-validate; then
  desktop-file-validate "$SHARE"/applications/*.desktop || fail "desktop-file-validate"
else skip "desktop-file-validate (desktop-file-utils) is not installed"; fi

if have appstreamcli; then
  appstreamcli validate --no-net "$SHARE/metainfo/pl.velmor.Werdana.metainfo.xml" || fail "appstreamcli validate"
else skip "appstreamcli (appstream) is not installed"; fi

if have xmllint; then
  xmllint --noout --relaxng "$SOURCE/data/desktop/shared-mime-info.rng" "$SHARE/mime/packages/werdana.xml" \
    || fail "the file types do not match the shared-mime-info schema"
else skip "xmllint (libxml2-utils) is not installed"; fi

# The file manager's view: the types are known and each opens in its program.
if have update-mime-database && have update-desktop-database && have gio; then
  update-mime-database "$SHARE/mime" >/dev/null 2>&1
  update-desktop-database "$SHARE/applications"
  printf 'grupa' >"$SCRATCH/klasa.wdn"
  printf 'schemat' >"$SCRATCH/schemat.smt"
  printf '<?xml version="1.0"?>\n<uczniowie/>\n' >"$SCRATCH/dane.sou"
  # The desktop lists a program only when its Exec is found on the PATH.
  desktop() { PATH="$ROOT/usr/bin:$PATH" XDG_DATA_DIRS="$SHARE:/usr/share" XDG_DATA_HOME="$SCRATCH/data" "$@" 2>/dev/null; }
  type_of() { desktop gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
  opener_of() { desktop gio mime "$1" | sed -n 's/^Default application for .*: //p'; }
  [ "$(type_of "$SCRATCH/klasa.wdn")" = application/x-werdana-group ] || fail ".wdn is not a Werdana group"
  [ "$(type_of "$SCRATCH/schemat.smt")" = application/x-werdana-scheme ] || fail ".smt is not a scheme"
  [ "$(type_of "$SCRATCH/dane.sou")" = application/x-werdana-sou+xml ] || fail ".sou is not an SOU file"
  [ "$(opener_of application/x-werdana-group)" = pl.velmor.Werdana.desktop ] || fail ".wdn does not open in werdana"
  [ "$(opener_of application/x-werdana-scheme)" = pl.velmor.Rubrika.desktop ] || fail ".smt does not open in rubrika"
  echo "file types: .wdn opens in werdana, .smt in rubrika"
else skip "update-mime-database, update-desktop-database or gio is not installed"; fi

if have lintian; then
  lintian --tag-display-limit 0 --suppress-tags-from-file "$SOURCE/data/debian/lintian-accepted" "$DEB" \
    >"$SCRATCH/lintian" 2>&1 || true
  cat "$SCRATCH/lintian"
  if grep -q '^E: ' "$SCRATCH/lintian"; then fail "lintian reports errors"; fi
else skip "lintian is not installed"; fi

echo "package checks passed"
