#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (apart from build/) and runs every test there. Any finding of a
# sanitizer ends the test that made it with a failure.
#   tools/sanitize.sh            build with 3 jobs, run every test
#   JOBS=8 tools/sanitize.sh     more jobs
#   tools/sanitize.sh -R Sound   arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
JOBS="${JOBS:-3}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/glossamarunder-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

# float-cast-overflow is not part of "undefined" in GCC: a double out of an int's
# range is the conversion files most often try.
SAN="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" -DCMAKE_SHARED_LINKER_FLAGS="$SAN" >/dev/null
cmake --build build-asan -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export LC_ALL=de_DE.UTF-8
# Leaks are not checked: Qt, fontconfig and GStreamer keep caches for the whole run
# that the leak checker would report at every exit.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Under the address sanitizer the start of GStreamer (gst_init, behind Qt Multimedia)
# does not return, so every media device plays silently here (the silent back end keeps
# the timing and refuses what the real one refuses); the tests of the real back end say
# that they are skipped. The normal test run plays through the real back end.
export GLOSSA_SILENT_MEDIA=1
ctest --test-dir build-asan --output-on-failure -j "$JOBS" "$@"
