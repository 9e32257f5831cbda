#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz/ with libFuzzer under AddressSanitizer (the
# one sanitizer its targets use: undefined behaviour is looked for by
# tools/sanitize.sh), where clang brings libFuzzer (tools/setup.sh installs it);
# elsewhere it says so and ends. The targets are built into build-fuzz/ (apart
# from build/) from the sources they link (tests/fuzz/sources.cmake). Each run
# first replays the target's corpus. What a run finds that crashes is written into
# the target's corpus folder, so that the replay of the corpus in every test run
# (ctest) keeps it; the run then fails and names it.
#   FUZZ_RUNS=20000 tools/fuzz.sh   every target for that many inputs from a fixed
#                                   seed: the same inputs, so the same answer, on
#                                   every machine (the test command's run)
#   tools/fuzz.sh                   every target for FUZZ_SECONDS (default 15) each,
#   FUZZ_SECONDS=300 tools/fuzz.sh  from a new random seed each time
# A count or time of 0 builds nothing and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS_EACH="${FUZZ_RUNS:-}"
SECONDS_EACH="${FUZZ_SECONDS:-15}"
JOBS="${JOBS:-$(nproc)}"
if [ -n "$RUNS_EACH" ]; then
  bound=(-seed=1 -runs="$RUNS_EACH")
  what="$RUNS_EACH inputs from seed 1"
  [ "$RUNS_EACH" = 0 ] && exit 0
else
  bound=(-max_total_time="$SECONDS_EACH")
  what="${SECONDS_EACH} s"
  [ "$SECONDS_EACH" = 0 ] && exit 0
fi
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe_dir/probe.cpp"
if ! command -v clang++ >/dev/null ||
   ! clang++ -fsanitize=fuzzer,address "$probe_dir/probe.cpp" -o "$probe_dir/probe" 2>/dev/null; then
  echo "fuzz.sh: clang with libFuzzer is not installed here; the corpora are replayed by ctest only"
  exit 0
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/glossamarunder-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSA_FUZZ=ON \
  -DGLOSSA_BUILD_BENCH=OFF >/dev/null
targets=()
for src in tests/fuzz/*_fuzz.cpp; do
  name="$(basename "$src" _fuzz.cpp)"
  targets+=("$name")
done
cmake --build build-fuzz -j "$JOBS" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LC_ALL=de_DE.UTF-8
# Leaks are not checked: Qt and fontconfig keep caches for the whole run.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1"
failed=()
for name in "${targets[@]}"; do
  corpus="tests/fuzz/${name}_corpus"
  mkdir -p "$corpus"
  # New inputs that only reach more code go to a work folder; the kept corpus
  # grows by what crashes alone.
  work="$probe_dir/$name"
  mkdir -p "$work"
  args=("${bound[@]}" -timeout=20 -rss_limit_mb=2560 -close_fd_mask=1
        -artifact_prefix="$corpus/" "$work" "$corpus")
  [ -f "tests/fuzz/$name.dict" ] && args=(-dict="tests/fuzz/$name.dict" "${args[@]}")
  echo "fuzz_$name: $what"
  if ! "build-fuzz/tests/fuzz/fuzz_$name" "${args[@]}" >"$probe_dir/$name.log" 2>&1; then
    tail -n 40 "$probe_dir/$name.log"
    failed+=("$name")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz.sh: crashes found by: ${failed[*]}; the inputs are kept in tests/fuzz/<name>_corpus/:"
  git status --short -- tests/fuzz
  exit 1
fi
echo "fuzz.sh: ${#targets[@]} targets fuzzed, $what each, nothing found"
