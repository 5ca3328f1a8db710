#!/usr/bin/env python3
"""Writes the globe's six tables under ui/globe/data/ from Natural Earth (through npm world-atlas),
Debian's iso-codes and the account stand-in's server catalogue.

    scripts/generate-globe-tables.py [folder of an unpacked world-atlas package]

Without a folder it fetches world-atlas@2.0.2 with `npm pack` into a temporary folder. The output
is committed, so the build never needs the network; run this again after changing the catalogue
(tests/support/fixtures/login_reply.json) or the city list below.

  land.txt            64 x 128 land mask, "#" land, "." water, from land-50m
  fineLand.txt        360 x 720 land mask as column runs "a-b,c-d", from land-50m
  borders.txt         every arc of countries-110m as "lat,lon;lat,lon;..."
  countries.txt       flag name | ISO code | a point inside the country's largest part
  cities.txt          the catalogue's cities (typed in below) | lat | lon
  serverAddresses.txt host label | city, for every catalogue server whose title names a city
"""

import json
import math
import os
import subprocess
import sys
import tempfile
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "ui", "globe", "data")
CATALOGUE = os.path.join(ROOT, "tests", "support", "fixtures", "login_reply.json")
ISO_CODES = "/usr/share/iso-codes/json/iso_3166-1.json"

# The cities of the catalogue, lower case. Alternative names of one city (another language, a dot
# with and without a blank) and the "media <flag name>" rows of the streaming servers are rows too.
CITIES = [
    ("vienna", 48.21, 16.37), ("wien", 48.21, 16.37),
    ("frankfurt", 50.11, 8.68), ("berlin", 52.52, 13.40),
    ("munich", 48.14, 11.58), ("münchen", 48.14, 11.58),
    ("amsterdam", 52.37, 4.90), ("rotterdam", 51.92, 4.48),
    ("new york", 40.71, -74.01), ("los angeles", 34.05, -118.24), ("miami", 25.76, -80.19),
    ("chicago", 41.88, -87.63), ("dallas", 32.78, -96.80), ("seattle", 47.61, -122.33),
    ("san jose", 37.34, -121.89), ("st. louis", 38.63, -90.20), ("st.louis", 38.63, -90.20),
    ("tokyo", 35.68, 139.69), ("osaka", 34.69, 135.50),
    ("london", 51.51, -0.13), ("manchester", 53.48, -2.24),
    ("paris", 48.86, 2.35), ("marseille", 43.30, 5.37),
    ("toronto", 43.65, -79.38), ("montreal", 45.50, -73.57), ("vancouver", 49.28, -123.12),
    ("singapore", 1.35, 103.82), ("zurich", 47.38, 8.54), ("zürich", 47.38, 8.54),
    ("sao paulo", -23.55, -46.63), ("são paulo", -23.55, -46.63),
    ("milan", 45.46, 9.19), ("rome", 41.90, 12.50), ("madrid", 40.42, -3.70),
    ("barcelona", 41.39, 2.17), ("stockholm", 59.33, 18.07),
    ("sydney", -33.87, 151.21), ("melbourne", -37.81, 144.96),
    ("hong kong", 22.32, 114.17), ("seoul", 37.57, 126.98), ("mumbai", 19.08, 72.88),
    ("mexico city", 19.43, -99.13), ("buenos aires", -34.60, -58.38), ("istanbul", 41.01, 28.98),
    ("dubai", 25.20, 55.27), ("johannesburg", -26.20, 28.05), ("warsaw", 52.23, 21.01),
    ("oslo", 59.91, 10.75), ("brussels", 50.85, 4.35), ("copenhagen", 55.68, 12.57),
    ("helsinki", 60.17, 24.94), ("dublin", 53.35, -6.26), ("lisbon", 38.72, -9.14),
    ("prague", 50.08, 14.44), ("bucharest", 44.43, 26.10), ("tel aviv", 32.09, 34.78),
    ("auckland", -36.85, 174.76), ("santiago", -33.45, -70.67), ("taipei", 25.03, 121.57),
    ("sofia", 42.70, 23.32), ("athens", 37.98, 23.73), ("budapest", 47.50, 19.04),
    ("belgrade", 44.79, 20.45),
    ("media france", 48.86, 2.35), ("media united_kingdom", 51.51, -0.13),
    ("media united_states", 34.05, -118.24),
]

