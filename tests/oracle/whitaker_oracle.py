#!/usr/bin/env python3
"""Checks our Latin conjugations against William Whitaker's Words.

Words (Debian package whitakers-words) analyses a Latin word form into its
dictionary entry and its tense, voice, mood, person and number; it draws no
paradigms. So every form that `tamlor-forms lat -` prints for a verb of our
list is analysed, and a cell agrees when one of Words' readings of each of its
forms names the same verb (the first principal part of the entry) and the same
cell. Long-vowel marks, stress marks and our markers are taken off first
(Words writes none); forms we mark as not in use are not asked.

- Finite codes: tense, voice (a deponent's entry has none), mood, person and
  number; the imperatives their persons.
- Compound codes (perfect passive system): the participle, read as a perfect
  passive participle of the verb; the forms of "sum" after it are not asked.
- Infinitives, participles, the gerund (Words reads it as the gerundive) and
  the supine: their own readings.

A disagreeing cell is classed: Words does not know the form at all
(unknown), reads it only as another verb (other verb), or as the verb in
another cell (other cell). The share of agreeing cells is the figure (--min).

Nothing is installed: without whitakers-words the check says so and exits 0
(or --skip-status).

Usage: whitaker_oracle.py --forms build/out/tamlor-forms --verbs languages/romance/latin/verbs.txt
           [--report FILE] [--min 98.0] [--limit N] [--skip-status N]
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apertium_oracle import analyser_arguments, our_forms, read_verbs  # noqa: E402

PERSONS = ["1 S", "2 S", "3 S", "1 P", "2 P", "3 P"]
# code -> (tense, voice, mood) of Words; persons: every person of the six
FINITE = {
    0: ("PRES", "ACTIVE", "IND"), 1: ("PRES", "ACTIVE", "SUB"),
    2: ("IMPF", "ACTIVE", "IND"), 3: ("IMPF", "ACTIVE", "SUB"),
    4: ("PERF", "ACTIVE", "IND"), 5: ("FUT", "ACTIVE", "IND"),
    6: ("FUTP", "ACTIVE", "IND"), 8: ("PRES", "ACTIVE", "IMP"),
    9: ("PLUP", "ACTIVE", "IND"), 10: ("PRES", "PASSIVE", "IND"),
    11: ("PRES", "PASSIVE", "SUB"), 12: ("IMPF", "PASSIVE", "IND"),
    13: ("IMPF", "PASSIVE", "SUB"), 15: ("FUT", "PASSIVE", "IND"),
    24: ("PERF", "ACTIVE", "SUB"), 25: ("PLUP", "ACTIVE", "SUB"),
    28: ("FUT", "ACTIVE", "IMP"),
}
COMPOUND = [14, 16, 19, 26, 27]
# code -> the readings that answer it: (kind, words of the reading that must all be there)
NOMINAL = {
    40: ("V", ["PRES", "ACTIVE", "INF"]), 30: ("V", ["PRES", "PASSIVE", "INF"]),
    22: ("VPAR", ["PRES", "ACTIVE", "PPL"]), 23: ("VPAR", ["FUT", "PASSIVE", "PPL"]),
    21: ("VPAR", ["FUT", "PASSIVE", "PPL"]), 32: ("SUPINE", []),
}
PLAIN = str.maketrans("äëïöüāēīōūȳÿ", "aeiouaeiouyy", "\"*_+\u00bd\u0301")
ANALYSIS = re.compile(r"^(\S+)\s+(V|VPAR|SUPINE)\s+\d+\s+\d+\s+(.*)$")
ENTRY = re.compile(r"^([a-z(),\- ]+?),.*\s(V|V \(\w+\))(\s|$)")


def plain(form):
    """The form as Words is asked it: no long-vowel, stress or marker signs."""
    return form.translate(PLAIN).lower()


def same_letters(word):
    """i/j and u/v read as one, for comparing lemmas."""
    return word.replace("j", "i").replace("v", "u")


def words_readings(forms, program):
    """form -> (readings, lemmas): the V/VPAR/SUPINE readings of the form (the text after the
    two class numbers) and the first principal parts of the verb entries among its answers."""
    answers = {}
    with tempfile.TemporaryDirectory() as folder:  # Words writes its scratch files where it runs
        batch = 2000
        for start in range(0, len(forms), batch):
            chunk = forms[start:start + batch]
            with open(os.path.join(folder, "forms.txt"), "w", encoding="utf-8") as f:
                f.write("".join(w + "\n" for w in chunk))
            # Words reads a file of words and echoes each before its answers; a long answer
            # waits for ENTER, so enough empty lines follow (two more end the program).
            run = subprocess.run([program], input="@forms.txt\n" + "\n" * (len(chunk) + 10),
                                 capture_output=True, text=True, cwd=folder, errors="replace")
            at = -1
            readings, lemmas = [], set()
            for line in run.stdout.splitlines():
                text = line.strip()
                if at + 1 < len(chunk) and text == chunk[at + 1]:
                    if at >= 0:
                        answers[chunk[at]] = (readings, lemmas)
                    at, readings, lemmas = at + 1, [], set()
                    continue
                if at < 0:
                    continue
                m = ANALYSIS.match(line)
                if m:
                    readings.append((m.group(2), m.group(3).split()))
                    continue
                e = ENTRY.match(line)
                if e:
                    lemmas.add(same_letters(plain(e.group(1).split(",")[0].strip())))
            if at >= 0:
                answers[chunk[at]] = (readings, lemmas)
    return answers


def wanted(code, person):
    """(kind, words) a reading must have for one cell, or None for a cell not asked."""
    if code in FINITE:
        tense, voice, mood = FINITE[code]
        return ("V", [tense, voice, mood] + PERSONS[person].split())
    if code in COMPOUND:
        return ("VPAR", ["PERF", "PASSIVE", "PPL"])
    return NOMINAL.get(code)


def reads_as(readings, want, deponent):
    kind, needed = want
    for r_kind, words in readings:
        if r_kind != kind:
            continue
        needs = list(needed)
        if deponent and not ({"ACTIVE", "PASSIVE"} & set(words)):
            # a deponent's entry reads its forms without a voice
            needs = [n for n in needs if n not in ("ACTIVE", "PASSIVE")]
        if kind == "V" and len(needed) == 5:
            # finite: tense, voice and mood, then person and number right after the mood
            if not all(n in words for n in needs[:-2]):
                continue
            at = words.index(needs[-3])  # the mood
            if words[at + 1:at + 3] == needs[-2:]:
                return True
        elif all(n in words for n in needs):
            return True
    return False


def main():
    args = analyser_arguments("Latin", "Words", 0.0)
    name = "oracle-lat"
    program = shutil.which("whitakers-words")
    if not program:
        print(f"{name}: skipped: whitakers-words is not installed")
        return args.skip_status
    verbs = read_verbs(args.verbs)
    if args.limit:
        verbs = verbs[:args.limit]
    codes = sorted(set(FINITE) | set(COMPOUND) | set(NOMINAL))
    ours = our_forms(args.forms, "lat", codes, verbs, name, False)

    cells = []  # (verb, code, person, the reading wanted, [forms asked])
    for verb in verbs:
        for code, items in sorted(ours.get(verb, {}).items()):
            for person, item in enumerate(items):
                want = wanted(code, person)
                if want is None or not item:
                    continue
                if code in COMPOUND and person not in (0, 3):
                    continue  # the participle is the same in every singular and plural person
                asked = []
                for form in item.split(";"):
                    if form.startswith("_"):
                        continue  # not in use: nothing to ask
                    form = form.split()[0] if code in COMPOUND else form
                    asked.append(plain(form))
                if asked:
                    cells.append((verb, code, person, want, asked))
    forms = sorted({f for *_, asked in cells for f in asked} | {plain(v) for v in verbs})
    answers = words_readings(forms, program)
    # Only the verbs Words knows are compared: it reads our dictionary form as that verb.
    known = {v for v in verbs if same_letters(plain(v)) in answers.get(plain(v), ([], set()))[1]}
    unknown_verbs = len({c[0] for c in cells} - known)
    cells = [c for c in cells if c[0] in known]

    agree = 0
    classes = collections.Counter()
    by_code = collections.Counter()
    lines = []
    for verb, code, person, want, asked in cells:
        lemma = same_letters(plain(verb))
        deponent = lemma.endswith("r")
        ok = True
        why = ""
        for form in asked:
            readings, lemmas = answers.get(form, ([], set()))
            if lemma in lemmas and reads_as(readings, want, deponent):
                continue
            ok = False
            why = "unknown" if not readings else ("other verb" if lemma not in lemmas else "other cell")
            break
        if ok:
            agree += 1
        else:
            classes[why] += 1
            by_code[code] += 1
            lines.append(f"{verb}\t{code}\t{person + 1}\tours={';'.join(asked)}\t{why}")
    total = len(cells)
    share = 100.0 * agree / total if total else 0.0
    print(f"{name}: {len(known)} verbs Words knows ({unknown_verbs} it does not), {total} cells asked, "
          f"{agree} read as the same verb and cell ({share:.2f}%)")
    print(f"{name}: disagreeing cells by class: " + ", ".join(f"{k}: {v}" for k, v in sorted(classes.items())))
    print(f"{name}: by tense code: " + ", ".join(f"{k}: {v}" for k, v in sorted(by_code.items())))
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + ("\n" if lines else ""))
        print(f"{name}: disagreements written to {args.report}")
    return 1 if share < args.min else 0


if __name__ == "__main__":
    sys.exit(main())
