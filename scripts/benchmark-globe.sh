#!/usr/bin/env bash
# The globe's costs, printed: the first use of its six tables beside reading their bytes, one
# painted frame beside a plain fill and copy of an image of the same size, one pointer move over
# the globe beside one frame, and one frame of the tunnel cord.
#
#   scripts/benchmark-globe.sh [build folder, default build/tests] [paint runs, default 5]
#
# The paint rows are the raster path, the one the item uses; MARLUNE_GLOBE_VECTOR=1 adds the vector
# path (a rotated painter) as a control.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
runs=${2:-5}
paths=raster
[ -n "${MARLUNE_GLOBE_VECTOR:-}" ] && paths=
cmake --build "$build" --target marlune_globe_table_benchmark marlune_globe_paint_benchmark \
    marlune_cord_paint_benchmark marlune_globe_hover_benchmark >/dev/null

echo "== Globe tables: first use"
"$build/benchmarks/globe/marlune_globe_table_benchmark"
echo
echo "== Globe painting: the median frame of each run, median of $runs runs (load average beside each run)"
paints=$(mktemp)
trap 'rm -f "$paints"' EXIT
for run in $(seq "$runs"); do
    load=$(cut -d' ' -f1 /proc/loadavg)
    QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_globe_paint_benchmark" \
        tests/support/fixtures/login_reply.json $paths | awk -v run="$run" -v load="$load" \
        '$2 == "raster" || $2 == "vector" || $2 == "fill" { print run, load, $1, $2, $3, $5 }' >>"$paints"
done
printf "%-12s %-7s %-5s %10s %12s   %s\n" "image" "path" "zoom" "median ms" "x fill+copy" "per run (ms @ load)"
awk '
    { key = $3 " " $4 " " $5; if (!(key in seen)) { seen[key] = 1; order[++n] = key }
      times[key] = times[key] " " $6; runs[key] = runs[key] sprintf(" %.2f@%s", $6, $2) }
    function median(list,    values, count, i, j, t) {
        count = split(list, values, " ")
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++)
            if (values[j] + 0 < values[i] + 0) { t = values[i]; values[i] = values[j]; values[j] = t }
        return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    END {
        for (i = 1; i <= n; i++) {
            split(order[i], parts, " ")
            m = median(times[order[i]])
            if (parts[2] == "fill") fill[parts[1]] = m
            printf "%-12s %-7s %-5s %10.2f %12.1f  %s\n", parts[1], parts[2], parts[3], m,
                m / (fill[parts[1]] > 0 ? fill[parts[1]] : 1), runs[order[i]]
        }
    }' "$paints"
echo
echo "== Globe hover: one pointer move"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_globe_hover_benchmark" \
    tests/support/fixtures/login_reply.json
echo
echo "== Tunnel cord: one frame"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_cord_paint_benchmark"
