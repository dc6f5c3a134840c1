#!/usr/bin/env python3
"""Checks our Spanish conjugations against an independent morphology.

Compares, cell by cell, what `tamlor-forms spa -` prints for every verb of
data/verbs/esp.txt with the paradigms of the Apertium Spanish analyser
(Debian packages lttoolbox-dev for lt-paradigm, and apertium-spa-cat). Only
the verbs both know are compared: the simple tenses, the imperative and the
nominal forms. A cell agrees when each of our forms (markers stripped,
alternatives split at ";") is among the source's forms, or the source's are
among ours. Nothing is installed: without the tools or the dictionary the
check says so and exits 0.

Usage: spanish_oracle.py --forms TAMLOR_FORMS --verbs data/verbs/esp.txt
                         [--report FILE] [--min 98.0]
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys

DICTIONARY = "/usr/share/apertium/apertium-spa-cat/spa-cat.automorf.bin"
VERB_TAGS = ("vblex", "vbser", "vbhaver", "vbmod")
PERSONS = ["p1><sg", "p2><sg", "p3><sg", "p1><pl", "p2><pl", "p3><pl"]
# Our tense code -> the source's tense tag (personal tenses).
PERSONAL = {0: "pri", 1: "prs", 2: "pii", 3: "pis", 4: "ifi", 5: "fti", 6: "fts", 7: "cni"}
MARKERS = str.maketrans("", "", "*+_\u00bd")


def read_verbs(path):
    verbs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("@"):
                continue
            verbs.append(line.split("\t")[0])
    return verbs


def source_paradigms(verbs):
    """verb -> {cell key: set of forms} from lt-paradigm."""
    queries = "".join(f"{v}<{t}><*>\n" for v in verbs for t in VERB_TAGS)
    out = subprocess.run(["lt-paradigm", "-a", DICTIONARY], input=queries, capture_output=True,
                         text=True, check=True).stdout
    cells = collections.defaultdict(lambda: collections.defaultdict(set))
    for line in out.splitlines():
        analysis, _, form = line.partition(":")
        lemma, _, tags = analysis.partition("<")
        tags = "<" + tags
        if any(t in tags for t in ("<prn>", "<enc>")):
            continue
        cells[lemma][tags].add(form.lower())
    return cells


def source_cell(cells, code, person):
    """The source's forms of one of our cells, or None when it has none."""
    for tag in VERB_TAGS:
        t = f"<{tag}>"
        if code in PERSONAL:
            key = f"{t}<{PERSONAL[code]}><{PERSONS[person - 1]}>"
        elif code == 8:
            key = f"{t}<imp><{PERSONS[person - 1]}>" if person > 1 else None
        elif code == 20:
            key = f"{t}<inf>"
        elif code == 21:
            key = f"{t}<ger>"
        elif code == 22:
            key = f"{t}<pp><m><sg>"
        else:
            key = None
        if key and key in cells:
            return cells[key]
    return None


def our_forms(forms_path, verbs):
    """verb -> code -> list of person items, from tamlor-forms in batch mode."""
    codes = [str(c) for c in sorted(PERSONAL) + [8, 20, 21, 22]]
    run = subprocess.run([forms_path, "spa", "-"] + codes, input="".join(v + "\n" for v in verbs),
                         capture_output=True, text=True)
    if run.returncode not in (0, 1):  # 1: some line was not a verb of the language
        sys.exit(f"oracle-spa: {forms_path} failed: {run.stderr.strip()}")
    ours = collections.defaultdict(dict)
    for line in run.stdout.splitlines():
        parts = line.split("\t")
        if len(parts) != 3 or not parts[1].isdigit():
            continue
        items = parts[2].split("/")[:-1] if parts[2].endswith("/") else parts[2].split("/")
        ours[parts[0]][int(parts[1])] = items
    return ours


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--forms", required=True)
    ap.add_argument("--verbs", required=True)
    ap.add_argument("--report", default="")
    ap.add_argument("--min", type=float, default=98.0)
    args = ap.parse_args()

    if not shutil.which("lt-paradigm") or not os.path.exists(DICTIONARY):
        print("oracle-spa: skipped: lt-paradigm (lttoolbox-dev) or the Apertium Spanish "
              "dictionary (apertium-spa-cat) is not installed")
        return 0
    if not os.path.exists(args.forms):
        print(f"oracle-spa: {args.forms} not found", file=sys.stderr)
        return 2

    verbs = read_verbs(args.verbs)
    source = source_paradigms(verbs)
    known = [v for v in verbs if v in source]
    ours = our_forms(args.forms, known)

    total = agree = skipped = 0
    per_code = collections.Counter()
    lines = []
    for verb in known:
        for code in sorted(PERSONAL) + [8, 20, 21, 22]:
            items = ours[verb].get(code)
            if items is None:
                continue
            for person, item in enumerate(items, start=1):
                theirs = source_cell(source[verb], code, person if len(items) > 1 else 1)
                if theirs is None:
                    continue
                mine = {a.translate(MARKERS).lower() for a in item.split(";") if a.translate(MARKERS)}
                if not mine:
                    skipped += 1  # a form our filters dropped (archaic, not in use)
                    continue
                total += 1
                if mine <= theirs or theirs <= mine:
                    agree += 1
                else:
                    per_code[code] += 1
                    lines.append(f"{verb}\t{code}\t{person}\tours={';'.join(sorted(mine))}"
                                 f"\tsource={';'.join(sorted(theirs))}")
    share = 100.0 * agree / total if total else 0.0
    print(f"oracle-spa: {len(known)} verbs known to both, {total} cells compared, "
          f"{agree} agree ({share:.2f}%), {skipped} cells without a form of ours")
    print("oracle-spa: disagreements by tense code: " +
          ", ".join(f"{c}: {n}" for c, n in sorted(per_code.items())))
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"oracle-spa: disagreements written to {args.report}")
    return 0 if share >= args.min else 1


if __name__ == "__main__":
    sys.exit(main())
