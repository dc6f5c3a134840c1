#!/usr/bin/env python3
"""Imports translations of Italian verbs, both ways, into data/translations/:

    italian-spanish-apertium.txt   Italian -> Spanish
    spanish-italian-apertium.txt   Spanish -> Italian
    italian-english-apertium.txt   Italian -> English
    english-italian-apertium.txt   English -> Italian

Italian-Spanish comes from the bilingual dictionary of Debian's
apertium-spa-ita (GPL-2+), looked up with `lt-proc -b` in both directions.
Debian has no Italian-English pair, so Italian-English goes through Spanish:
each Spanish translation of an Italian verb takes its English translations
from our hand-written spanish-english.txt, else from the bilingual dictionary
of apertium-eng-spa (GPL-2); English-Italian is the same pairs turned round.
Only verbs both lists know are kept (the verbs.txt of
languages/romance/italian and languages/romance/spanish),
common verbs (model not negative) first, at most four translations each.

Run once by hand (the build reads only the text files it writes):

    tools/dataimport/import_ita.py [DATA_DIR]
"""
import pathlib
import sys

from bidix import lookup, read_verbs

APERTIUM = pathlib.Path("/usr/share/apertium")
ITA_SPA = APERTIUM / "apertium-spa-ita" / "ita-spa.autobil.bin"
SPA_ITA = APERTIUM / "apertium-spa-ita" / "spa-ita.autobil.bin"
SPA_ENG = APERTIUM / "apertium-eng-spa" / "spa-eng.autobil.bin"
MAX_TRANSLATIONS = 4


def common_first(verbs):
    return [v for v, m in verbs if m >= 0] + [v for v, m in verbs if m < 0]


def hand_written(path):
    """Spanish verb -> English translations of our own list."""
    out = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and not line.startswith("@"):
            fields = line.split("\t")
            out[fields[0]] = [t for t in fields[1].split("/") if t]
    return out


def lookup_all(bidix, words, tags):
    return dict(zip(words, lookup(bidix, words, tags)))


def write(path, source, target, what, rows):
    with path.open("w", encoding="utf-8", newline="\n") as f:
        f.write("# %s, imported by tools/dataimport/import_ita.py.\n" % what)
        f.write("# Fields (TAB): verb, translations (each followed by \"/\").\n")
        f.write("@source %d\n@target %d\n" % (source, target))
        for word, found in rows:
            f.write("%s\t%s/\n" % (word, "/".join(found)))
    print("%d verbs written to %s" % (len(rows), path))


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    italian = common_first(read_verbs(data.parent / "languages" / "romance" / "italian" / "verbs.txt"))
    spanish = common_first(read_verbs(data.parent / "languages" / "romance" / "spanish" / "verbs.txt"))
    known_ita, known_spa = set(italian), set(spanish)

    ita_spa = lookup_all(ITA_SPA, italian, "<vblex><inf>")
    spa_ita = lookup_all(SPA_ITA, spanish, "<vblex><inf>")
    ita_spa = {v: [t for t in ts if t in known_spa][:MAX_TRANSLATIONS] for v, ts in ita_spa.items()}
    spa_ita = {v: [t for t in ts if t in known_ita][:MAX_TRANSLATIONS] for v, ts in spa_ita.items()}

    # English through Spanish: our own list first, the dictionary for the rest.
    own = hand_written(data / "translations" / "spanish-english.txt")
    pivots = sorted({t for ts in ita_spa.values() for t in ts})
    spa_eng = lookup_all(SPA_ENG, pivots, "<vblex>")
    ita_eng = {}
    for verb in italian:
        found = []
        for pivot in ita_spa[verb]:
            for english in own.get(pivot) or spa_eng[pivot]:
                if english.isascii() and english not in found:
                    found.append(english)
        ita_eng[verb] = found[:MAX_TRANSLATIONS]
    eng_ita = {}
    for verb in italian:
        for english in ita_eng[verb]:
            eng_ita.setdefault(english, [])
            if verb not in eng_ita[english] and len(eng_ita[english]) < MAX_TRANSLATIONS:
                eng_ita[english].append(verb)

    out = data / "translations"
    write(out / "italian-spanish-apertium.txt", 4, 1,
          "Spanish translations of Italian verbs from the bilingual dictionary of Debian's "
          "apertium-spa-ita (GPL-2+)", [(v, ita_spa[v]) for v in sorted(italian) if ita_spa[v]])
    write(out / "spanish-italian-apertium.txt", 1, 4,
          "Italian translations of Spanish verbs from the bilingual dictionary of Debian's "
          "apertium-spa-ita (GPL-2+)", [(v, spa_ita[v]) for v in sorted(spanish) if spa_ita[v]])
    write(out / "italian-english-apertium.txt", 4, 20,
          "English translations of Italian verbs through their Spanish ones (apertium-spa-ita, "
          "GPL-2+; spanish-english.txt and apertium-eng-spa, GPL-2)",
          [(v, ita_eng[v]) for v in sorted(italian) if ita_eng[v]])
    write(out / "english-italian-apertium.txt", 20, 4,
          "Italian translations of English verbs: italian-english-apertium.txt turned round",
          sorted(eng_ita.items()))


if __name__ == "__main__":
    main()
