#!/usr/bin/env python3
"""Fails when a translation catalogue is not ready to ship.

Checks every translations/marlune_*.ts: no message unfinished, empty or vanished from the sources;
the same placeholders (%1, %n, each also in its localised form %L1, %Ln) as the source text, though a
plural form may say its count in words and leave %n out; an accelerator (&) wherever the source has
one, and never on a letter that joins its neighbour in Arabic script (drawing the underline there
breaks the word's joined letters apart); a right-to-left text that opens with a Latin word starts
with a right-to-left mark (else the line reads left to right); and lrelease compiles the catalogue
without an error.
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
FIRST_STRONG = re.compile(r"^(?:%L?\d+|%L?n|[^A-Za-z\u0590-\u08FF\u200F])*([A-Za-z\u0590-\u08FF\u200F])")
ARABIC_SCRIPT = re.compile(r"[\u0600-\u06FF]")
ARABIC_LETTER = re.compile(r"[\u0620-\u064A\u066E-\u06D3\u06D5\u06FA-\u06FF]")
# Letters that join only the letter before them (alef, dal, reh, waw and their kin) or none (hamza).
JOINS_NO_FOLLOWER = set("\u0621\u0622\u0623\u0624\u0625\u0627\u0629\u062F\u0630\u0631\u0632\u0648\u0671\u0672"
                        "\u0673\u0675\u0676\u0677\u06C0\u06C3\u06C4\u06C5\u06C6\u06C7\u06C8\u06C9\u06CA"
                        "\u06CB\u06CD\u06CF\u06D2\u06D3\u06D5\u06EE\u06EF") | set(chr(c) for c in range(0x0688, 0x069A))


def joinsFollower(letter):
    return bool(ARABIC_LETTER.fullmatch(letter)) and letter not in JOINS_NO_FOLLOWER


def marksJoinedLetter(text):
    """True when an accelerator sits on an Arabic-script letter joined to the letter before or after it."""
    for mark in ACCELERATOR.finditer(text):
        before = text[mark.start() - 1] if mark.start() > 0 else ""
        letter = text[mark.start() + 1]
        after = text[mark.end()] if mark.end() < len(text) else ""
        if not ARABIC_LETTER.fullmatch(letter):
            continue
        if (before and joinsFollower(before)) or (joinsFollower(letter) and ARABIC_LETTER.fullmatch(after or " ")):
            return True
    return False


def placeholders(text):
    """The placeholders of a text, the localised %L1 and %Ln counted as %1 and %n."""
    return sorted(set(p.replace("%L", "%") for p in PLACEHOLDER.findall(text)))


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
            plural = translation.findall("numerusform")
            forms = [f.text or "" for f in plural] or [translation.text or ""]
            wanted = placeholders(source)
            for text in forms:
                found = placeholders(text)
                if plural and "%n" in wanted and "%n" not in found:
                    found = sorted(found + ["%n"])
                if not text.strip() and source.strip():
                    faults.append(f"{where}: empty")
                elif found != wanted:
                    faults.append(f"{where}: placeholders differ in {text!r}")
                elif ACCELERATOR.search(source) and not ACCELERATOR.search(text):
                    faults.append(f"{where}: accelerator lost in {text!r}")
                elif marksJoinedLetter(text):
                    faults.append(f"{where}: accelerator inside a joined Arabic-script word in {text!r}")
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
