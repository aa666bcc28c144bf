#!/usr/bin/env bash
# Installs the package as a school's computer would meet it: debootstrap makes
# a fresh minimal Debian 12 system, apt installs the package there with every
# dependency it declares, every werdana-cli command runs on the installed
# example class as an ordinary user, and werdana starts under Xvfb.
# Needs root, debootstrap and the Debian archive the host's apt uses (or the
# one given); takes a few minutes, so it is not part of make test.
#   check-clean-install.sh PACKAGE.deb SOURCE_DIR [ARCHIVE_URL]
# With WERDANA_SHOTS_DIR set, werdana's first screen is saved there as a PNG.
set -euo pipefail

DEB="$(realpath "$1")"
SOURCE="$(cd "$2" && pwd)"
ARCHIVE="${3:-}"
SUITE=bookworm

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"
command -v debootstrap >/dev/null || fail "debootstrap is not installed (apt-get install debootstrap)"
[ -f "$DEB" ] || fail "no package at $1"

# The archive the host's apt already uses for this suite.
if [ -z "$ARCHIVE" ]; then
  ARCHIVE="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v suite="$SUITE" '
      /^URIs:/ { uri = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) { print uri; exit } }')"
fi
if [ -z "$ARCHIVE" ]; then
  ARCHIVE="$(awk -v suite="$SUITE" '$1 == "deb" && $3 == suite { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)"
fi
[ -n "$ARCHIVE" ] || fail "no Debian archive for $SUITE in the host's apt sources; give one as the third argument"

TARGET="$(mktemp -d /var/tmp/werdana-clean.XXXXXX)"
# The new system's root folder, as any system's: every account must reach its files.
chmod 0755 "$TARGET"
cleanup() {
  for mount in "$TARGET/dev/pts" "$TARGET/dev" "$TARGET/proc"; do
    mountpoint -q "$mount" && umount -l "$mount"
  done
  rm -rf --one-file-system "$TARGET"
}
trap cleanup EXIT
in_system() { chroot "$TARGET" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

echo "== debootstrap --variant=minbase $SUITE ($(date -u +%H:%M:%S))"
debootstrap --variant=minbase "$SUITE" "$TARGET" "$ARCHIVE" >"$TARGET.debootstrap.log" 2>&1 \
  || { tail -20 "$TARGET.debootstrap.log" >&2; fail "debootstrap failed"; }
rm -f "$TARGET.debootstrap.log"
mount -t proc proc "$TARGET/proc"
mount --bind /dev "$TARGET/dev"
mount --bind /dev/pts "$TARGET/dev/pts"
echo "packages in the fresh system: $(in_system dpkg-query -W | wc -l)"

CHECK=/tmp/werdana-check
mkdir -p "$TARGET$CHECK"
cp "$DEB" "$TARGET$CHECK/"
cp "$SOURCE/scripts/check-cli-commands.sh" "$SOURCE/fuzz/corpus/ucz/record_1.ucz" "$TARGET$CHECK/"
chmod -R a+rX "$TARGET$CHECK"

echo "== apt install ./$(basename "$DEB") ($(date -u +%H:%M:%S))"
in_system apt-get update -qq
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$CHECK/$(basename "$DEB")" \
  >"$TARGET$CHECK/apt.log" 2>&1 || { tail -30 "$TARGET$CHECK/apt.log" >&2; fail "apt could not install the package"; }
grep -E '^(The following NEW packages|[0-9]+ upgraded)' "$TARGET$CHECK/apt.log" || true
in_system dpkg-query -W werdana
echo "packages after the install: $(in_system dpkg-query -W | wc -l)"
# The windows' text: a proportional face, not the typewriter face fontconfig
# falls back to when Liberation is the only family installed.
sans="$(in_system fc-match sans-serif)"
echo "sans-serif: $sans"
case "$sans" in *Mono*) fail "the interface would be drawn in a monospaced face" ;; esac
in_system dpkg --verify werdana || fail "the installed files differ from the package"

echo "== every werdana-cli command as an ordinary user ($(date -u +%H:%M:%S))"
in_system useradd --create-home nauczyciel
as_teacher() { in_system runuser -u nauczyciel -- env HOME=/home/nauczyciel QT_QPA_PLATFORM=offscreen "$@"; }
as_teacher bash "$CHECK/check-cli-commands.sh" /usr/bin/werdana-cli \
  "/usr/share/werdana/examples/Przykładowa klasa 2b.wdn" "$CHECK/record_1.ucz" /home/nauczyciel/cli \
  || fail "a werdana-cli command fails in the fresh system"
as_teacher werdana-cli render "/usr/share/werdana/examples/Przykładowa klasa 2b.wdn" --assessment 1 --student 1 \
  --out /home/nauczyciel/cli/swiadectwo.pdf >/dev/null
echo "render: $(stat -c %s "$TARGET/home/nauczyciel/cli/swiadectwo.pdf") bytes of PDF"
man_page="$(in_system sh -c 'zcat /usr/share/man/man1/werdana-cli.1.gz | head -n 1')"
echo "manual page: $man_page"

echo "== werdana under Xvfb ($(date -u +%H:%M:%S))"
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth x11-apps \
  >"$TARGET$CHECK/apt-xvfb.log" 2>&1 || { tail -20 "$TARGET$CHECK/apt-xvfb.log" >&2; fail "Xvfb could not be installed"; }
# werdana must still be running after 15 s (a missing library or plugin ends it
# at once); the screen is then taken as the teacher would see it.
status=0
in_system runuser -u nauczyciel -- env HOME=/home/nauczyciel xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
    werdana >/home/nauczyciel/werdana.log 2>&1 &
    pid=$!
    sleep 15
    kill -0 "$pid" || exit 3
    xwd -root -silent >/home/nauczyciel/ekran.xwd
    kill "$pid"' || status=$?
[ "$status" -eq 0 ] || { cat "$TARGET/home/nauczyciel/werdana.log" >&2; fail "werdana ended by itself"; }
echo "werdana was still running after 15 s under Xvfb; its messages:"
sed 's/^/  /' "$TARGET/home/nauczyciel/werdana.log" | head -n 20
if [ -n "${WERDANA_SHOTS_DIR:-}" ] && command -v convert >/dev/null; then
  mkdir -p "$WERDANA_SHOTS_DIR"
  convert "xwd:$TARGET/home/nauczyciel/ekran.xwd" "$WERDANA_SHOTS_DIR/czysta-instalacja.png"
  echo "screen: $WERDANA_SHOTS_DIR/czysta-instalacja.png"
fi
echo "clean install checks passed"
