#!/usr/bin/env bash
# Installs the Debian packages the game and the teachers' tools need to build
# and run, and with them those the tests need, skipping those already
# installed. With --play, only what building and playing needs. Uses sudo
# when not run as root.
set -euo pipefail

play_packages=(
  # build
  cmake g++ make pkg-config nlohmann-json3-dev
  # the window, pictures and sound
  qt6-base-dev libgl-dev libpulse-dev libsndfile1-dev libasound2-dev
  # the converter: spreadsheets and pictures (WebP and the like through Qt's plugins)
  libzip-dev zlib1g-dev libgif-dev libfreexl-dev qt6-image-formats-plugins
  # written tests as PDF
  libpoppler-private-dev
  # answers compared as the teacher sees them (Unicode's composed form, letter case)
  libutf8proc-dev
  # the teachers' tools in other languages: lupdate, lrelease and their CMake
  # module; Qt's own translations for its dialogs
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # fonts standing in for Verdana and Impact
  fonts-dejavu-core fonts-roboto-unhinted
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev valgrind
  dpkg-dev appstream lintian python3 sox xvfb xauth x11-utils xdotool libxtst-dev
  # the desktop's view of the package: its entries, the quiz file's type
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  pulseaudio pulseaudio-utils
  # numbers read as six desktops show them: their locales
  locales
)
packages=("${play_packages[@]}")
if [ "${1:-}" != "--play" ]; then
  packages+=("${test_packages[@]}")
fi
# The desktops the tests read workbooks on.
test_locales=(en_US en_GB de_DE fr_FR es_ES it_IT)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = "--play" ] && exit 0
for name in "${test_locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
    "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
