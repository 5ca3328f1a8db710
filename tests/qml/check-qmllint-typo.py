#!/usr/bin/env python3
"""The qmllint gate fails a misspelt read in each kind of place, and passes the module as it is.

Copies ui/qml and lints the copy as the build's target marlune_qml_lint_json lints ui/qml (the same
files in the same order, import paths and resources, the module's own resource pointing at the
copy), so that scripts/check-qmllint.sh --judge weighs the report against the baseline exactly as
it weighs the build's. The copy as it is must pass the gate. Each row of the table then changes one
read in one file of the copy, and the gate must fail, naming the changed read on its line.

Usage: check-qmllint-typo.py --gate GATE --qmllint QMLLINT --source UI_QML --import PATH...
                             --resource QRC... --files FILE..."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from typing import NamedTuple


class Row(NamedTuple):
    place: str  # the kind of place the read is in
    file: str  # the file, in ui/qml
    written: str  # the read as the file has it, once
    changed: str  # the read misspelt
    gate_says: str  # what the gate must print on the changed read's line


ROWS = [
    Row("a page's read of BreachScanner", "Pages/PageMain.qml",
        "root.scanner.unreviewedCount", "root.scanner.unreviewdCount",
        'Property "unreviewdCount" not found on type "BreachScanner"'),
    Row("a breach page's read of BreachScanner", "Pages/PageDataBreach.qml",
        "root.scanner.unreviewedCount", "root.scanner.unreviewdCount",
        'Property "unreviewdCount" not found on type "BreachScanner"'),
    Row("a page's read of ServerModel", "Pages/PageServers.qml",
        "root.servers.currentServer", "root.servers.currentServr",
        'Property "currentServr" not found on type "ServerModel"'),
    Row("a page's read of ConnectionController", "Pages/PageMain.qml",
        "return root.connection.isFirstTimeConnected", "return root.connection.isFirstTimeConected",
        'Property "isFirstTimeConected" not found on type "ConnectionController"'),
    Row("a misspelt context object", "Pages/PageMain.qml",
        "servers: ServerModel", "servers: ServerMdel",
        "Unqualified access to ServerMdel (a handle)"),
    Row("a page's read in a Connections handler", "Pages/PageMain.qml",
        "root.servers.selectServerByName(", "root.servers.selectServerByNam(",
        'Property "selectServerByNam" not found on type "ServerModel"'),
    Row("a control's read of PageController", "Controls/DriftingMesh.qml",
        "!root.pages.reduceMotion", "!root.pages.reduceMotin",
        'Property "reduceMotin" not found on type "PageController"'),
    Row("a control's read of TrafficMonitor", "Controls/TrafficChart.qml",
        "downPoints = root.traffic.series(", "downPoints = root.traffic.serie(",
        'Property "serie" not found on type "TrafficMonitor"'),
    Row("the window's read of PageController", "main.qml",
        "window.pages.closeApp()", "window.pages.closeAp()",
        'Property "closeAp" not found on type "PageController"'),
    Row("the stories' read of Analytics", "Pages/PageStories.qml",
        'root.analytics.track("intro_story_viewed"', 'root.analytics.trak("intro_story_viewed"',
        'Property "trak" not found on type "Analytics"'),
    Row("a story scene's read of LanguageController", "Controls/StoryStealthScene.qml",
        'root.language.upperCase(qsTr("VPN block")', 'root.language.upperCas(qsTr("VPN block")',
        'Property "upperCas" not found on type "LanguageController"'),
    Row("a page's delegate, through a function at the page's root", "Pages/PageLanguage.qml",
        "code === root.language.language", "code === root.language.langauge",
        'Property "langauge" not found on type "LanguageController"'),
    Row("a typed card's delegate, through a function at the card's root", "Controls/Menu/MenuVpnSettingsCard.qml",
        "Qt.locale(root.language.current)", "Qt.locale(root.language.curent)",
        'Property "curent" not found on type "LanguageController"'),
    Row("a typed card's delegate, through a function at the card's root", "Controls/Menu/MenuTrafficCard.qml",
        "root.traffic.formatRate(", "root.traffic.formatRat(",
        'Property "formatRat" not found on type "TrafficMonitor"'),
    Row("a breach card's chip delegate, through a function at the chip flow's root",
        "Controls/Breach/BreachChipFlow.qml",
        "root.scanner.dataClassName(", "root.scanner.dataClassNam(",
        'Property "dataClassNam" not found on type "BreachScanner"'),
    Row("a typed card outside a delegate", "Controls/Menu/MenuTrafficCard.qml",
        "root.traffic.downloadRate", "root.traffic.downloadRat",
        'Property "downloadRat" not found on type "TrafficMonitor"'),
    Row("a typed card outside a delegate", "Controls/Breach/BreachNextCard.qml",
        "root.scanner.fullNumber(", "root.scanner.fullNumbr(",
        'Property "fullNumbr" not found on type "BreachScanner"'),
    # The module's types are named as their objects: a read of the type in place of the object
    # gives undefined at run time, and the gate must see it.
    Row("a read of a context object's type in place of the object", "Controls/Breach/BreachNextCard.qml",
        "root.scanner.fullNumber(", "Cpp.BreachScanner.fullNumber(",
        'Property "fullNumber" not found on type "BreachScanner"'),
]


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gate", required=True)
    parser.add_argument("--qmllint", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--import", dest="imports", nargs="+", required=True)
    parser.add_argument("--resource", dest="resources", nargs="+", required=True)
    parser.add_argument("--files", nargs="+", required=True)
    return parser.parse_args()


def copy_module(args, scratch):
    """The copy of ui/qml, and the resources with the module's files in the copy."""
    tree = os.path.join(scratch, "qml")
    shutil.copytree(args.source, tree, ignore=shutil.ignore_patterns("CMakeLists.txt"))
    source = os.path.realpath(args.source) + os.sep
    resources = []
    named = False
    for index, resource in enumerate(args.resources):
        with open(resource, encoding="utf-8") as file:
            text = file.read()
        copied = os.path.join(scratch, f"{index}-{os.path.basename(resource)}")
        with open(copied, "w", encoding="utf-8") as file:
            file.write(text.replace(">" + source, ">" + tree + os.sep))
        resources.append(copied)
        named |= ">" + source in text
    if not named:
        sys.exit(f"no resource names the module's files in {source}")
    return tree, resources


