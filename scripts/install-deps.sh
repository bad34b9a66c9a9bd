#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running need; with --test also what the
# tests need beyond them (clang and its fuzzer runtime, for the fuzz targets' build; Xvfb and
# the openbox window manager, for the window tests on a real X server; Qt's GTK theme, under
# which the dialogs' tests run once more, as on a GNOME, Cinnamon, MATE or Xfce desktop).
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libx11-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  openssl libssl3
)
if [ "${1:-}" = "--test" ]; then
  packages+=(clang libclang-rt-14-dev xvfb openbox qt6-gtk-platformtheme)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
