#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Werdana.
# Does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libxerces-c-dev libicu-dev libssl-dev
  libhunspell-dev hunspell-pl odt2txt
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # The fonts of a teacher's desktop: the printouts' families and what the
  # start is measured with.
  fonts-liberation2 fonts-dejavu fonts-crosextra-carlito fontconfig libfontconfig-dev
  xvfb xauth xdotool imagemagick poppler-utils
  # The start benchmark's session bus and accessibility bus.
  dbus-daemon at-spi2-core
  cups printer-driver-cups-pdf libcups2-dev
  xdg-utils
  dpkg-dev file desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin lintian
  clang libclang-rt-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
