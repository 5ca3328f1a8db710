#!/usr/bin/env python3
"""The qmllint gate tells a misspelt read of a context object from a correct one.

Lints the traffic card in a copy of the built QML module twice, once as it is and once with one
read misspelt (downloadRate as downloadRat), with the import paths the build gives qmllint, and has
scripts/check-qmllint.sh weigh each report against the baseline. The card takes the traffic
monitor as a typed property: the correct read draws no finding and passes the gate, the misspelt
one draws a finding that names it and its near miss, and fails the gate.

Usage: check-qmllint-typo.py GATE QMLLINT MODULE_DIR IMPORT_PATH..."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

gate, qmllint, module, imports = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
card = os.path.join("Controls", "Menu", "MenuTrafficCard.qml")
correct = "root.traffic.downloadRate"
misspelt = "root.traffic.downloadRat"


def lint(tree):
    """qmllint's findings on the traffic card in the copy, as (line, message, its suggestions), and
    whether the gate lets them pass."""
    report = os.path.join(os.path.dirname(tree), "report.json")
    command = [qmllint, "--bare", "--json", report]
    for path in imports:
        command += ["-I", path]
    subprocess.run(command + [os.path.join(tree, card)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report, encoding="utf-8") as file:
        entries = json.load(file)["files"]
    found = [(w.get("line"), w["message"], " ".join(s["message"] for s in w.get("suggestions", [])))
             for entry in entries for w in entry["warnings"]]
    judged = subprocess.run(["bash", gate, "--judge", report, tree], stdout=subprocess.PIPE, text=True)
    return found, judged.returncode == 0, judged.stdout


def failures():
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "qml")
        shutil.copytree(module, tree, ignore=shutil.ignore_patterns("*.cpp", "*autogen*", "CMakeFiles", "*.json"))
        path = os.path.join(tree, card)
        with open(path, encoding="utf-8") as file:
            source = file.read()
        if source.count(correct) != 1:
            return [f"{card} no longer reads {correct} once: the test needs another read to misspell"]
        before, passes, said = lint(tree)
        with open(path, "w", encoding="utf-8") as file:
            file.write(source.replace(correct, misspelt))
        after, passes_misspelt, _ = lint(tree)

    problems = []
    if any("not found on type" in message for _, message, _ in before):
        problems.append(f"a correct read draws a finding: {before}")
    if not passes:
        problems.append(f"the gate fails the card as it is:\n{said}")
    if passes_misspelt:
        problems.append("the gate lets the misspelt read pass")
    new = [finding for finding in after if finding not in before]
    if not any('"downloadRat" not found on type "TrafficMonitor"' in message and '"downloadRate"' in hint
               for _, message, hint in new):
        problems.append(f"the misspelt read draws no finding that names it on TrafficMonitor: {new or after}")
    return problems


problems = failures()
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