# Titles that name a place the city list knows by another name.
TITLE_CITY = {"silicon valley": "san jose"}

# Flag names that the English short name does not give by the rules of flag_name().
FLAG_NAMES = {
    "BQ": "Caribbean_Netherlands", "CD": "DR_Congo", "CG": "Republic_of_the_Congo",
    "CI": "Ivory_Coast", "CZ": "Czech_Republic", "FK": "Falkland_Islands", "FM": "Micronesia",
    "GB": "United_Kingdom", "HM": "Heard_and_McDonald_Islands", "MK": "North_Macedonia",
    "PS": "Palestine", "RU": "Russia", "SH": "Saint_Helena", "SX": "Sint_Maarten",
    "TR": "Turkey", "UM": "US_Minor_Outlying_Islands", "US": "United_States",
    "VA": "Vatican_City", "VG": "British_Virgin_Islands", "VI": "US_Virgin_Islands",
    "BN": "Brunei", "CV": "Cape_Verde", "SZ": "Eswatini", "KP": "North_Korea",
    "KR": "South_Korea", "TW": "Taiwan", "VN": "Vietnam", "IO": "British_Indian_Ocean_Territory",
}
# Second names of one flag, so that either spelling of the artwork finds its country.
ALIASES = {"CZ": ["Czechia"], "TR": ["Turkiye"], "CV": ["Cabo_Verde"], "SZ": ["Swaziland"]}

# Places that countries-50m has no shape for, and Kosovo, which has no ISO code: a point typed in.
EXTRA_POINTS = {
    "BQ": (12.18, -68.24), "BV": (-54.42, 3.36), "CC": (-12.16, 96.87), "CX": (-10.49, 105.62),
    "GI": (36.14, -5.35), "GP": (16.25, -61.58), "GF": (3.93, -53.13), "MQ": (14.64, -61.02),
    "YT": (-12.83, 45.17), "RE": (-21.12, 55.53), "SJ": (78.22, 15.65), "TK": (-9.20, -171.85),
    "TV": (-8.52, 179.20), "UM": (19.28, 166.65), "XK": (42.60, 20.90),
}


def flag_name(country):
    code = country["alpha_2"]
    if code in FLAG_NAMES:
        return FLAG_NAMES[code]
    name = country.get("common_name", country["name"])
    name = name.split(",")[0].split("(")[0].strip()
    name = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    name = name.replace("'", "").replace(".", "")
    return "_".join(name.split())


def write_table(name, lines):
    # The shipped tables end every line with CR LF, the last one too.
    with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8", newline="") as file:
        file.write("".join(line + "\r\n" for line in lines))


def decode_arcs(topology):
    scale_x, scale_y = topology["transform"]["scale"]
    shift_x, shift_y = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale_x + shift_x, y * scale_y + shift_y))
        arcs.append(points)
    return arcs


def ring_points(arcs, ring):
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def polygons_of(geometry, arcs):
    """Each polygon as a list of rings (outer first), each ring a list of (lon, lat)."""
    if geometry["type"] == "Polygon":
        parts = [geometry["arcs"]]
    elif geometry["type"] == "MultiPolygon":
        parts = geometry["arcs"]
    else:
        return []
    return [[ring_points(arcs, ring) for ring in polygon] for polygon in parts]


def jumps(ring):
    """The edges that cross the date line, which world-atlas writes as a jump from 180 to -180."""
    return [k for k, ((x0, _), (x1, _)) in enumerate(zip(ring, ring[1:] + ring[:1])) if abs(x1 - x0) >= 180]


