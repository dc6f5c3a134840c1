#!/usr/bin/env python3
"""Checks our Latin forms against Whitaker's Words (Debian package whitakers-words).

Words does not generate forms; it analyses them. Every one-word form that
`tamlor-forms lat -` prints for the verbs of the list in the finite cells below
(markers, long-vowel marks and stress marks stripped; forms marked as not in use
left out) is given to Words, and the cell agrees when Words reads the form as
the same verb (the list's dictionary form, i/j and u/v read as one) in the same
tense, voice, mood, person and number (a deponent's forms count in either
voice). A cell where we print nothing counts as a disagreement. Nothing is
installed: without the program the check says so and exits 0 (or --skip-status).

Usage: whitaker_oracle.py --forms build/out/tamlor-forms
           --verbs languages/romance/latin/verbs.txt [--report FILE] [--skip-status N]
"""
import argparse
import collections
import concurrent.futures
import re
import shutil
import subprocess
import sys

# Our code -> (tense, voice, mood, persons compared).
CELLS = {
    0: ("PRES", "ACTIVE", "IND", range(1, 7)),
    1: ("PRES", "ACTIVE", "SUB", range(1, 7)),
    2: ("IMPF", "ACTIVE", "IND", range(1, 7)),
    3: ("IMPF", "ACTIVE", "SUB", range(1, 7)),
    4: ("PERF", "ACTIVE", "IND", range(1, 7)),
    5: ("FUT", "ACTIVE", "IND", range(1, 7)),
    6: ("FUTP", "ACTIVE", "IND", range(1, 7)),
    9: ("PLUP", "ACTIVE", "IND", range(1, 7)),
    24: ("PERF", "ACTIVE", "SUB", range(1, 7)),
    25: ("PLUP", "ACTIVE", "SUB", range(1, 7)),
    8: ("PRES", "ACTIVE", "IMP", (2, 5)),
    10: ("PRES", "PASSIVE", "IND", range(1, 7)),
    11: ("PRES", "PASSIVE", "SUB", range(1, 7)),
    12: ("IMPF", "PASSIVE", "IND", range(1, 7)),
    13: ("IMPF", "PASSIVE", "SUB", range(1, 7)),
    15: ("FUT", "PASSIVE", "IND", range(1, 7)),
}
PERSONS = {1: ("1", "S"), 2: ("2", "S"), 3: ("3", "S"), 4: ("1", "P"), 5: ("2", "P"), 6: ("3", "P")}
PLAIN = str.maketrans({"ä": "a", "ë": "e", "ï": "i", "ö": "o", "ü": "u", "ÿ": "y",
                       '"': None, "*": None, "+": None, "\u00bd": None})
INFLECTION = re.compile(
    r"^(\S+)\s+V\s+\d+\s+\d+\s+(PRES|IMPF|FUT|PERF|PLUP|FUTP)\s+(ACTIVE|PASSIVE)?\s*"
    r"(IND|SUB|IMP)\s+(\d)\s+([SP])")


def same_letters(word):
    return word.lower().replace("j", "i").replace("v", "u")


def analyse(words):
    """Word -> set of (lemma, tense, voice, mood, person, number) Words gives."""
    found = collections.defaultdict(set)
    words = sorted(set(words))
    # One word a line on standard input, each followed by an empty line that
    # answers the program's "MORE" pause when it makes one (two empty lines in
    # a row end it); a thousand words per run, four runs at a time.
    def run(chunk):
        return subprocess.run(["whitakers-words"], input="".join(w + "\n\n" for w in chunk) + "\n\n",
                              capture_output=True, text=True, errors="replace",
                              timeout=1200).stdout

    chunks = [words[start:start + 1000] for start in range(0, len(words), 1000)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for out in pool.map(run, chunks):
            pending = []
            for line in out.splitlines():
                m = INFLECTION.match(line)
                if m:
                    pending.append((same_letters(m.group(1).replace(".", "")), m.group(2),
                                    m.group(3) or "", m.group(4), m.group(5), m.group(6)))
                elif pending and re.match(r"^[A-Za-z]+, ", line):
                    lemma = same_letters(line.split(",")[0])
                    for word, *cell in pending:
                        found[word].add((lemma, *cell))
                    pending = []
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--forms", required=True)
    parser.add_argument("--verbs", required=True)
    parser.add_argument("--report")
    parser.add_argument("--skip-status", type=int, default=0)
    args = parser.parse_args()
    if not shutil.which("whitakers-words"):
        print("oracle-lat: whitakers-words is not installed; nothing checked")
        return args.skip_status
    verbs = []
    with open(args.verbs, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith(("#", "@")):
                verbs.append(line.split("\t")[0].strip())
    codes = sorted(CELLS)
    text = subprocess.run([args.forms, "lat", "-", *map(str, codes)], input="\n".join(verbs) + "\n",
                          capture_output=True, text=True).stdout
    # Standard input gives lines "verb TAB code TAB forms".
    printed = {}
    for line in text.splitlines():
        fields = line.split("\t")
        if len(fields) == 3 and fields[1].isdigit():
            printed[(fields[0], int(fields[1]))] = fields[2]
    cells = []  # (verb, code, person, forms)
    for verb in verbs:
        deponent = verb.endswith("r")
        for code in codes:
            items = printed.get((verb, code), "").split("/")
            for person in CELLS[code][3]:
                item = items[person - 1] if person - 1 < len(items) else ""
                forms = [a.translate(PLAIN) for a in item.split(";") if a and not a.startswith("_")]
                forms = [f for f in forms if f and " " not in f]
                if item.startswith("_") or (item and not forms):
                    continue  # not in use, or only multi-word forms
                cells.append((verb, code, person, forms, deponent))
    found = analyse(f for *_, forms, _ in cells for f in forms)
    agree, report = 0, []
    for verb, code, person, forms, deponent in cells:
        tense, voice, mood, _ = CELLS[code]
        p, n = PERSONS[person]
        lemma = same_letters(verb.translate(PLAIN))
        ok = bool(forms) and all(
            any(a[0] == lemma and a[1] == tense and a[3] == mood and a[4] == p and a[5] == n
                and (a[2] == voice or deponent or (mood == "IMP" and a[2] == ""))
                for a in found.get(same_letters(f), ()))
            for f in forms)
        agree += ok
        if not ok:
            report.append(f"{verb}\t{code}\t{person}\t{';'.join(forms) or '(none)'}")
    total = len(cells)
    print(f"oracle-lat: {len(verbs)} verbs, {total} cells compared, {agree} read as the same "
          f"verb and cell ({100.0 * agree / total:.2f}%)")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
