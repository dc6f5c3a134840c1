#!/usr/bin/env python3
"""Checks that every word we print for a language is a word of a Hunspell dictionary.

Hunspell (Debian packages hunspell and hunspell-<language>) tells whether a word
exists; it cannot tell whether a form stands in the right cell. So every form
that `tamlor-forms --display LANGUAGE -` prints for the verbs of our list (every
tense code, or the codes given) is split into words (persons at "/",
alternatives at ";", words at blanks; markers stripped; an optional part
written in brackets inside a word, gelin(iz), gives both words), and each
distinct word is looked up.

A word the dictionary rejects is counted in one of these classes, else it is
unclassed (and listed in the report, the most frequent first):
- named in the language's class file (hunspell.classes in the language folder:
  word<TAB>class, one a line, for the words we keep on purpose: a variant or
  archaic form, a dictionary gap), or standing in a cell the file names
  ("@CODE PERSON[,PERSON...] [TENSE]<TAB>class", persons from 1: a regular
  ending the dictionary lacks for most verbs) when the verb's tense (the
  cell's own, or the one named: the past for a subjunctive made from it) has
  a word the dictionary accepts;
- archaic or not in use: every alternative it stands in is marked so on the page
  ("½", "_");
- the model's ending ("dictionary gap, ending of the model"): the same cell of
  at least --analogy other verbs of the same model (the verb list's model
  number), the same ending put on their infinitive in the same way, is
  accepted, and the dictionary accepts at least one other word of the verb in
  the same tense. Such words are regular forms of a model whose forms the
  dictionary holds only for some verbs (a rare verb, a rare person, a
  derived verb); a verb under a wrong model has its own tense rejected and
  stays unclassed. A verb whose infinitive the dictionary rejects has no word
  to vouch for a tense: its words are counted apart ("verb the dictionary
  lacks") on the model's ending alone.
The report lists the unclassed words, --classed-report the classed ones by class, for reading.
A verb of the list that prints nothing at all counts as one rejected word.

Reads apertium_oracle.py's verb-list reader and forms runner, so every check
reads our forms alike. Nothing is installed: without hunspell or the dictionary
the check says so and exits 0 (or --skip-status).

Usage: hunspell_oracle.py --language ger --dictionary de_DE
           --forms build/out/tamlor-forms --verbs languages/germanic/german/verbs.txt
           [--classes languages/germanic/german/hunspell.classes]
           [--letters I=ı G=ğ S=ş] [--analogy 2]
           [--codes 0 2 22] [--report FILE] [--classed-report FILE] [--min 99.0] [--skip-status N]
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apertium_oracle import MARKERS, our_forms  # noqa: E402

ARCHAIC = "\u00bd"
UNUSED = "_"  # a form the page marks as not in use
# Labels some languages write behind a form: "(U)", "(E)", "(B)".
LABEL = re.compile(r"\([^)]*\)")
# A bracketed optional part inside a word: gelin(iz), gelmeli(dir)ler.
OPTIONAL = re.compile(r"(?<=[^\W\d_])\(([^\W\d_]+)\)")
# Letters of a word: anything but digits and punctuation we never print inside one.
WORD = re.compile(r"^[^\W\d_]+(?:[-'’][^\W\d_]+)*$")
ANALOGY = "dictionary gap, ending of the model"
LACKING = "dictionary gap, verb the dictionary lacks (ending of the model)"


def spellings(alternative):
    """The alternative without and with its optional bracketed parts."""
    if not OPTIONAL.search(alternative):
        return [alternative]
    return [OPTIONAL.sub("", alternative), OPTIONAL.sub(r"\1", alternative)]


def words_of(item):
    """The words of one person item (markers and labels stripped, alternatives split),
    each as (word, archaic, place): place tells the alternative and the word's index."""
    number = 0
    for alternative in item.split(";"):
        archaic = ARCHAIC in alternative or UNUSED in alternative
        for spelling in spellings(alternative.translate(MARKERS)):
            index = 0
            for word in LABEL.sub(" ", spelling).split():
                word = word.strip(",.!?()")
                if word and WORD.match(word):
                    yield word, archaic, (number, index)
                    index += 1
            number += 1


def read_models(path):
    """verb -> its model, as the verb list writes it."""
    models = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("@"):
                continue
            columns = line.split("\t")
            models.setdefault(columns[0], columns[1] if len(columns) > 1 else "")
    return models


def read_classes(path):
    """The class file: word -> class, and (code, person) -> (class, tense) for the cells named by a
    line "@CODE PERSON[,PERSON...] [TENSE]<TAB>class" (persons from 1; the tense whose words must be
    partly accepted, by default the cell's own)."""
    classes, cells = {}, {}
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                word, _, kind = line.partition("\t")
                if word.startswith("@"):
                    code, persons, *tense = word[1:].split()
                    for person in persons.split(","):
                        cells[(int(code), int(person) - 1)] = (kind or "variant", int(tense[0]) if tense else int(code))
                else:
                    classes[word] = kind or "variant"
    return classes, cells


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


def common(a, b):
    k = 0
    while k < len(a) and k < len(b) and a[k] == b[k]:
        k += 1
    return k


def ending(infinitive, word):
    """How word is made from the infinitive: the infinitive's end replaced by the word's end, or
    letters put before the stem (a participle's ge-), with what stands before them and the
    stem's first and last two letters."""
    k = common(infinitive, word)
    rest, end = infinitive[k:], word[k:]
    for inserted in (2, 1, 3):
        m = common(rest, end[inserted:])
        if m >= 3:
            # Where the letters go counts: after which prefix, before which stem
            # (gebuit is no model for geuitbuit).
            return word[:k], end[:inserted], rest[:2], rest[m - 2:m], rest[m:], end[inserted + m:]
    return rest, end


