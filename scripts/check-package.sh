#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as a teacher's
# computer would meet it: no file or folder others may write and no set-id
# bit; unpacked into a scratch root, every werdana-cli command works on the
# example class; its menu entries, file types and software-centre data pass
# their validators; lintian finds nothing but the one warning every first
# release carries.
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
grep -q '^ Depends: .*fonts-dejavu-core' "$SCRATCH/info" || fail "the windows' font dependency is missing"
grep -q "^ Depends: .*hunspell-pl" "$SCRATCH/info" || fail "dictionary dependency missing"
# The update module's own libraries.
grep -q '^ Depends: .*libqt6network6' "$SCRATCH/info" || fail "the update module's QtNetwork dependency is missing"
grep -q '^ Depends: .*libssl3' "$SCRATCH/info" || fail "the update module's libcrypto dependency is missing"
# Xerces-C is linked from its static archive where one is installed.
if [ -n "$(find /usr/lib -name libxerces-c.a -print -quit 2>/dev/null)" ]; then
  grep -q '^ Static-Built-Using: xerces-c (= ' "$SCRATCH/info" || fail "Static-Built-Using does not name xerces-c"
  grep -q 'License: Apache-2.0' "$SOURCE/data/debian/copyright" || fail "the copyright file lacks Xerces-C's licence"
fi
dpkg-deb --contents "$DEB" >"$SCRATCH/contents"
for f in ./usr/bin/werdana ./usr/bin/rubrika ./usr/bin/werdana-cli ./usr/lib/werdana/modules/werdana-update.so \
  ./usr/share/werdana/wyrazy.txt \
  ./usr/share/applications/pl.velmor.Werdana.desktop ./usr/share/applications/pl.velmor.Rubrika.desktop \
  ./usr/share/mime/packages/werdana.xml ./usr/share/metainfo/pl.velmor.Werdana.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/werdana.svg ./usr/share/icons/hicolor/16x16/apps/werdana.png \
  ./usr/share/icons/hicolor/256x256/mimetypes/application-x-werdana-group.png \
  "./usr/share/werdana/examples/Przykładowa klasa 2b.wdn" ./usr/share/doc/werdana/copyright \
  ./usr/share/man/man1/werdana.1.gz ./usr/share/man/man1/rubrika.1.gz ./usr/share/man/man1/werdana-cli.1.gz; do
  grep -qF " $f" "$SCRATCH/contents" || fail "the package lacks $f"
done
if grep -E ' \./usr/(lib|include)/|/bin/.*_tests?$' "$SCRATCH/contents" | grep -vE ' \./usr/lib/(werdana/(modules/(werdana-update\.so)?)?)?$'; then
  fail "the package holds files that do not belong to the programs"
fi

# Nothing others may write, nothing that runs with another account's rights.
awk '$1 !~ /^l/ { mode = $1
       if (substr(mode, 6, 1) == "w" || substr(mode, 9, 1) == "w") print "writable by others: " $0
       if (substr(mode, 4, 1) ~ /[sS]/ || substr(mode, 7, 1) ~ /[sS]/) print "set-id: " $0 }' \
  "$SCRATCH/contents" >"$SCRATCH/modes"
[ ! -s "$SCRATCH/modes" ] || { cat "$SCRATCH/modes" >&2; fail "the package holds files with unsafe permissions"; }

ROOT="$SCRATCH/root"
dpkg-deb -x "$DEB" "$ROOT"
CLI="$ROOT/usr/bin/werdana-cli"
export HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/config" XDG_DATA_HOME="$SCRATCH/data" \
  WERDANA_SETTINGS_ROOT="$SCRATCH/settings" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$CLI" --help >"$SCRATCH/help" || fail "werdana-cli --help failed"
grep -q render "$SCRATCH/help" || fail "werdana-cli --help does not list its commands"
EXAMPLE="$ROOT/usr/share/werdana/examples/Przykładowa klasa 2b.wdn"
bash "$SOURCE/scripts/check-cli-commands.sh" "$CLI" "$EXAMPLE" "$SOURCE/fuzz/corpus/ucz/record_1.ucz" "$SCRATCH/cli" \
  || fail "a werdana-cli command fails from the unpacked package"
# The libcurl stand-ins that replace Xerces-C's network accessor stay inside
# the programs: none offers them to a library it loads.
for program in "$ROOT"/usr/bin/*; do
  if nm -D --defined-only "$program" 2>/dev/null | grep -q ' curl_'; then fail "$program exports libcurl's names"; fi
done
# werdana finds its update module at ../lib/werdana/modules; every library it needs is there.
if ldd "$ROOT/usr/lib/werdana/modules/werdana-update.so" | grep -q 'not found'; then
  ldd "$ROOT/usr/lib/werdana/modules/werdana-update.so" >&2
  fail "the update module needs libraries that are not installed"
fi
echo "unpacked werdana-cli: --help and every command on the example class work"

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
  lintian --tag-display-limit 0 "$DEB" >"$SCRATCH/lintian" 2>&1 || true
  cat "$SCRATCH/lintian"
  # A first release closes no bug report; nothing else is accepted.
  if grep -E '^[EW]: ' "$SCRATCH/lintian" | grep -v ' initial-upload-closes-no-bugs '; then
    fail "lintian reports errors or warnings"
  fi
else skip "lintian is not installed"; fi

echo "package checks passed"
