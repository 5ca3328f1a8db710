#!/usr/bin/env bash
# Fails when qmllint finds more in a file of ui/qml than scripts/qmllint-baseline.txt allows, counted
# per file and per kind of finding, and prints what grew; fails too when a line of the baseline
# stands under no reason. With --update it rewrites the baseline, each line under its reason.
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
import functools
import json
import os
import re
import sys

report, baseline, mode, root = sys.argv[1:]
root = os.path.realpath(root)

HEADER = """# qmllint's findings on ui/qml that are accepted, one line per file and kind: the count, the file,
# the kind. Each line stands under the reason it stays for, the lines starting "## " above it.
# scripts/check-qmllint.sh fails when a count grows or a line has no reason; its --update writes
# this file and keeps each line under its reason.
"""
# The heading under which --update puts the lines that have no reason yet.
NO_REASON = "## No reason written yet: write one above these lines, or move them under one."


@functools.lru_cache(maxsize=None)
def lines_of(path):
    with open(path, encoding="utf-8") as source:
        return source.read().split("\n")


def read_at(path, line, column):
    """The name read at a place in a file ("?" if none), and " (a handle)" when it is a context
    object's (capitalised, unlike an id) and the whole initialiser of a property: a typed handle."""
    try:
        text = lines_of(path)[line - 1]
    except (OSError, IndexError, TypeError):
        return "?"
    before, after = text[:column - 1], text[column - 1:]
    name = re.match(r"[A-Za-z_$][\w$]*", after)
    if not name:
        return "?"
    handle = (name.group(0)[0].isupper()
              and re.fullmatch(r"\s*(readonly\s+)?property\s+[\w.]+\s+\w+\s*:\s*", before)
              and re.fullmatch(r"\s*(//.*)?", after[name.end():]))
    return name.group(0) + (" (a handle)" if handle else "")


def message_of(finding, path):
    """The finding's first line; an unqualified access with the name read, which qmllint leaves out."""
    message = finding["message"].strip().split("\n")[0]
    if message == "Unqualified access":
        message += " to " + read_at(path, finding.get("line"), finding.get("column"))
    return message


def kind(finding, path):
    """The level and the message with its paths and positions left out, and its names too, except
    those of a read qmllint cannot resolve: another use of a name counts as one more finding of the
    same kind, and a misspelt name is a kind of its own."""
    message = message_of(finding, path)
    if not re.fullmatch(r'Unqualified access to .*|Property "[^"]*" not found on type "[^"]*"', message):
        message = re.sub(r'"[^"]*"', '"…"', message)
        message = re.sub(r"'[^']*'", "'…'", message)
    message = re.sub(r"(/[^\s:]+)+(:\d+)*", "…", message)
    return f"{finding['type']}: {message}"


def shape(what):
    """A kind with the name it keeps left out."""
    what = re.sub(r"^(\w+: Unqualified access to )[\w$?]+", r"\1…", what)
    return re.sub(r'^(\w+: Property )"[^"]*"', r'\1"…"', what)


def read_baseline():
    """The accepted count of each (file, kind); the reasons in their order, each with the keys of
    its lines; and the keys of the lines under no reason."""
    allowed = collections.Counter()
    reasons = []
    unexplained = []
    heading, keys = None, None
    for line in open(baseline, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("## "):
            # Heading lines in a row are one reason; a heading after lines starts the next.
            if keys is None or keys:
                heading, keys = [], []
                reasons.append((heading, keys))
            heading.append(line)
        elif line.strip() and not line.startswith("#"):
            count, name, what = line.split("\t", 2)
            allowed[(name, what)] = int(count)
            (unexplained if heading is None or heading == [NO_REASON] else keys).append((name, what))
    return allowed, [reason for reason in reasons if reason[0] != [NO_REASON]], unexplained


found = collections.Counter()
examples = collections.defaultdict(list)
for entry in json.load(open(report, encoding="utf-8"))["files"]:
    path = os.path.realpath(entry["filename"])
    name = os.path.relpath(path, root)
    for finding in entry["warnings"]:
        key = (name, kind(finding, path))
        found[key] += 1
        where = f"{name}:{finding.get('line', '?')}:{finding.get('column', '?')}"
        examples[key].append(f"{where}: {message_of(finding, path)}")

allowed, reasons, unexplained = read_baseline()

if mode == "update":
    # A line keeps its reason. A new line takes the one reason of its kind's lines in other files,
    # else the one reason of the lines of its shape (another name read the same way), else none.
    reason_of = {key: index for index, (_, keys) in enumerate(reasons) for key in keys}
    reasons_of = collections.defaultdict(set)
    for (_, what), index in reason_of.items():
        reasons_of[what].add(index)
        reasons_of[shape(what)].add(index)
    placed = collections.defaultdict(list)
    for key in sorted(found):
        index = reason_of.get(key)
        for near in (key[1], shape(key[1])):
            if index is None and len(reasons_of[near]) == 1:
                index = next(iter(reasons_of[near]))
        placed[index].append(key)
    with open(baseline, "w", encoding="utf-8") as out:
        out.write(HEADER)
        for index, heading in [(i, h) for i, (h, _) in enumerate(reasons)] + [(None, [NO_REASON])]:
            if placed[index]:
                out.write("\n" + "\n".join(heading) + "\n")
                out.writelines(f"{found[key]}\t{key[0]}\t{key[1]}\n" for key in placed[index])
    print(f"{baseline}: {sum(found.values())} findings in {len({n for n, _ in found})} files"
          + (f"; lines without a reason: {len(placed[None])}" if placed[None] else ""))
    sys.exit(0)

grown = sorted(key for key in found if found[key] > allowed[key])
for key in grown:
    name, what = key
    print(f"{name}: {what}: {found[key]} where the baseline has {allowed[key]}")
    for example in examples[key]:
        print(f"    {example}")
for name, what in unexplained:
    print(f"{baseline}: no reason given for {name}: {what}")
fewer = sum(max(0, allowed[key] - found[key]) for key in allowed)
print(f"qmllint: {sum(found.values())} findings, baseline {sum(allowed.values())}"
      + (f"; {fewer} fewer than the baseline, which --update lowers" if fewer else ""))
sys.exit(1 if grown or unexplained else 0)
EOF
