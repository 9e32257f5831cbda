#!/usr/bin/env bash
# Sets up, builds and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
export QT_QPA_PLATFORM=offscreen
# Under the German locale of the program's users: nothing the program writes
# to a file may depend on it.
export LC_ALL=de_DE.UTF-8
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Each fuzz target for a short, bounded time where libFuzzer is at hand; what
# crashes is kept in the target's corpus, which the ctest run above replays.
tools/fuzz.sh
