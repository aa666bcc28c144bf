#!/usr/bin/env bash
# Release tool for the update server.
#   sign-update.sh new-key KEY.pem        makes the maker's Ed25519 signing key
#   sign-update.sh sign KEY.pem PACKAGE   writes PACKAGE.sig beside the package
#   sign-update.sh public-key KEY.pem     prints the public key as the setting
#                                         "Klucz aktualizacji" holds it
# The server keeps each package with its .sig; the program refuses a package
# whose signature does not match its built-in public key.
set -euo pipefail

usage() {
  sed -n '2,8p' "$0" >&2
  exit 2
}

[ $# -ge 2 ] || usage
command="$1"
key="$2"

case "$command" in
  new-key)
    [ ! -e "$key" ] || { echo "$key already exists" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$key")
    ;;
  sign)
    [ $# -eq 3 ] || usage
    package="$3"
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$package" -out "$package.sig.tmp"
    mv "$package.sig.tmp" "$package.sig"
    ;;
  public-key)
    # The DER form of an Ed25519 public key ends in its 32 raw bytes.
    openssl pkey -in "$key" -pubout -outform DER | tail -c 32 | base64
    ;;
  *)
    usage
    ;;
esac
