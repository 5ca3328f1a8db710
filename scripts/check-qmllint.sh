#!/usr/bin/env bash
# Fails when qmllint finds more in a file of ui/qml than scripts/qmllint-baseline.txt allows, counted
# per file and per kind of finding, and prints what grew. With --update it rewrites the baseline.
# qmllint runs as the build's target marlune_qml_lint_json, with the QML module's import paths and
# resources. With --judge it only weighs a report that qmllint wrote on a copy of ui/qml
# in the folder given (tests/qml/check-qmllint-typo.py).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${MARLUNE_TEST_BUILD_DIR:-build/tests}
baseline=scripts/qmllint-baseline.txt
mode=check
root=ui/qml
case "${1:-}" in
    "") ;;
    --update) mode=update ;;
    --judge) [ $# -eq 3 ] || { echo "usage: $0 --judge REPORT FOLDER" >&2; exit 2; }
        report=$2
        root=$3 ;;
    *) echo "usage: $0 [--update | --judge REPORT FOLDER]" >&2; exit 2 ;;
esac

# qmllint on the module through the build's target, into $report.
lint_the_module() {
    if [ ! -f "$build/build.ninja" ]; then
        export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
        # With debug information ccache hashes the folder too, unless told not to: then no other
        # clone shares an object.
        export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLUNE_BUILD_TESTS=ON \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi

    report="$build/marlune_qml_qmllint.json"
    rm -f "$report"
    # qmllint exits non-zero on any finding, so the target fails whenever there is one: the report
    # it writes is what counts, and only a missing report is an error here.
    cmake --build "$build" --target marlune_qml_lint_json > "$build/qmllint.log" 2>&1 || true
    if [ ! -s "$report" ]; then
        cat "$build/qmllint.log"
        echo "qmllint wrote no report ($report)" >&2
        exit 1
    fi
}

if [ -z "${report:-}" ]; then
    lint_the_module
fi

python3 - "$report" "$baseline" "$mode" "$root" <<'EOF'
import collections
import json
import os
import re
import sys

report, baseline, mode, root = sys.argv[1:]
root = os.path.realpath(root)


def kind(finding):
    """The level and the message with its names, paths and positions left out: a new use of a
    name counts as one more finding of the same kind."""
    message = finding["message"].strip().split("\n")[0]
    message = re.sub(r'"[^"]*"', '"…"', message)
    message = re.sub(r"'[^']*'", "'…'", message)
    message = re.sub(r"(/[^\s:]+)+(:\d+)*", "…", message)
    return f"{finding['type']}: {message}"


found = collections.Counter()
examples = collections.defaultdict(list)
for entry in json.load(open(report, encoding="utf-8"))["files"]:
    name = os.path.relpath(os.path.realpath(entry["filename"]), root)
    for finding in entry["warnings"]:
        key = (name, kind(finding))
        found[key] += 1
        where = f"{name}:{finding.get('line', '?')}:{finding.get('column', '?')}"
        examples[key].append(f"{where}: {finding['message'].strip()}")

if mode == "update":
    with open(baseline, "w", encoding="utf-8") as out:
        out.write("# qmllint's findings on ui/qml that are accepted, one line per file and kind: the count,\n"
                  "# the file, the kind. scripts/check-qmllint.sh fails when a count grows; its --update\n"
                  "# writes this file.\n")
        for (name, what), count in sorted(found.items()):
            out.write(f"{count}\t{name}\t{what}\n")
    print(f"{baseline}: {sum(found.values())} findings in {len({n for n, _ in found})} files")
    sys.exit(0)

allowed = collections.Counter()
for line in open(baseline, encoding="utf-8"):
    if line.startswith("#") or not line.strip():
        continue
    count, name, what = line.rstrip("\n").split("\t", 2)
    allowed[(name, what)] = int(count)

grown = sorted(key for key in found if found[key] > allowed[key])
for key in grown:
    name, what = key
    print(f"{name}: {what}: {found[key]} where the baseline has {allowed[key]}")
    for example in examples[key]:
        print(f"    {example}")
fewer = sum(max(0, allowed[key] - found[key]) for key in allowed)
print(f"qmllint: {sum(found.values())} findings, baseline {sum(allowed.values())}"
      + (f"; {fewer} fewer than the baseline, which --update lowers" if fewer else ""))
sys.exit(1 if grown else 0)
EOF
