#!/usr/bin/env python3
"""Checks our Finnish conjugations against the Voikko analyser.

Voikko (Debian packages libvoikko1, python3-libvoikko, voikko-fi) analyses a
word form; it draws no paradigms. So each form that `tamlor-forms suo -`
prints for a verb of our list is analysed, and the form agrees when one of
Voikko's readings names the same verb. Reads apertium_oracle.py's verb-list
reader, forms runner and normalisation, so both checks read our forms alike.

- Finite codes 0-9: every alternative of every person (markers stripped; of
  "ei ...", "älköön ..." the verb word) must be a form of the verb; the share
  of agreeing cells is the figure that passes or fails (--min).
- Cells that agree on the verb but whose mood, tense or person Voikko reads
  otherwise are counted apart (reading).
- Nominal codes 20, 22, 26-29 are reported apart: Voikko names participles by
  their own base form, so a reading whose word bases hold "(verb)" counts.
- A disagreeing cell is classed: an archaic "½" alternative Voikko lacks, a
  form Voikko reads as another verb (its own lemma, such as seisoa for
  seison), or a form it does not know.
- A person our page marks as not in use ("_": the first and second persons of
  a third-person verb such as sataa) that Voikko does not know either is
  counted apart as unused and left out of the share.

Nothing is installed: without the packages the check says so and exits 0 (or
--skip-status).

Usage: voikko_oracle.py --forms build/out/tamlor-forms --verbs languages/other/finnish/verbs.txt
           [--report FILE] [--min 98.0] [--limit N] [--skip-status N]
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from apertium_oracle import MARKERS, analyser_arguments, normalise, our_forms, read_verbs  # noqa: E402

FINITE = list(range(10))
NOMINAL = [20, 22, 26, 27, 28, 29]
ARCHAIC = "\u00bd"
UNUSED = "_"
# Our code -> Voikko's mood and tense of its persons; passive codes read as person 4.
READINGS = {
    0: ("indicative", "present_simple"), 1: ("indicative", "present_simple"),
    2: ("indicative", "past_imperfective"), 3: ("indicative", "past_imperfective"),
    4: ("conditional", "present_simple"), 5: ("potential", "present_simple"),
    6: ("potential", "present_simple"), 7: ("conditional", "present_simple"),
    8: ("imperative", "present_simple"), 9: ("imperative", "present_simple"),
}
PASSIVE = {1, 3, 4, 6, 9}
NEGATION = ("ei ", "\u00e4lk\u00f6\u00f6n ")


def load_voikko():
    """Voikko's Finnish analyser; the Debian module is also found from another Python."""
    for extra in ([], ["/usr/lib/python3/dist-packages"]):
        sys.path.extend(extra)
        try:
            import libvoikko  # noqa: PLC0415
            return libvoikko.Voikko("fi")
        except Exception:  # the module, the library or the dictionary is missing
            continue
    return None


class Analyser:
    def __init__(self, voikko):
        self.voikko = voikko
        self.cache = {}

    def __call__(self, word):
        if word not in self.cache:
            self.cache[word] = self.voikko.analyze(word)
        return self.cache[word]


def verb_word(form):
    """The word Voikko is asked about: of a negative form the verb after the negation."""
    for negation in NEGATION:
        if form.startswith(negation):
            return form[len(negation):], True
    return form, False


def of_verb(analysis, verb, nominal):
    """A reading of the verb; of a nominal form also one whose word bases end in the verb
    (a compound verb's participle names only its last word base there, or the verb with "="
    at its compound boundary)."""
    if analysis.get("BASEFORM") == verb:
        return True
    if not nominal:
        return False
    bases = [b.split(")")[0].replace("=", "") for b in analysis.get("WORDBASES", "").split("(")[1:]]
    return any(b == verb or (len(b) > 3 and verb.endswith(b) and b[-1] in "a\u00e4") for b in bases)


def reading_fits(analysis, code, person, negative):
    mood, tense = READINGS[code]
    if analysis.get("MOOD") != mood or analysis.get("TENSE", tense) != tense:
        return False
    if negative:
        return True
    want = "4" if code in PASSIVE else str((person - 1) % 3 + 1)
    return analysis.get("PERSON") == want


def check_cell(analyse, verb, code, person, item):
    """(outcome, detail): agree, reading, archaic, other-verb, unknown; None for an empty cell."""
    alternatives = [a for a in item.split(";") if a.translate(MARKERS)]
    if not alternatives:
        return None, ""
    nominal = code not in READINGS
    worst, detail = "agree", ""
    for raw in alternatives:
        form, negative = verb_word(normalise(raw.translate(MARKERS)))
        readings = analyse(form)
        # The negative past is the past participle, which Voikko names by itself.
        participle = nominal or (negative and code == 3)
        mine = [a for a in readings if of_verb(a, verb, participle)]
        if not mine:
            if UNUSED in raw:
                kind = "unused"
            elif ARCHAIC in raw:
                kind = "archaic"
            elif readings:
                kind = "other-verb"
                form += " (" + ",".join(sorted({a.get("BASEFORM", "?") for a in readings})) + ")"
            else:
                kind = "unknown"
            return kind, form
        if not participle and not any(reading_fits(a, code, person, negative) for a in mine):
            worst, detail = "reading", form
    return worst, detail


def main():
    args = analyser_arguments("Finnish", "Voikko", 98.0)
    name = "oracle-suo"

    voikko = load_voikko()
    if voikko is None:
        print(f"{name}: skipped: Voikko (python3-libvoikko, voikko-fi) is not installed")
        return args.skip_status
    if not os.path.exists(args.forms):
        print(f"{name}: {args.forms} not found", file=sys.stderr)
        return 2
    analyse = Analyser(voikko)
    verbs = read_verbs(args.verbs)
    verbs = verbs[:args.limit] if args.limit > 0 else verbs
    known = [v for v in verbs if any(a.get("BASEFORM") == v for a in analyse(v))]
    ours = our_forms(args.forms, "suo", FINITE + NOMINAL, known, name, False)

    counts = {True: collections.Counter(), False: collections.Counter()}  # finite?
    per_code = collections.Counter()
    lines = []
    for verb in known:
        for code, items in sorted(ours[verb].items()):
            for person, item in enumerate(items, start=1):
                outcome, detail = check_cell(analyse, verb, code, person, item)
                if outcome is None:
                    continue
                counts[code in READINGS][outcome] += 1
                if outcome not in ("agree", "reading", "unused"):
                    per_code[code] += 1
                if outcome != "agree":
                    lines.append(f"{verb}\t{code}\t{person}\t{outcome}\t{detail}\tours={item}")
    finite, nominal = counts[True], counts[False]
    total = sum(finite.values()) - finite["unused"]
    agree = finite["agree"] + finite["reading"]
    share = 100.0 * agree / total if total else 0.0
    print(f"{name}: {len(known)} of {len(verbs)} verbs known to Voikko; finite cells (codes 0-9): "
          f"{agree} of {total} are forms of the verb ({share:.2f}%)")
    print(f"{name}: finite cells by kind: " + ", ".join(f"{k}: {n}" for k, n in sorted(finite.items())))
    n_total = sum(nominal.values())
    print(f"{name}: nominal cells (codes 20, 22, 26-29): {nominal['agree']} of {n_total} agree; " +
          ", ".join(f"{k}: {n}" for k, n in sorted(nominal.items())))
    print(f"{name}: disagreements by tense code: " + ", ".join(f"{c}: {n}" for c, n in sorted(per_code.items())))
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{name}: disagreements written to {args.report}")
    return 0 if share >= args.min else 1


if __name__ == "__main__":
    sys.exit(main())
