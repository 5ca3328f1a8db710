#!/usr/bin/env python3
"""Renders the country flag images of images/countryFlags/ from the npm package circle-flags (MIT).

Every country of ISO 3166-1 that the package draws, plus Kosovo, becomes <Name>.png: 256 x 256 px,
the flag disc 212 px across with 22 px of transparent border, named by the country's common
English name with its words joined by "_" ("United_Kingdom", "Hong_Kong"). The server catalogue
names its flag files the same way. Also writes images/countryFlags/CountryFlags.cmake, the list
the build compiles into the resources, and the package's licence beside the images.

Needs npm, rsvg-convert (Debian librsvg2-bin) and the ISO names of Debian iso-codes:

    python3 scripts/generate-country-flags.py
"""

import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unicodedata

PACKAGE = "circle-flags@2.8.3"
ISO_NAMES = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")
SIZE = 256
DISC = 212
BORDER = (SIZE - DISC) // 2

# Where the ISO name is not the name people look for in a server list; the globe's country table
# uses the same names.
COMMON_NAMES = {
    "bn": "Brunei",
    "bq": "Caribbean Netherlands",
    "cc": "Cocos",
    "cd": "DR Congo",
    "cg": "Republic of the Congo",
    "ci": "Ivory Coast",
    "cz": "Czech Republic",
    "fk": "Falkland Islands",
    "fm": "Micronesia",
    "hm": "Heard and McDonald Islands",
    "mf": "Saint Martin",
    "ps": "Palestine",
    "ru": "Russia",
    "sh": "Saint Helena",
    "sx": "Sint Maarten",
    "tr": "Turkey",
    "um": "US Minor Outlying Islands",
    "va": "Vatican City",
    "vg": "British Virgin Islands",
    "vi": "US Virgin Islands",
}
# Flags the package draws for places outside ISO 3166-1 that a server may still stand in.
EXTRA_NAMES = {"xk": "Kosovo"}


def file_base_name(name):
    ascii_name = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    kept = "".join(c for c in ascii_name if c.isalnum() or c in " -")
    return "_".join(kept.split())


def country_names():
    names = {}
    for country in json.loads(ISO_NAMES.read_text(encoding="utf-8"))["3166-1"]:
        code = country["alpha_2"].lower()
        names[code] = COMMON_NAMES.get(code, country.get("common_name", country["name"]))
    names.update(EXTRA_NAMES)
    return {code: file_base_name(name) for code, name in names.items()}


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    out = repo / "images" / "countryFlags"
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing: apt-get install librsvg2-bin")
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["npm", "install", "--no-save", "--silent", "--prefix", work, PACKAGE], check=True)
        package = pathlib.Path(work) / "node_modules" / "circle-flags"
        names = country_names()
        if len(set(names.values())) != len(names):
            sys.exit("two countries share one file name")
        for old in out.glob("*.png"):
            old.unlink()
        out.mkdir(parents=True, exist_ok=True)
        rendered = []
        for code, name in sorted(names.items(), key=lambda item: item[1]):
            svg = package / "flags" / f"{code}.svg"
            if not svg.exists():
                continue
            subprocess.run(["rsvg-convert", "--width", str(DISC), "--height", str(DISC),
                            "--page-width", str(SIZE), "--page-height", str(SIZE),
                            "--left", str(BORDER), "--top", str(BORDER),
                            "--format", "png", "--output", str(out / f"{name}.png"), str(svg)], check=True)
            rendered.append((name, code))
        shutil.copyfile(package / "LICENSE.md", out / "LICENSE.circle-flags.md")

    lines = ["# Written by scripts/generate-country-flags.py: the flag images, with their ISO codes.",
             "set(MARLUNE_COUNTRY_FLAGS"]
    lines += [f"    {name}.png # {code}" for name, code in rendered]
    lines.append(")")
    (out / "CountryFlags.cmake").write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{len(rendered)} flags in {out}")


if __name__ == "__main__":
    main()