def judge(args, tree, resources):
    """The gate's verdict on the copy as qmllint finds it now: whether it passes, and what it says."""
    report = os.path.join(os.path.dirname(tree), "report.json")
    if os.path.exists(report):
        os.remove(report)
    command = [args.qmllint, "--bare"]
    for path in args.imports:
        command += ["-I", path]
    for resource in resources:
        command += ["--resource", resource]
    # The build names the files in ui/qml; here they are the copy's.
    files = [os.path.join(tree, os.path.relpath(name, args.source) if os.path.isabs(name) else name)
             for name in args.files]
    command += ["--json", report] + files
    # qmllint fails on any finding; only the report counts.
    subprocess.run(command, cwd=tree, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.isfile(report):
        return False, "qmllint wrote no report"
    judged = subprocess.run(["bash", args.gate, "--judge", report, tree], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    return judged.returncode == 0, judged.stdout


def failures(args):
    with tempfile.TemporaryDirectory() as scratch:
        tree, resources = copy_module(args, scratch)
        passes, said = judge(args, tree, resources)
        if not passes:
            return [f"the gate fails the module as it is:\n{said}"]
        problems = []
        for row in ROWS:
            path = os.path.join(tree, row.file)
            with open(path, encoding="utf-8") as file:
                source = file.read()
            if source.count(row.written) != 1:
                problems.append(f"{row.place}: {row.file} no longer has {row.written!r} once; "
                                "the row needs another read to misspell")
                continue
            line = source[:source.index(row.written)].count("\n") + 1
            with open(path, "w", encoding="utf-8") as file:
                file.write(source.replace(row.written, row.changed))
            passes, said = judge(args, tree, resources)
            with open(path, "w", encoding="utf-8") as file:
                file.write(source)
            named = any(f"{row.file}:{line}:" in said_line and row.gate_says in said_line
                        for said_line in said.splitlines())
            if passes or not named:
                problems.append(f"{row.place}: with {row.changed!r} in {row.file}:{line} the gate "
                                + ("passes" if passes else f"says no {row.gate_says!r} there")
                                + f":\n{said}")
        return problems


problems = failures(arguments())
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
