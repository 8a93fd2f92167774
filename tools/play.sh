#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on the sample quiz.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --play
# A first build here leaves the tests out (they need more packages);
# a build tools/test.sh made before keeps them.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build -j "$(nproc)" --target verakel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the game needs a desktop to show its window." >&2
  echo "To run it on a virtual screen instead:  xvfb-run -a build/game/verakel" >&2
  exit 1
fi
exec build/game/verakel
