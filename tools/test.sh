#!/usr/bin/env bash
# Sets up, builds and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
export QT_QPA_PLATFORM=offscreen
# Under the German locale of the program's users: nothing the program writes
# to a file may depend on it.
export LC_ALL=de_DE.UTF-8
ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}"
# Where libFuzzer is at hand, each fuzz target replays its corpus under the
# sanitizers and runs a fixed number of inputs from a fixed seed: the same inputs
# on every machine. What crashes is kept in the target's corpus, which every ctest
# run replays. Random runs for a time: FUZZ_SECONDS=300 tools/fuzz.sh.
FUZZ_RUNS="${FUZZ_RUNS:-5000}" tools/fuzz.sh
