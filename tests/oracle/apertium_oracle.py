#!/usr/bin/env python3
"""Checks our conjugations of one language against an Apertium dictionary.

Compares, cell by cell, what `tamlor-forms LANGUAGE -` prints for every verb
of a verb list with the paradigms that lt-paradigm (Debian package
lttoolbox) draws from one or more Apertium analysers (their forms joined). The
tag map file of the language says which cells are compared, how our tense
codes and persons are tagged in the dictionary and which suffixes of ours name
a spelling standard (see the apertium.tagmap of romance/spanish and romance/portuguese). Only the verbs both know are
compared. A cell agrees when each of our forms (markers and standard suffixes
stripped, alternatives split at ";") is among the source's forms, or the
source's are among ours; case, apostrophes and soft hyphens are normalised, and so are the
letters the tag map declares the same (fold). A language whose list is
written in a notation of its own names how its verbs are spelt in the
dictionary (letters) and has its forms printed as the page shows them
(display). Nothing is installed: without lt-paradigm or the dictionary the
check says so and exits 0 (or --skip-status).

Usage: apertium_oracle.py --language spa
           --dictionary /usr/share/apertium/apertium-spa-cat/spa-cat.automorf.bin
           [--dictionary SECOND.automorf.bin ...]
           --tag-map languages/romance/spanish/apertium.tagmap
           --forms build/out/tamlor-forms --verbs languages/romance/spanish/verbs.txt
           [--report FILE] [--min 98.0] [--skip-status N]
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys

# Our form markers: irregular, spelling change, not in use, archaic.
MARKERS = str.maketrans("", "", "*+_\u00bd")
APOSTROPHES = str.maketrans({"\u2019": "'", "\u02bc": "'", "\u00ad": None})  # soft hyphens dropped


class TagMap:
    """The cells of one language and their dictionary tags, read from a file."""

    def __init__(self, path):
        self.verb_tags = []
        self.persons = []
        self.skip_tags = []
        self.suffixes = []  # " (B)" ...: our marks of a spelling standard
        self.cells = {}  # code -> (tags, "persons" or "single", first person)
        self.skipped_persons = {}  # code -> persons not compared
        self.display = False  # compare the forms as the page shows them (tamlor-forms --display)
        self.letters = {}  # our verb list's letters -> the dictionary's, for the lemma
        self.fold = {}  # letters read as one on both sides
        self.strip_word = {}  # code -> a word our forms begin with that the source lacks
        self.variants = []  # (class name, code, person, our ending, source ending)
        self.person_tags = {}  # (code, person) -> the tags of that one person, the first found counts
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, start=1):
                words = line.split()
                if not words or words[0].startswith("#"):
                    continue
                if words[0] == "verb-tags":
                    self.verb_tags = words[1:]
                elif words[0] == "persons" and len(words) == 7:
                    self.persons = words[1:]
                elif words[0] == "skip-tags":
                    self.skip_tags = words[1:]
                elif words[0] == "display" and len(words) == 1:
                    self.display = True
                elif words[0] in ("letters", "fold") and len(words) > 1 and \
                        all(len(w.split("=")) == 2 and w.split("=")[0] for w in words[1:]):
                    pairs = dict(w.split("=") for w in words[1:])
                    (self.letters if words[0] == "letters" else self.fold).update(pairs)
                elif words[0] == "strip-word" and len(words) == 3 and words[1].isdigit():
                    self.strip_word[int(words[1])] = words[2] + " "
                elif words[0] == "form-suffixes":
                    self.suffixes = [" " + w for w in words[1:]]
                elif words[0] == "cell" and len(words) >= 4 and words[1].isdigit() \
                        and words[3] in ("persons", "single") and self._cell_tail_ok(words[4:]):
                    tail = words[4:]
                    first = int(tail.pop(0)) if tail and tail[0].isdigit() else 1
                    code = int(words[1])
                    self.cells[code] = (words[2], words[3], first)
                    self.skipped_persons[code] = {int(p) for p in tail[1:]}
                elif words[0] == "variant" and len(words) == 6 and words[2].isdigit() \
                        and words[3].isdigit():
                    self.variants.append((words[1], int(words[2]), int(words[3]), words[4], words[5]))
                elif words[0] == "person" and len(words) >= 4 and words[1].isdigit() and words[2].isdigit():
                    self.person_tags[(int(words[1]), int(words[2]))] = words[3:]
                else:
                    raise ValueError(f"{path}:{number}: not a tag map line: {line.strip()}")
        if not self.verb_tags or not self.cells or \
                any(kind == "persons" for _, kind, _ in self.cells.values()) and not self.persons:
            raise ValueError(f"{path}: needs verb-tags, cell lines and (for personal cells) persons")

    @staticmethod
    def _cell_tail_ok(tail):
        """[FIRST] [skip P...] after the kind of a cell line."""
        if tail and tail[0].isdigit():
            tail = tail[1:]
        return not tail or (tail[0] == "skip" and len(tail) > 1 and all(p.isdigit() for p in tail[1:]))

    def strip_suffix(self, form):
        for suffix in self.suffixes:
            if form.endswith(suffix):
                return form[:-len(suffix)]
        return form

    def source_cell(self, forms, code, person):
        """The source's forms of one of our cells, or None when it has none."""
        if (code, person) in self.person_tags:
            for tags in self.person_tags[(code, person)]:
                for verb_tag in self.verb_tags:
                    if f"<{verb_tag}><{tags}>" in forms:
                        return forms[f"<{verb_tag}><{tags}>"]
            return None
        tags, kind, first = self.cells[code]
        if kind == "persons" and (person < first or person in self.skipped_persons.get(code, ())):
            return None
        for verb_tag in self.verb_tags:
            key = f"<{verb_tag}><{tags}>"
            if kind == "persons":
                key += f"<{self.persons[person - 1]}>"
            if key in forms:
                return forms[key]
        return None

    def variant_class(self, code, person, mine, theirs):
        """The named variant class that explains a disagreeing cell, or None."""
        for name, v_code, v_person, ours, source in self.variants:
            if (v_code, v_person) != (code, person):
                continue
            changed = {f[:-len(ours)] + source if f.endswith(ours) else f for f in mine}
            if changed <= theirs or theirs <= changed:
                return name
        return None


