#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillmere need,
# and only those that are missing.
set -euo pipefail

PACKAGES=(
  g++ clang cmake make pkg-config
  libgtkmm-3.0-dev libgspell-1-dev hunspell-en-us
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-tools
  xvfb xauth libx11-dev libxtst-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-14-dev
  fonts-dejavu-core
  desktop-file-utils xdg-utils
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

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