def unwrapped(ring):
    """The ring with its longitudes made continuous: each jump across the date line moves the rest
    of the ring by 360 degrees, so a ring cut there (Chukotka, Wrangel Island) is whole again."""
    points, shift = [ring[0]], 0.0
    for (x0, _), (x1, y1) in zip(ring, ring[1:]):
        if x1 - x0 >= 180:
            shift -= 360.0
        elif x0 - x1 >= 180:
            shift += 360.0
        points.append((x1 + shift, y1))
    return points


def ring_crossings(ring, rows):
    """For each row of a grid of `rows` latitude bands, the sorted longitudes where one ring crosses
    the band's centre line; a ring that crosses the date line has them outside -180 to 180."""
    crossings = [[] for _ in range(rows)]
    step = 180.0 / rows
    cut = jumps(ring)
    if len(cut) == 1:
        # Antarctica runs from -180 to 180 along its coast and jumps back: close it over the pole.
        k = cut[0]
        (x0, y0), (x1, y1) = ring[k], ring[(k + 1) % len(ring)]
        pole = -90.0 if y0 + y1 < 0 else 90.0
        ring = ring[:k + 1] + [(x0, pole), (x1, pole)] + ring[k + 1:]
        cut = jumps(ring)
    elif cut:
        ring, cut = unwrapped(ring), []
    for k, ((x0, y0), (x1, y1)) in enumerate(zip(ring, ring[1:] + ring[:1])):
        if y0 == y1 or k in cut:
            continue
        low, high = min(y0, y1), max(y0, y1)
        first = max(0, math.ceil((90.0 - high) / step - 0.5))
        last = min(rows - 1, math.floor((90.0 - low) / step - 0.5))
        for i in range(first, last + 1):
            lat = 90.0 - (i + 0.5) * step
            if low <= lat < high:
                crossings[i].append(x0 + (lat - y0) * (x1 - x0) / (y1 - y0))
    for i, row in enumerate(crossings):
        if len(row) % 2:
            sys.exit("a ring crosses row %d an odd number of times" % i)
        row.sort()
    return crossings


def land_mask(rings, rows, columns):
    """Even-odd filling: each ring turns over the cells between its pairs of crossings, so a hole
    (a lake, an inland sea) is water again. A span past the date line goes on at the other edge."""
    centres = [-180.0 + (j + 0.5) * 360.0 / columns for j in range(columns)]
    mask = [[False] * columns for _ in range(rows)]
    for ring in rings:
        for cells, row in zip(mask, ring_crossings(ring, rows)):
            for start, end in zip(row[0::2], row[1::2]):
                for j, lon in enumerate(centres):
                    if start <= lon < end or start <= lon + 360.0 < end or start <= lon - 360.0 < end:
                        cells[j] = not cells[j]
    return mask


def runs(cells):
    result, j = [], 0
    while j < len(cells):
        if cells[j]:
            k = j
            while k + 1 < len(cells) and cells[k + 1]:
                k += 1
            result.append("%d-%d" % (j, k))
            j = k + 1
        else:
            j += 1
    return ",".join(result)


def inside(rings, x, y):
    hit = False
    for ring in rings:
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
    return hit


def edge_distance(rings, x, y):
    best = float("inf")
    for ring in rings:
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            dx, dy = x1 - x0, y1 - y0
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
            best = min(best, math.hypot(x0 + t * dx - x, y0 + t * dy - y))
    return best


def spherical_area(ring):
    return abs(sum((x1 - x0) * (2 + math.sin(math.radians(y0)) + math.sin(math.radians(y1)))
                   for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1])))