def normalise(form, fold=None):
    form = form.translate(APOSTROPHES).lower()
    for letter, same in (fold or {}).items():
        form = form.replace(letter, same)
    return form


def lemma_of(verb, tag_map):
    """Our verb as the dictionary spells its lemma, folded."""
    for ours, theirs in tag_map.letters.items():
        verb = verb.replace(ours, theirs)
    return normalise(verb, tag_map.fold)


def read_verbs(path):
    verbs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("@"):
                continue
            verbs.append(line.split("\t")[0])
    return verbs


def spellings_of(verb, tag_map):
    """The ways a dictionary may spell our verb's lemma: its letters, each fold pair either way."""
    for ours, theirs in tag_map.letters.items():
        verb = verb.replace(ours, theirs)
    spellings = {verb.lower()}
    for letter, same in tag_map.fold.items():
        spellings = {s.replace(letter, same) for s in spellings} | {s.replace(same, letter) for s in spellings}
    return sorted(spellings)


def source_paradigms(dictionaries, tag_map, verbs=None):
    """folded lemma -> {tags: set of forms} from lt-paradigm: the verbs of our list (every verb of
    every dictionary when verbs is None, which takes long on a large dictionary)."""
    if verbs is None:
        queries = "".join(f"*<{t}><*>\n" for t in tag_map.verb_tags)
    else:  # one query per spelling and verb tag: the dictionary walks only those lemmas
        queries = "".join(f"{s}<{t}><*>\n" for v in verbs for s in spellings_of(v, tag_map)
                          for t in tag_map.verb_tags if "<" not in s and "*" not in s)
    out = "".join(subprocess.run(["lt-paradigm", "-a", dictionary], input=queries, capture_output=True,
                                 text=True, check=True).stdout for dictionary in dictionaries)
    cells = collections.defaultdict(lambda: collections.defaultdict(set))
    skipped = tuple(f"<{t}>" for t in tag_map.skip_tags)
    for line in out.splitlines():
        analysis, _, form = line.partition(":")
        lemma, _, tags = analysis.partition("<")
        tags = "<" + tags
        if any(t in tags for t in skipped):
            continue
        cells[normalise(lemma, tag_map.fold)][tags].add(normalise(form, tag_map.fold))
    return cells


def our_forms(forms_path, language, codes, verbs, name, display):
    """verb -> code -> list of person items, from tamlor-forms in batch mode."""
    options = ["--display"] if display else []
    run = subprocess.run([forms_path] + options + [language, "-"] + [str(c) for c in codes],
                         input="".join(v + "\n" for v in verbs), capture_output=True, text=True)
    if run.returncode not in (0, 1):  # 1: some line was not a verb of the language
        sys.exit(f"{name}: {forms_path} failed: {run.stderr.strip()}")
    ours = collections.defaultdict(dict)
    for line in run.stdout.splitlines():
        parts = line.split("\t")
        if len(parts) != 3 or not parts[1].isdigit():
            continue
        items = parts[2].split("/")[:-1] if parts[2].endswith("/") else parts[2].split("/")
        ours[parts[0]][int(parts[1])] = items
    return ours


