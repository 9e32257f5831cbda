#!/usr/bin/env bash
# Prints the sources of src/ that the fuzz targets link, one a line, for the list
# in tests/fuzz/sources.cmake. It links each target's object of build/ (the normal
# build, made by tools/build.sh) against an archive of the library's objects and
# lists the members the linker takes: what a target calls, and what that calls in
# turn. Run it when a fuzz target stops linking in build-fuzz/ (an undefined
# reference), and put its output into the list.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" _fuzz.cpp)"); done
cmake --build build -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Moc's code of the whole library lies in one object that would take every window
# in; it is left out, as the fuzz library's own moc code covers only its classes.
find "$PWD/build/CMakeFiles/glossa.dir/src" -name '*.o' | sort >"$work/objects"
xargs ar rcsT "$work/library.a" <"$work/objects"
for name in "${targets[@]}"; do
  dir="build/tests/fuzz/CMakeFiles/fuzz_$name.dir"
  c++ -o "$work/$name" "$dir/${name}_fuzz.cpp.o" "$dir/replay_main.cpp.o" "$work/library.a" \
    -Wl,--unresolved-symbols=ignore-all -Wl,--trace
done | sed -n 's|.*/glossa\.dir/\(src/.*\)\.o$|\1|p' | sort -u >"$work/sources"
# A header with a Qt object and no source of its own is listed where a listed
# source includes it, so that moc makes its code.
for header in $(grep -rl --include='*.h' Q_OBJECT src); do
  [ -f "${header%.h}.cpp" ] && continue
  if xargs grep -l "#include \"${header#src/}\"" <"$work/sources" >/dev/null; then echo "$header" >>"$work/sources"; fi
done
sort "$work/sources"
