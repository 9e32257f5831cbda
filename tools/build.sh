#!/usr/bin/env bash
# Installs what is missing, then configures and builds the program, the tests and
# the benchmarks into build/ (the program folder).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/glossamarunder-ccache}"
# Hit the cache from any clone on this machine: paths inside the clone are hashed
# relative to it, the build folder does not enter the hash, and precompiled
# headers are accepted.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}"
