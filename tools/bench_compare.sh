#!/usr/bin/env bash
# Compares the benchmarks of two builds of the program, usually the tree before a change
# and the tree after it.
#
#   tools/bench_compare.sh [-n ROUNDS] [-o DIR] OLD_BUILD NEW_BUILD BENCH[:OPTIONS] ...
#
# Every benchmark prints the median ratio of the program's work to a baseline doing the
# same work (bench/RatioReporter.h). For each benchmark given, this script runs the old
# build's program and the new build's in turns, old, new, old, new ..., ROUNDS times each
# (default 3), so that both sides meet the same load on a busy machine. It reads every
# ratio a run prints (one row per ratio line) and prints, per benchmark and row, the
# median over the rounds of the old ratios, of the new ratios, and new over old: above
# 1.05 means the new build's work costs more than 5 % more against the same baseline.
#
# OPTIONS after a colon are passed to both sides; further colons separate options, e.g.
# VocLoadBench:--entries=10000,50000 or ExportBench:--entries=10000:--only=empty.
# -o DIR keeps every run's output there (default: a new temporary folder, named at the end).
# The benchmarks run at their normal size: GLOSSA_BENCH_SMOKE is taken out of the
# environment.
set -euo pipefail

rounds=3
outDir=""
while getopts "n:o:" opt; do
    case $opt in
        n) rounds=$OPTARG ;;
        o) outDir=$OPTARG ;;
        *) echo "usage: $0 [-n ROUNDS] [-o DIR] OLD_BUILD NEW_BUILD BENCH[:OPTIONS] ..." >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 3 ]; then
    echo "usage: $0 [-n ROUNDS] [-o DIR] OLD_BUILD NEW_BUILD BENCH[:OPTIONS] ..." >&2
    exit 2
fi
oldBuild=$(cd "$1" && pwd)
newBuild=$(cd "$2" && pwd)
shift 2
[ -n "$outDir" ] || outDir=$(mktemp -d /tmp/bench_compare.XXXXXX)
mkdir -p "$outDir"

unset GLOSSA_BENCH_SMOKE
export QT_QPA_PLATFORM=offscreen

# The benchmarks run under the caller's locale (the learners run German); the script's
# own arithmetic reads and prints its numbers with a decimal point whatever that is.
numeric() { LC_ALL=C "$@"; }

