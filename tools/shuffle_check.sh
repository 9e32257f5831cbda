#!/usr/bin/env bash
# For developers: runs each test program whole in one process, as ctest does not,
# twice in a row and in shuffled orders from fixed seeds. A test that leaves a
# global, an option, a window or a queued answer behind fails here.
#   tools/shuffle_check.sh                 every test program
#   tools/shuffle_check.sh test_dict ...   only these
#   SEEDS="5 6" tools/shuffle_check.sh     other fixed seeds
# Logs go to build/shuffle_check/. Expects a built build/ folder.
set -uo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export LC_ALL=de_DE.UTF-8
SEEDS="${SEEDS:-1 2 3}"
JOBS="${JOBS:-2}"  # programs at a time: the machine is shared
LOGS=build/shuffle_check
mkdir -p "$LOGS"

if [ $# -gt 0 ]; then
    progs=("$@")
else
    progs=()
    for p in build/tests/test_*; do
        [ -f "$p" ] && [ -x "$p" ] && progs+=("$(basename "$p")")
    done
fi

# One run: program, name of the run, gtest options. Prints a line per run.
run() {
    local prog=$1 name=$2
    shift 2
    local log="$LOGS/$prog.$name.log"
    local cmd=("build/tests/$prog")
    # The on-screen tests need a display of their own, as ctest gives them: here
    # one with a window manager that draws frames.
    [ "$prog" = test_onscreen ] && cmd=(tests/support/run_on_x_display.sh openbox "${cmd[@]}")
    if timeout 600 "${cmd[@]}" "$@" >"$log" 2>&1; then
        echo "ok    $prog $name"
    else
        echo "FAIL  $prog $name (see $log)"
    fi
}
export -f run
export LOGS

for prog in "${progs[@]}"; do
    echo "$prog repeat --gtest_repeat=2"
    for seed in $SEEDS; do
        echo "$prog seed$seed --gtest_shuffle --gtest_random_seed=$seed"
    done
done | xargs -P "$JOBS" -L 1 bash -c 'run "$@"' _ | tee "$LOGS/summary.txt"
! grep -q '^FAIL' "$LOGS/summary.txt"