def endings(infinitive, item):
    """(word, archaic, place, ending) for the words of one person item; a word that stands beside
    a separated particle (fahre ab) is read against the infinitive without the particle."""
    words = list(words_of(item))
    for word, archaic, place in words:
        base = infinitive
        for other, _, where in words:
            if where[0] == place[0] and other != word and len(other) < len(infinitive) \
                    and infinitive.startswith(other.lower()):
                base = infinitive[len(other):]
                break
        yield word, archaic, place, ending(base, word.lower())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--language", required=True, help="our language code, as tamlor-forms takes it")
    ap.add_argument("--dictionary", required=True, help="the Hunspell dictionary name (de_DE)")
    ap.add_argument("--forms", required=True, help="the tamlor-forms binary")
    ap.add_argument("--verbs", required=True, help="our verb list of the language")
    ap.add_argument("--classes", default="", help="our class file of words kept on purpose")
    ap.add_argument("--letters", nargs="*", default=[],
                    help="the verb list's letters as the page writes them (I=ı)")
    ap.add_argument("--analogy", type=int, default=2,
                    help="other verbs of the model that must have the ending accepted (0: no such class)")
    ap.add_argument("--codes", type=int, nargs="*", default=[], help="tense codes (default: every code)")
    ap.add_argument("--report", default="", help="file for the unclassed rejected words")
    ap.add_argument("--classed-report", default="", help="file for the classed rejected words, by class")
    ap.add_argument("--min", type=float, default=0.0, help="share (%%) below which the check fails")
    ap.add_argument("--skip-status", type=int, default=0, help="exit status when the dictionary is absent")
    args = ap.parse_args()
    name = f"hunspell-{args.language}"
    if not shutil.which("hunspell") or not dictionary_present(args.dictionary):
        print(f"{name}: hunspell or the {args.dictionary} dictionary is not installed; skipped")
        return args.skip_status

    models = read_models(args.verbs)
    verbs = list(models)
    letters = [pair.split("=", 1) for pair in args.letters]

    def shown(verb):
        for ours, page in letters:
            verb = verb.replace(ours, page)
        return verb.lower()

    ours = our_forms(args.forms, args.language, args.codes, verbs, name, True)
    example = {}
    counts = collections.Counter()
    modern = set()  # words of at least one alternative not marked archaic
    silent = [v for v in verbs if not any(any(i for i in items) for items in ours.get(v, {}).values())]
    for verb, cells in ours.items():
        for code, items in cells.items():
            for item in items:
                for word, archaic, _ in words_of(item):
                    if not archaic:
                        modern.add(word)
                    counts[word] += 1
                    example.setdefault(word, (verb, code))
    words = sorted(counts)
    unknown = rejected_words(args.dictionary, words)
    classes, cell_classes = read_classes(args.classes)

    # The endings the dictionary accepts, per model and place: the verbs that have them.
    accepted_endings = collections.defaultdict(set)
    tenses_known = set()  # (verb, code) with at least one accepted word
    def each_word():
        """(verb, infinitive, model, code, person, word, place, ending) of every word we print."""
        for verb, cells in ours.items():
            infinitive, model = shown(verb), models.get(verb, "")
            for code, items in cells.items():
                for person, item in enumerate(items):
                    for word, _, place, end in endings(infinitive, item):
                        yield verb, infinitive, model, code, person, word, place, end

    if args.analogy or cell_classes:
        for verb, _, model, code, person, word, place, end in each_word():
            if word not in unknown:
                tenses_known.add((verb, code))
                accepted_endings[(model, code, person, place, end)].add(verb)
    by_analogy = {}  # word -> (verb, code, other verbs with the ending accepted)
    by_cell = {}  # word -> the class of a cell it stands in, the tense's other words accepted
    if args.analogy or cell_classes:
        for verb, infinitive, model, code, person, word, place, end in each_word():
            kind, tense = cell_classes.get((code, person), (None, None))
            if kind and word in unknown and (verb, tense) in tenses_known:
                by_cell.setdefault(word, kind)
            # A verb the dictionary does not hold at all (its infinitive
            # rejected) has no accepted word to vouch for its tense.
            lacking = infinitive in unknown
            if (verb, code) not in tenses_known and not lacking:
                continue
            if args.analogy and word in unknown and word not in by_analogy:
                others = accepted_endings.get((model, code, person, place, end), ())
                if len(others) >= args.analogy:
                    by_analogy[word] = (verb, code, sorted(others)[:3], len(others), lacking)

    classed = collections.Counter()
    kinds = {}  # word -> its class
    wrong = []
    for word in sorted(unknown):
        kind = classes.get(word) or classes.get(word.lower())
        if not kind and word not in modern:
            kind = "archaic or not in use (marked as such on the page)"
        if not kind and word in by_cell:
            kind = by_cell[word]
        if not kind and word in by_analogy:
            kind = LACKING if by_analogy[word][4] else ANALOGY
        if kind:
            classed[kind] += 1
            kinds[word] = kind
        else:
            wrong.append(word)

    def analogues(word):
        if kinds[word] not in (ANALOGY, LACKING):
            return ""
        verb, code, others, number, _ = by_analogy[word]
        return f"\t{number} verbs: {' '.join(others)}"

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
    if args.classed_report:
        with open(args.classed_report, "w", encoding="utf-8") as out:
            for word in sorted(kinds, key=lambda w: (kinds[w], -counts[w], w)):
                verb, code = example[word]
                out.write(f"{word}\t{kinds[word]}\t{verb}\t{code}{analogues(word)}\n")
        print(f"{name}: classed words in {args.classed_report}")
    return 1 if share < args.min else 0


if __name__ == "__main__":
    sys.exit(main())
