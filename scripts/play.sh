#!/usr/bin/env bash
# Sets up, builds and starts the game. The record file "pv1mem" is kept in the
# folder this is started from.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh" play
cmake -S "$here" -B "$here/build-play" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=OFF -DPLOMVIK_BENCHMARKS=OFF -DPLOMVIK_TOOLS=OFF > /dev/null
cmake --build "$here/build-play" --target plomvik
exec "$here/build-play/plomvik"
