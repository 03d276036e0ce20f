#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing.
#   qt6-base-dev       the Qt 6 backend (Gui, Widgets) and qvcal-render
#   fonts-dejavu-core  DejaVu Sans, the default face of every control, so that rendered pictures
#                      (and the golden images of the tests) come out the same on every machine
#   clang, libclang-rt-14-dev  libFuzzer for the fuzz targets
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev fonts-dejavu-core clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