def representative_point(polygons):
    """A point well inside the largest part of a country: the best of a grid of candidates by
    distance to the edge, refined once around the winner."""
    rings = max(polygons, key=lambda polygon: spherical_area(polygon[0]))
    xs = [x for x, _ in rings[0]]
    ys = [y for _, y in rings[0]]
    box = (min(xs), min(ys), max(xs), max(ys))
    best, best_distance = None, -1.0
    for _ in range(2):
        width, height = box[2] - box[0], box[3] - box[1]
        for i in range(16):
            for j in range(16):
                x = box[0] + (i + 0.5) * width / 16
                y = box[1] + (j + 0.5) * height / 16
                if inside(rings, x, y):
                    distance = edge_distance(rings, x, y)
                    if distance > best_distance:
                        best, best_distance = (x, y), distance
        if best is None:
            break
        box = (best[0] - width / 16, best[1] - height / 16, best[0] + width / 16, best[1] + height / 16)
    if best is None:
        best = (sum(xs) / len(xs), sum(ys) / len(ys))
    return best[1], best[0]


def title_city(title):
    """The city a title names, by the title rule of the client's server placing."""
    separator = title.find(" - ")
    if separator < 0:
        return None
    city = title[separator + 3:].split(",")[0].strip().lower()
    # A second server in a city ("Frankfurt 2") is placed by its host label.
    words = city.split()
    if len(words) > 1 and words[-1].isdigit():
        city = " ".join(words[:-1])
    return TITLE_CITY.get(city, city)


def main():
    if len(sys.argv) > 1:
        atlas = sys.argv[1]
    else:
        temporary = tempfile.mkdtemp()
        subprocess.run(["npm", "pack", "--silent", "world-atlas@2.0.2"], cwd=temporary, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["tar", "xzf", "world-atlas-2.0.2.tgz"], cwd=temporary, check=True)
        atlas = os.path.join(temporary, "package")
    os.makedirs(OUT, exist_ok=True)

    with open(os.path.join(atlas, "land-50m.json")) as file:
        land = json.load(file)
    land_arcs = decode_arcs(land)
    land_rings = [ring for geometry in land["objects"]["land"]["geometries"]
                  for polygon in polygons_of(geometry, land_arcs) for ring in polygon]
    write_table("land", ["".join("#" if cell else "." for cell in row)
                         for row in land_mask(land_rings, 64, 128)])
    write_table("fineLand", [runs(row) for row in land_mask(land_rings, 360, 720)])

    with open(os.path.join(atlas, "countries-110m.json")) as file:
        coarse = json.load(file)
    write_table("borders", [";".join("%.2f,%.2f" % (lat, lon) for lon, lat in arc)
                            for arc in decode_arcs(coarse) if len(arc) >= 2])

    with open(os.path.join(atlas, "countries-50m.json")) as file:
        countries = json.load(file)
    country_arcs = decode_arcs(countries)
    # Some ids name several features (Australia and its Ashmore and Cartier Islands): keep them all,
    # so that the point lands in the largest part.
    shapes = {}
    for geometry in countries["objects"]["countries"]["geometries"]:
        if geometry.get("id"):
            shapes.setdefault(geometry["id"], []).extend(polygons_of(geometry, country_arcs))
    with open(ISO_CODES, encoding="utf-8") as file:
        iso = json.load(file)["3166-1"]
    rows = []
    for country in iso + [{"alpha_2": "XK", "name": "Kosovo", "numeric": ""}]:
        code = country["alpha_2"]
        if code in EXTRA_POINTS:
            lat, lon = EXTRA_POINTS[code]
        elif shapes.get(country["numeric"]):
            lat, lon = representative_point(shapes[country["numeric"]])
        else:
            sys.exit("no point for " + code)
        for name in [flag_name(country)] + ALIASES.get(code, []):
            rows.append("%s|%s|%.2f|%.2f" % (name, code, lat, lon))
    write_table("countries", sorted(rows))

    write_table("cities", ["%s|%.2f|%.2f" % city for city in CITIES])
    known = {name for name, _, _ in CITIES}
    with open(CATALOGUE, encoding="utf-8") as file:
        servers = json.load(file)["servers"]
    addresses = []
    for server in servers:
        label = server["address"].split(".")[0].lower()
        city = title_city(server["title"])
        if not label.isdigit() and city in known:
            addresses.append("%s|%s" % (label, city))
    write_table("serverAddresses", addresses)


if __name__ == "__main__":
    main()
