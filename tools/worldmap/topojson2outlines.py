#!/usr/bin/env python3
"""Converts the country outlines of a TopoJSON world atlas (the npm package
world-atlas, file countries-110m.json: Natural Earth 1:110m admin-0 countries)
into data/map/worldmap.txt, the outline file the language map reads.

Run once when the outlines are to be renewed:
    npm pack world-atlas@2 && tar xzf world-atlas-2.*.tgz
    tools/worldmap/topojson2outlines.py package/countries-110m.json data/map/worldmap.txt

Output: comment lines start with "#"; every other line is one polygon,
    TITLE<TAB>ring<TAB>ring...
where TITLE is the country's English name in capitals (abbreviated names of
the atlas written out), the first ring is the outline and further rings are
holes, and a ring is "lon,lat lon,lat ..." in degrees with two decimals. A
country of several islands has one line per island.
"""
import json
import sys

# The atlas abbreviates some names; the map titles them in full.
FULL_NAMES = {
    "Bosnia and Herz.": "Bosnia and Herzegovina",
    "Central African Rep.": "Central African Republic",
    "Dem. Rep. Congo": "Democratic Republic of the Congo",
    "Dominican Rep.": "Dominican Republic",
    "Eq. Guinea": "Equatorial Guinea",
    "Falkland Is.": "Falkland Islands",
    "Fr. S. Antarctic Lands": "French Southern and Antarctic Lands",
    "N. Cyprus": "Northern Cyprus",
    "S. Sudan": "South Sudan",
    "Solomon Is.": "Solomon Islands",
    "W. Sahara": "Western Sahara",
    "Côte d'Ivoire": "Ivory Coast",
}


def decode_arcs(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring(arcs, indexes):
    points = []
    for i in indexes:
        part = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
        # Consecutive arcs share their joining point.
        points.extend(part if not points else part[1:])
    out = []
    for lon, lat in points:
        p = "%.2f,%.2f" % (lon, lat)
        if not out or out[-1] != p:
            out.append(p)
    return " ".join(out)


def main(source, target):
    with open(source, encoding="utf-8") as f:
        topo = json.load(f)
    arcs = decode_arcs(topo)
    lines = [
        "# Country outlines of the language map, one polygon a line: TITLE<TAB>outline<TAB>holes...",
        "# Made by tools/worldmap/topojson2outlines.py from the npm package world-atlas 2.0.2,",
        "# countries-110m.json (Natural Earth 1:110m admin-0 countries, public domain). Do not edit.",
    ]
    for geometry in topo["objects"]["countries"]["geometries"]:
        name = geometry.get("properties", {}).get("name", "")
        title = FULL_NAMES.get(name, name).upper()
        if geometry["type"] == "Polygon":
            polygons = [geometry["arcs"]]
        elif geometry["type"] == "MultiPolygon":
            polygons = geometry["arcs"]
        else:
            continue
        for polygon in polygons:
            # Rings that shrink below a triangle at two decimals are dropped.
            rings = [ring(arcs, r) for r in polygon]
            if len(set(rings[0].split(" "))) < 3:
                continue
            rings = [rings[0]] + [r for r in rings[1:] if len(set(r.split(" "))) >= 3]
            lines.append("\t".join([title] + rings))
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: topojson2outlines.py countries-110m.json worldmap.txt")
    main(sys.argv[1], sys.argv[2])
