#!/usr/bin/env bash
# Installs the Debian packages the game needs.
#   setup.sh play  what building and running the game needs (the default)
#   setup.sh test  that, and what the tests, benchmarks, fuzzing, the
#                  checks under a virtual X display and the checks of the
#                  desktop entry and AppStream metainfo need
set -euo pipefail
what="${1:-play}"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libxkbcommon-dev
  fonts-ipafont-gothic
)
case "$what" in
  play) ;;
  test)
    packages+=(
      libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-dev
      xvfb xauth xdotool x11-utils
      appstream desktop-file-utils
    )
    ;;
  *) echo "usage: setup.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
