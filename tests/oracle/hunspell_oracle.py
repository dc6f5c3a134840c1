#!/usr/bin/env python3
"""Checks that every word we print for a language is a word of a Hunspell dictionary.

Hunspell (Debian packages hunspell and hunspell-<language>) tells whether a word
exists; it cannot tell whether a form stands in the right cell. So every form
that `tamlor-forms --display LANGUAGE -` prints for the verbs of our list (every
tense code, or the codes given) is split into words (persons at "/",
alternatives at ";", words at blanks; markers stripped), and each distinct word
is looked up. The figure is the share of distinct words the dictionary accepts
or that the language's class file names (hunspell.classes in the language
folder: word<TAB>class, one a line, for the words we keep on purpose: a variant
or archaic form, a dictionary gap). A verb of the list that prints nothing at
all counts as one rejected word.

Reads apertium_oracle.py's verb-list reader and forms runner, so every check
reads our forms alike. Nothing is installed: without hunspell or the dictionary
the check says so and exits 0 (or --skip-status).

Usage: hunspell_oracle.py --language ger --dictionary de_DE
           --forms build/out/tamlor-forms --verbs languages/germanic/german/verbs.txt
           [--classes languages/germanic/german/hunspell.classes]
           [--codes 0 2 22] [--report FILE] [--min 99.0] [--skip-status N]
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apertium_oracle import MARKERS, our_forms, read_verbs  # noqa: E402

ARCHAIC = "\u00bd"
# Labels some languages write behind a form: "(U)", "(E)", "(B)".
LABEL = re.compile(r"\([^)]*\)")
# Letters of a word: anything but digits and punctuation we never print inside one.
WORD = re.compile(r"^[^\W\d_]+(?:[-'’][^\W\d_]+)*$")


def words_of(item):
    """The words of one person item (markers and labels stripped, alternatives split),
    each with whether its alternative is marked archaic."""
    for alternative in item.split(";"):
        archaic = ARCHAIC in alternative
        for word in LABEL.sub(" ", alternative.translate(MARKERS)).split():
            word = word.strip(",.!?()")
            if word and WORD.match(word):
                yield word, archaic


def read_classes(path):
    classes = {}
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                word, _, kind = line.partition("\t")
                classes[word] = kind or "variant"
    return classes


def rejected_words(dictionary, words):
    """The words of `words` that hunspell -d dictionary -l lists as unknown."""
    run = subprocess.run(["hunspell", "-d", dictionary, "-l", "-i", "utf-8"],
                         input="\n".join(words) + "\n", capture_output=True, text=True)
    return set(run.stdout.split())


def dictionary_present(dictionary):
    for folder in ("/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"):
        if os.path.exists(os.path.join(folder, dictionary + ".dic")):
            return True
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--language", required=True, help="our language code, as tamlor-forms takes it")
    ap.add_argument("--dictionary", required=True, help="the Hunspell dictionary name (de_DE)")
    ap.add_argument("--forms", required=True, help="the tamlor-forms binary")
    ap.add_argument("--verbs", required=True, help="our verb list of the language")
    ap.add_argument("--classes", default="", help="our class file of words kept on purpose")
    ap.add_argument("--codes", type=int, nargs="*", default=[], help="tense codes (default: every code)")
    ap.add_argument("--report", default="", help="file for the rejected words")
    ap.add_argument("--min", type=float, default=0.0, help="share (%%) below which the check fails")
    ap.add_argument("--skip-status", type=int, default=0, help="exit status when the dictionary is absent")
    args = ap.parse_args()
    name = f"hunspell-{args.language}"
    if not shutil.which("hunspell") or not dictionary_present(args.dictionary):
        print(f"{name}: hunspell or the {args.dictionary} dictionary is not installed; skipped")
        return args.skip_status

    verbs = read_verbs(args.verbs)
    ours = our_forms(args.forms, args.language, args.codes, verbs, name, True)
    example = {}
    counts = collections.Counter()
    modern = set()  # words of at least one alternative not marked archaic
    silent = [v for v in verbs if not any(any(i for i in items) for items in ours.get(v, {}).values())]
    for verb, cells in ours.items():
        for code, items in cells.items():
            for item in items:
                for word, archaic in words_of(item):
                    if not archaic:
                        modern.add(word)
                    counts[word] += 1
                    example.setdefault(word, (verb, code))
    words = sorted(counts)
    unknown = rejected_words(args.dictionary, words)
    classes = read_classes(args.classes)
    classed = collections.Counter()
    wrong = []
    for word in sorted(unknown):
        kind = classes.get(word) or classes.get(word.lower())
        if not kind and word not in modern:
            kind = "archaic (marked as such on the page)"
        if kind:
            classed[kind] += 1
        else:
            wrong.append(word)
    total = len(words) + len(silent)
    good = total - len(wrong) - len(silent)
    share = 100.0 * good / total if total else 100.0
    accepted = 100.0 * (len(words) - len(unknown)) / total if total else 100.0
    print(f"{name}: {len(verbs)} verbs, {len(words)} distinct words, {len(silent)} verbs without forms")
    print(f"{name}: accepted by the dictionary {accepted:.2f}%, accepted or classed {share:.2f}%")
    for kind, count in sorted(classed.items()):
        print(f"{name}:   classed {kind}: {count}")
    print(f"{name}:   unclassed rejected words: {len(wrong)}")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as out:
            for verb in silent:
                out.write(f"(no forms)\t{verb}\n")
            for word in sorted(wrong, key=lambda w: (-counts[w], w)):
                verb, code = example[word]
                out.write(f"{word}\t{counts[word]}\t{verb}\t{code}\n")
        print(f"{name}: rejected words in {args.report}")
    return 1 if share < args.min else 0


if __name__ == "__main__":
    sys.exit(main())
