#!/usr/bin/env python3
"""Imports English translations of Spanish verbs from the Spanish-English
bilingual dictionary of Debian's apertium-eng-spa package (GPL-2) into
data/translations/spanish-english-apertium.txt.

Run once by hand (the build reads only the text file it writes):

    tools/dataimport/import_spa_eng.py [DATA_DIR]

Every infinitive of languages/romance/spanish/verbs.txt that the hand-written list
(spanish-english.txt) lacks is looked up with lt-proc in bilingual mode; a
reflexive infinitive ("bañarse") is looked up without its pronoun and gets
"oneself" where English needs no particle. Common verbs (positive model) come
first in the dictionary's answer order; at most four translations are kept.
"""
import pathlib
import sys

from bidix import lookup, read_verbs

BIDIX = "/usr/share/apertium/apertium-eng-spa/spa-eng.autobil.bin"
MAX_TRANSLATIONS = 4


def known_words(path):
    words = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and not line.startswith("@"):
            words.add(line.split("\t")[0])
    return words


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    verbs = read_verbs(data.parent / "languages" / "romance" / "spanish" / "verbs.txt")
    have = known_words(data / "translations" / "spanish-english.txt")
    todo = [(v, m) for v, m in verbs if v not in have]
    stems = [v[:-2] if v.endswith("se") else v for v, _ in todo]
    answers = [[w for w in found if w.isascii()][:MAX_TRANSLATIONS]
               for found in lookup(BIDIX, stems, "<vblex>")]
    rows = []
    for (verb, model), found in zip(todo, answers):
        if not found:
            continue
        if verb.endswith("se"):
            found = [f if " " in f else f + " oneself" for f in found]
        rows.append((verb, found))
    out = data / "translations" / "spanish-english-apertium.txt"
    with out.open("w", encoding="utf-8", newline="\n") as f:
        f.write("# English translations of Spanish verbs from the bilingual dictionary of\n")
        f.write("# Debian's apertium-eng-spa (GPL-2), imported by tools/dataimport/import_spa_eng.py.\n")
        f.write("# Fields (TAB): verb, translations (each followed by \"/\").\n")
        f.write("@source 1\n@target 20\n")
        for verb, found in rows:
            f.write("%s\t%s/\n" % (verb, "/".join(found)))
    print("%d verbs written to %s" % (len(rows), out))


if __name__ == "__main__":
    main()
