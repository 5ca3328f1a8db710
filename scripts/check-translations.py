#!/usr/bin/env python3
"""Fails when a translation catalogue is not ready to ship.

Checks every translations/marlune_*.ts: no message unfinished, empty or vanished from the sources;
the same placeholders (%1, %L1, %n) as the source text; an accelerator (&) wherever the source has
one; a right-to-left text that opens with a Latin word starts with a right-to-left mark (else the
line reads left to right); and lrelease compiles the catalogue without an error.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
# An ampersand that marks an accelerator: before a letter, not "&&" and not an entity.
ACCELERATOR = re.compile(r"(?<!&)&(?![&#]|[a-z]+;)\w")
RIGHT_TO_LEFT = ("ar", "fa")
# The first strong character after the placeholders and marks that decide nothing.
FIRST_STRONG = re.compile(r"^(?:%L?\d+|%n|[^A-Za-z\u0590-\u08FF\u200F])*([A-Za-z\u0590-\u08FF\u200F])")
ARABIC_SCRIPT = re.compile(r"[\u0600-\u06FF]")


def readsLeftToRight(text):
    """True for a right-to-left sentence that Qt would lay out from the left: its first strong
    character is Latin (placeholders are filled with numbers, names or words of the language)."""
    first = FIRST_STRONG.match(text)
    return bool(first and first.group(1).isascii() and ARABIC_SCRIPT.search(text))


def lrelease():
    for name in ("lrelease", "/usr/lib/qt6/bin/lrelease", "/usr/lib/qt6/libexec/lrelease"):
        if subprocess.run(["sh", "-c", f"command -v {name}"], capture_output=True).returncode == 0:
            return name
    return None


def check(path, faults):
    tree = ET.parse(path)
    language = tree.getroot().get("language", os.path.basename(path))
    right_to_left = language.split("_")[0] in RIGHT_TO_LEFT
    for context in tree.getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing", "obsolete", "vanished"):
                faults.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip() and source.strip():
                    faults.append(f"{where}: empty")
                elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    faults.append(f"{where}: placeholders differ in {text!r}")
                elif ACCELERATOR.search(source) and not ACCELERATOR.search(text):
                    faults.append(f"{where}: accelerator lost in {text!r}")
                elif right_to_left and readsLeftToRight(text):
                    faults.append(f"{where}: opens with a Latin word but no right-to-left mark: {text!r}")
    return language


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    catalogues = sorted(glob.glob(os.path.join(root, "translations", "marlune_*.ts")))
    if not catalogues:
        print("no catalogues found")
        return 1
    faults = []
    tool = lrelease()
    if tool is None:
        faults.append("lrelease is not installed")
    for path in catalogues:
        check(path, faults)
        if tool:
            with tempfile.TemporaryDirectory() as out:
                result = subprocess.run([tool, path, "-qm", os.path.join(out, "out.qm")],
                                        capture_output=True, text=True)
                if result.returncode != 0 or "error" in (result.stdout + result.stderr).lower():
                    faults.append(f"{os.path.basename(path)}: lrelease: {result.stdout}{result.stderr}".strip())
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} catalogues checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
