#!/usr/bin/env bash
# Builds the benchmarks (release, BUILD_DIR or build/), runs every one of them
# and writes their figures into bench/README.md below the line "## Figures".
# Benchmark names may be narrowed: bench/report.sh bench_kernel bench_cursors
# replaces the tables of those programs and keeps the others' as they were.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
ALL=(bench_kernel bench_sqldialect bench_cursors bench_dataset bench_objects
     bench_model bench_dataslice bench_tridy bench_radky bench_sezdo bench_souvisi bench_login bench_lumravia
     bench_editobjekt bench_grid bench_report bench_slozky bench_souhrny bench_prohlizec bench_kontakt bench_faktury bench_banucet bench_zapisdavka bench_import bench_folderview)
PROGRAMS=("$@")
if [ ${#PROGRAMS[@]} -eq 0 ]; then
    PROGRAMS=("${ALL[@]}")
fi
scripts/install-deps
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD_DIR" --parallel 2 --target "${PROGRAMS[@]}"

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
for program in "${PROGRAMS[@]}"; do
    "$BUILD_DIR/bench/$program" --benchmark_format=json --benchmark_out="$OUT/$program.json" \
        --benchmark_out_format=json > /dev/null
done

# One table per program: the time of an iteration and every counter it reports
# (kernel beside libpq: each side's mean and processor time, the ratio of the
# means and of the medians).
# The table of a program kept from the last report: the lines below its
# heading up to the next heading, without the blank lines around them.
kept() {
    awk -v heading="### $1" '$0 == heading { on = 1; next } /^#/ { on = 0 }
        on && (NF || n) { line[++n] = $0 }
        END { while (n && line[n] == "") n--; for (i = 1; i <= n; i++) print line[i] }' bench/README.md
}

# Every program with a section in bench/README.md, in its order, then those
# of ALL without one yet: a section of a program outside ALL (written by
# hand) is kept as it stands.
sections() {
    { awk '/^## Figures$/ { on = 1; next } on && /^### / { print $2 }' bench/README.md
      printf '%s\n' "${ALL[@]}"; } | awk '!seen[$0]++'
}
mapfile -t SECTIONS < <(sections)

{
    sed '/^## Figures$/q' bench/README.md
    for program in "${SECTIONS[@]}"; do
        if [ ! -f "$OUT/$program.json" ]; then
            table=$(kept "$program")
            [ -z "$table" ] || printf '\n### %s\n\n%s\n' "$program" "$table"
            continue
        fi
        echo
        echo "### $program"
        echo
        echo "Written by \`bench/report.sh\` on $(date -u '+%Y-%m-%d %H:%M') UTC, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)."
        echo
        jq -r '
          def num: if type == "number" then (. * 100 | round / 100 | tostring) else tostring end;
          [.benchmarks[] | select(.run_type == "iteration")] as $rows
          | ([$rows[] | keys[]] | unique
             | map(select(IN("name","real_time","time_unit","cpu_time","iterations","run_name",
                             "run_type","repetitions","repetition_index","threads","family_index",
                             "per_family_instance_index") | not))) as $counters
          | "| benchmark | time | " + ($counters | join(" | ")) + " |",
            "|---|---|" + ($counters | map("---|") | join("")),
            ($rows[] | . as $r
             | "| `\(.name)` | \(.real_time | num) \(.time_unit) | "
               + ($counters | map($r[.] // "" | num) | join(" | ")) + " |")
        ' "$OUT/$program.json"
    done
} > "$OUT/README.md"
mv "$OUT/README.md" bench/README.md