def analyser_arguments(language, tool, minimum):
    """The options of a check that has an analyser read our forms (Voikko, Whitaker's Words)."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--forms", required=True, help="the tamlor-forms binary")
    ap.add_argument("--verbs", required=True, help=f"our {language} verb list")
    ap.add_argument("--report", default="", help="file for the disagreeing cells")
    ap.add_argument("--min", type=float, default=minimum, help="lowest share of agreeing cells that passes")
    ap.add_argument("--limit", type=int, default=0, help="check only the first N verbs")
    ap.add_argument("--skip-status", type=int, default=0, help=f"exit status when {tool} is absent")
    return ap.parse_args()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--language", required=True, help="our language code, as tamlor-forms takes it")
    ap.add_argument("--dictionary", required=True, action="append",
                    help="an Apertium analyser (.automorf.bin); several are joined")
    ap.add_argument("--tag-map", required=True, help="the language's tag map file")
    ap.add_argument("--forms", required=True, help="the tamlor-forms binary")
    ap.add_argument("--verbs", required=True, help="our verb list of the language")
    ap.add_argument("--report", default="", help="file for the disagreeing cells")
    ap.add_argument("--dialect-dictionary", action="append", default=[],
                    help="an analyser of another dialect: a disagreeing cell whose forms of ours it knows "
                    "for the same verb is counted as the class dialect (still a disagreement)")
    ap.add_argument("--min", type=float, default=98.0, help="lowest share of agreeing cells that passes")
    ap.add_argument("--skip-status", type=int, default=0, help="exit status when the dictionary is absent")
    args = ap.parse_args()
    name = f"oracle-{args.language}"

    try:
        tag_map = TagMap(args.tag_map)
    except (OSError, ValueError) as e:
        print(f"{name}: {e}", file=sys.stderr)
        return 2
    missing = [d for d in args.dictionary + args.dialect_dictionary if not os.path.exists(d)]
    if not shutil.which("lt-paradigm") or missing:
        print(f"{name}: skipped: lt-paradigm (lttoolbox) or the dictionary {' '.join(missing)} "
              "is not installed")
        return args.skip_status
    if not os.path.exists(args.forms):
        print(f"{name}: {args.forms} not found", file=sys.stderr)
        return 2

    verbs = read_verbs(args.verbs)
    source = source_paradigms(args.dictionary, tag_map, verbs)
    dialect = source_paradigms(args.dialect_dictionary, tag_map, verbs) if args.dialect_dictionary else {}
    known = [v for v in verbs if lemma_of(v, tag_map) in source]
    codes = sorted(tag_map.cells)
    ours = our_forms(args.forms, args.language, codes, known, name, tag_map.display)

    total = agree = skipped = dialect_cells = 0
    per_code = collections.Counter()
    variants = collections.Counter()
    lines = []
    for verb in known:
        for code in codes:
            items = ours[verb].get(code) if verb in ours else None
            if items is None:
                # We print nothing for the cell: a disagreement wherever the
                # source has forms.
                single = tag_map.cells[code][1] != "persons"
                for person in [1] if single else range(1, 7):
                    theirs = tag_map.source_cell(source[lemma_of(verb, tag_map)], code, person)
                    if theirs:
                        total += 1
                        skipped += 1
                        per_code[code] += 1
                        lines.append(f"{verb}\t{code}\t{person}\tours=\tsource={';'.join(sorted(theirs))}")
                continue
            for person, item in enumerate(items, start=1):
                theirs = tag_map.source_cell(source[lemma_of(verb, tag_map)], code,
                                             person if len(items) > 1 else 1)
                if theirs is None:
                    continue
                alternatives = [tag_map.strip_suffix(a.translate(MARKERS)) for a in item.split(";")]
                word = tag_map.strip_word.get(code)
                if word:
                    alternatives = [a[len(word):] if a.startswith(word) else a for a in alternatives]
                mine = {normalise(a, tag_map.fold) for a in alternatives if a}
                total += 1
                if not mine:
                    # An empty cell of ours where the source has forms counts
                    # against us.
                    skipped += 1
                    per_code[code] += 1
                    lines.append(f"{verb}\t{code}\t{person}\tours=\tsource={';'.join(sorted(theirs))}")
                    continue
                if mine <= theirs or theirs <= mine:
                    agree += 1
                elif variant := tag_map.variant_class(code, person, mine, theirs):
                    variants[variant] += 1
                else:
                    per_code[code] += 1
                    other = tag_map.source_cell(dialect.get(lemma_of(verb, tag_map), {}), code,
                                                person if len(items) > 1 else 1)
                    known_as = "\tdialect" if other and mine <= other else ""
                    dialect_cells += bool(known_as)
                    lines.append(f"{verb}\t{code}\t{person}\tours={';'.join(sorted(mine))}"
                                 f"\tsource={';'.join(sorted(theirs))}{known_as}")
    strict = 100.0 * agree / total if total else 0.0
    share = 100.0 * (agree + sum(variants.values())) / total if total else 0.0
    print(f"{name}: {len(known)} verbs known to both, {total} cells compared, "
          f"{agree} agree ({strict:.2f}%), {skipped} of the others without a form of ours")
    for variant_name, count in sorted(variants.items()):
        print(f"{name}: {count} cells differ only as the variant class {variant_name}")
    if variants:
        print(f"{name}: {share:.2f}% agree with the variant classes counted")
    if args.dialect_dictionary:
        print(f"{name}: {dialect_cells} disagreeing cells hold forms the other dialects' analysers know "
              "for the verb (marked dialect in the report)")
    print(f"{name}: disagreements by tense code: " +
          ", ".join(f"{c}: {n}" for c, n in sorted(per_code.items())))
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{name}: disagreements written to {args.report}")
    return 0 if share >= args.min else 1


if __name__ == "__main__":
    sys.exit(main())
