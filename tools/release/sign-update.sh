#!/usr/bin/env bash
# Release tool for the update server.
#   sign-update.sh new-key KEY.pem          makes a new Ed25519 signing key
#   sign-update.sh public-key KEY.pem       prints its public key (base64), as
#                                           the program and "Klucz aktualizacji" hold it
#   sign-update.sh entry PACKAGE            prints the package's line for update.ini:
#                                           x.y.z=FILE VERSION SIZE SHA256
#   sign-update.sh sign KEY.pem PACKAGE     writes PACKAGE.sig beside the package
#   sign-update.sh sign-list KEY.pem LIST   writes LIST.sig beside update.ini
# The server keeps update.ini with update.ini.sig, and each package with its
# .sig. The program reads no list whose signature does not match one of its
# keys, and takes no package that differs from its line in the list.
# A signature covers a label naming what is signed, a zero byte and the
# file's SHA-256, so that a package's signature is never valid for a list.
set -euo pipefail

usage() {
  sed -n '2,15p' "$0" >&2
  exit 2
}

# sign_file LABEL KEY FILE: writes FILE.sig.
sign_file() {
  local label="$1" key="$2" file="$3" work
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  { printf '%s\0' "$label"; openssl dgst -sha256 -binary "$file"; } > "$work/message"
  openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/message" -out "$work/signature"
  [ "$(stat -c %s "$work/signature")" -eq 64 ] || { echo "not an Ed25519 key: $key" >&2; exit 1; }
  mv "$work/signature" "$file.sig"
}

[ $# -ge 2 ] || usage
command="$1"

case "$command" in
  new-key)
    key="$2"
    [ ! -e "$key" ] || { echo "$key already exists" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$key")
    ;;
  public-key)
    # The DER form of an Ed25519 public key ends in its 32 raw bytes.
    openssl pkey -in "$2" -pubout -outform DER | tail -c 32 | base64
    ;;
  entry)
    package="$2"
    name=$(basename "$package")
    version=$(dpkg-deb --field "$package" Version)
    key=$(printf '%s\n' "${version%-*}" | cut -d. -f1-3)
    size=$(stat -c %s "$package")
    sha=$(sha256sum "$package" | cut -d' ' -f1)
    printf '%s=%s %s %s %s\n' "$key" "$name" "$version" "$size" "$sha"
    ;;
  sign)
    [ $# -eq 3 ] || usage
    sign_file "Werdana update package v1" "$2" "$3"
    ;;
  sign-list)
    [ $# -eq 3 ] || usage
    sign_file "Werdana update list v1" "$2" "$3"
    ;;
  *)
    usage
    ;;
esac
