#!/usr/bin/env python3
"""Converts the flags of Debian's iso-flags-png-320x240 package (public domain)
into data/flags/flags.txt, the text source of the library's flag list.

Run once by hand (the build reads only the text file it writes):

    tools/dataimport/import_flags.py [DATA_DIR]

Each flag is scaled to 20 x 14 pixels and reduced to at most 16 colours with
ImageMagick's convert. The choice of flag per language id is the table below
(also listed in data/README.md).
"""
import pathlib
import re
import subprocess
import sys

FLAG_DIR = "/usr/share/iso-flags-png-320x240"
WIDTH, HEIGHT = 20, 14
SYMBOLS = "abcdefghijklmnopqrstuvwxyz"

# language id: (flag file, language) -- the country most associated with it.
FLAGS = {
    1: ("es", "Spanish"), 2: ("pt", "Portuguese"), 3: ("fr", "French"), 4: ("it", "Italian"),
    5: ("ro", "Romanian"), 6: ("_galicia", "Galician"), 7: ("_catalonia", "Catalan"),
    8: ("fr", "Occitan"), 9: ("va", "Latin"), 10: ("fi", "Finnish"), 11: ("ee", "Setu"),
    12: ("it", "Sardinian"), 16: ("es", "Asturian"), 17: ("is", "Old Norse"),
    18: ("se", "Old Swedish"), 20: ("gb", "English"), 21: ("se", "Swedish"),
    22: ("de", "German"), 23: ("gb", "Old English"), 24: ("nl", "Dutch"),
    25: ("no", "Norwegian (bokmal)"), 26: ("dk", "Danish"), 27: ("de", "Middle High-German"),
    28: ("is", "Icelandic"), 29: ("_wales", "Welsh"), 30: ("ie", "Irish"), 31: ("tr", "Turkish"),
    32: ("cv", "Cape Verdian"), 33: ("ht", "Kreyol"), 34: ("lc", "St.Lucien"),
    35: ("mq", "Martiniquais"), 36: ("cw", "Papiamento"), 37: ("lk", "Batticaloan Portuguese"),
    38: ("my", "Papia Cristang"), 39: ("in", "Portugues de Corlai"),
    40: ("us", "Kreyol Louisienne"), 41: ("sr", "Sranantongo"), 44: ("it", "Vulgar Latin"),
    45: ("tz", "Swahili"), 46: ("au", "Jiwarli"), 47: ("in", "Hindi"), 48: ("zw", "Shona"),
    49: ("pk", "Urdu"), 50: ("in", "Tamil"), 55: ("fr", "Old Occitan"),
    56: ("ch", "Rhaeto-Romanic"), 65: ("ro", "Romany"), 67: ("za", "Afrikaans"),
    69: ("sn", "Wolof"), 75: ("fo", "Faroese"), 76: ("ph", "Tagalog"),
    77: ("no", "Norwegian (Nynorsk)"), 86: ("jm", "Jamaican"), 87: ("se", "Runic Swedish"),
    99: ("ng", "Hausa"), 103: ("al", "Albanian"), 108: ("cd", "Lingala"),
}

PIXEL = re.compile(r"^(\d+),(\d+): \(.*\)\s+#([0-9A-Fa-f]{6})")


def flag_area(path):
    """The flag inside the picture: the opaque box less its two-pixel frame."""
    box = subprocess.run(["convert", str(path), "-alpha", "extract", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    return "%dx%d+%d+%d" % (w - 4, h - 4, x + 2, y + 2)


def pixels(path):
    out = subprocess.run(["convert", str(path), "-crop", flag_area(path), "+repage",
                          "-background", "white", "-alpha", "remove", "-resize", "%dx%d!" % (WIDTH, HEIGHT),
                          "+dither", "-colors", "16", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    grid = [[None] * WIDTH for _ in range(HEIGHT)]
    for line in out.splitlines():
        m = PIXEL.match(line)
        if m:
            grid[int(m.group(2))][int(m.group(1))] = m.group(3).lower()
    if any(p is None for row in grid for p in row):
        sys.exit("%s: incomplete pixel dump" % path)
    return grid


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    lines = [
        "# The flag list of selvan8: one 20 x 14 picture per language id.",
        "# Converted from Debian's iso-flags-png-320x240 (public domain) by",
        "# tools/dataimport/import_flags.py; see data/README.md.",
        "# \"@flag ID SOURCE\" starts a flag, \"SYMBOL RRGGBB\" lines give its colours,",
        "# then 14 rows of 20 symbols, top row first.",
    ]
    for lid in sorted(FLAGS):
        name, language = FLAGS[lid]
        grid = pixels(pathlib.Path(FLAG_DIR) / (name + ".png"))
        palette = {}
        for row in grid:
            for p in row:
                if p not in palette:
                    palette[p] = SYMBOLS[len(palette)]
        lines.append("@flag %d %s %s" % (lid, name, language))
        lines += ["%s %s" % (s, c) for c, s in palette.items()]
        lines += ["".join(palette[p] for p in row) for row in grid]
    out = data / "flags" / "flags.txt"
    out.write_text("\n".join(lines) + "\n", encoding="ascii")
    print("%d flags written to %s" % (len(FLAGS), out))


if __name__ == "__main__":
    main()
