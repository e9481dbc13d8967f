#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, if
# any are missing. Uses sudo when not run as root.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev librsvg2-dev libfontconfig-dev fontconfig
  libgtest-dev libbenchmark-dev
  fonts-comic-neue
  xvfb xauth xdotool imagemagick libxtst6
  valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