# Reads one run's output and prints "row<TAB>ratio" for every ratio it prints.
# A ratio is the number after the word "ratio" (most lines, PrintRatio among them), the
# number after "(median):" or the number ending a line in "/ baseline N". The row is the
# line's text before that number and its word "ratio", with the figures that change from
# run to run (numbers with a decimal point: times) taken out. An indented ratio line belongs to the last
# line above it that starts at the left margin and prints no ratio (the case it
# measures), so that line's text goes in front. A row printed twice in one run gets #2.
# Under a German locale the benchmarks print a decimal comma ("ratio 1,20"): a comma
# between two digits is read as the decimal point, so both locales give the same rows.
parse_ratios() {
    sed -E 's/([0-9]),([0-9])/\1.\2/g' | awk '
    function clean(s) {
        gsub(/[0-9]+\.[0-9]+/, "", s)
        gsub(/[ \t]+/, " ", s)
        sub(/^ /, "", s); sub(/ $/, "", s)
        return s
    }
    {
        line = $0
        gsub(/\033\[[0-9;]*m/, "", line)  # the colours the benchmark library prints
        value = ""; before = ""
        if (match(line, /ratio[ :]+[0-9]+\.[0-9]+/)) {
            before = substr(line, 1, RSTART - 1) "ratio"; after = RSTART + RLENGTH
            value = substr(line, RSTART, RLENGTH); sub(/^ratio[ :]+/, "", value)
        } else if (match(line, /\(median\): *[0-9]+\.[0-9]+/)) {
            before = substr(line, 1, RSTART - 1) "(median)"; after = RSTART + RLENGTH
            value = substr(line, RSTART, RLENGTH); sub(/^\(median\): */, "", value)
        } else if (match(line, /\/ baseline [0-9]+\.[0-9]+ *$/)) {
            before = substr(line, 1, RSTART - 1) "/ baseline"; after = RSTART + RLENGTH
            value = substr(line, RSTART, RLENGTH); sub(/^\/ baseline /, "", value)
        }
        if (value == "") {
            if (line ~ /^[^ \t]/ && line !~ /^-+$/) header = clean(line)
            next
        }
        row = clean(before)
        sub(/ *(median )?ratio$/, "", row); sub(/[:,]$/, "", row)
        # A PrintRatio line names its baseline after the times of the work: a benchmark
        # that compares one work with two baselines prints two rows that differ there.
        rest = substr(line, after)
        lead = "^ +[0-9]+\\.[0-9]+ ms \\( *[0-9]+\\.[0-9]+ us per [^)]*\\) +"
        if (rest ~ lead) {
            sub(lead, "", rest)
            sub(/ +[0-9]+\.[0-9]+ ms \(.*$/, "", rest)
            row = row " / " rest
        }
        if (line ~ /^[ \t]/ && header != "") row = header " | " row
        seen[row]++
        if (seen[row] > 1) row = row " #" seen[row]
        printf "%s\t%s\n", row, value
    }'
}

# The median of the numbers on standard input, one a line; empty when there are none.
median() {
    numeric sort -g | numeric awk '{ v[NR] = $1 } END { if (NR == 0) exit; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.4g\n", m }'
}

# Runs one side once; its output goes to $outDir/<name>.<side>.<round>.txt, its time on the
# clock to the .time file beside it. A failing run is reported and leaves no ratios.
run_one() {
    local build=$1 name=$2 side=$3 round=$4
    shift 4
    local out="$outDir/$name.$side.$round"
    local start end rc=0
    start=$(date +%s.%N)
    # The benchmarks find libglossa.so through the run path of the folder they were linked
    # in; the build's own library is named first, so that a copied build folder runs the
    # code it holds and not the library of the folder it was copied from.
    (cd "$build/bench" && LD_LIBRARY_PATH="$build${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "./${name%%:*}" "$@") \
        >"$out.txt" 2>"$out.err" || rc=$?
    end=$(date +%s.%N)
    numeric awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", b - a }' >"$out.time"
    if [ $rc -ne 0 ]; then
        echo "  $name ($side, round $round) failed with exit code $rc, see $out.err" >&2
        : >"$out.ratios"
        return
    fi
    parse_ratios <"$out.txt" >"$out.ratios"
}

startAll=$(date +%s)
table="$outDir/table.tsv"
printf "benchmark\trow\told\tnew\tnew/old\trounds\tseconds per run (old, new)\n" >"$table"
for arg in "$@"; do
    name=${arg%%:*}
    opts=()
    if [ "$arg" != "$name" ]; then
        IFS=: read -r -a opts <<<"${arg#*:}"
    fi
    tag=$name
    for side in old new; do
        build=$oldBuild
        [ $side = new ] && build=$newBuild
        if [ ! -x "$build/bench/$name" ]; then
            echo "  $name is not built in $build: skipped" >&2
            continue 2
        fi
    done
    echo "$name ${opts[*]:-}: $rounds rounds" >&2
    for ((r = 1; r <= rounds; r++)); do
        run_one "$oldBuild" "$tag" old "$r" "${opts[@]}"
        run_one "$newBuild" "$tag" new "$r" "${opts[@]}"
    done
    oldSecs=$(cat "$outDir/$tag".old.*.time | median)
    newSecs=$(cat "$outDir/$tag".new.*.time | median)
    # Every row either side printed, in the order of the first old run that printed rows.
    rows=$(cat "$outDir/$tag".old.*.ratios "$outDir/$tag".new.*.ratios | cut -f1 | awk '!seen[$0]++')
    while IFS= read -r row; do
        [ -n "$row" ] || continue
        old=$(cat "$outDir/$tag".old.*.ratios | awk -F'\t' -v r="$row" '$1 == r { print $2 }' | median)
        new=$(cat "$outDir/$tag".new.*.ratios | awk -F'\t' -v r="$row" '$1 == r { print $2 }' | median)
        rel=$(numeric awk -v a="${old:-0}" -v b="${new:-0}" 'BEGIN { if (a > 0 && b > 0) printf "%.3f", b / a; else print "-" }')
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s, %s\n" "$name" "$row" "${old:--}" "${new:--}" "$rel" "$rounds" \
            "$oldSecs" "$newSecs" >>"$table"
    done <<<"$rows"
done
column -t -s $'\t' "$table"
echo "whole comparison: $(($(date +%s) - startAll)) s; outputs in $outDir" >&2
