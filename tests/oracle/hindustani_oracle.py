#!/usr/bin/env python3
"""Checks our Hindi or Urdu tenses word by word against an Apertium dictionary.

Every tense of ours is a row of words: the verb's own word (a participle, the
future, the subjunctive, the imperative or the oblique infinitive, in the
person's gender and number) and the words of the auxiliaries (honaa, rahnaa,
vaalaa). For each person of each numbered tense the checker asks the
dictionary's generator for the same row of words, and the cell agrees when
our words are its words. Cells whose words the dictionary cannot generate are
counted apart (the source has no such form) and not compared.

Hindi: our forms as the page shows them in Devanagari (the script twins,
tamlor-forms --display, codes 141-166); the lemma of a verb is what the
analyser makes of our infinitive. Candrabindu and anusvara are read as one.
Urdu: our script twins are display-font codes, not Unicode, so both sides are
brought to one consonant skeleton: our romanised forms (codes 41-66) and the
dictionary's Urdu letters lose their short vowels, long vowels become their
carrier letters. The lemma of a verb is the dictionary lemma whose skeleton is
our stem's.

Nothing is installed: without lt-proc or the dictionary the check says so and
exits 0 (or --skip-status).

Usage: hindustani_oracle.py --language hin|urd --analyser X.automorf.bin
           --generator X.autogen.bin --forms build/out/tamlor-forms
           --verbs languages/other/hindi/verbs.txt [--report FILE] [--min 95] [--skip-status N]
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import unicodedata

MARKERS = str.maketrans("", "", "*+_\u00bd")
PERSONS = [("p1", "sg"), ("p2", "sg"), ("p3", "sg"), ("p1", "pl"), ("p2", "pl"), ("p3", "pl")]

BE = "हो<vbser>"
HONAA = "होना<vblex><iv>"
RAH = "रह<vaux>"


def rows(index, verb, person):
    """The dictionary tags of the words of tense index `index`, person 1-6;
    `verb` is the lemma with its category tags."""
    p, n = PERSONS[person - 1]
    impf = f"{verb}<impf><m><{n}>"
    perf = f"{verb}<perf><m><{n}>"
    stem = f"{verb}<stem>"
    pres = f"{BE}<pri><{p}><{n}>"
    was = f"{BE}<impf><p3><m><{n}>"
    subj = f"{HONAA}<prs><{p}><{n}>"
    hota = f"{HONAA}<impf><m><{n}>"
    fut = f"{BE}<fut><{p}><m><{n}>"
    rah = f"{RAH}<perf><m><{n}>"
    vaala = [f"{verb}<inf><obl>", f"वाला<adj><m><{n}><nom>"]
    table = {
        2: [impf, pres], 3: [impf, was], 4: [stem, rah, was], 5: [perf, f"{HONAA}<perf><m><{n}>"],
        6: [perf, pres], 7: [perf, was], 8: [f"{verb}<fut><{p}><m><{n}>"], 9: vaala + [pres],
        10: vaala + [was], 14: [f"{verb}<prs><{p}><{n}>"], 15: [impf, subj], 16: [stem, rah, subj],
        17: [perf, subj], 18: vaala + [subj], 19: [impf], 20: [impf, hota], 21: [stem, rah, hota],
        22: [perf, hota], 24: [impf, fut], 25: [stem, rah, fut], 26: [perf, fut],
    }
    if index == 11:
        return {2: [stem], 5: [f"{verb}<imp><p2><pl>"]}.get(person)
    if index == 12:
        return {2: [f"{verb}<imp><p2><frm><pl>"]}.get(person)
    return table.get(index)


def to_be_rows(index, person):
    """honaa's own tenses: the present and presumptive of "to be"."""
    p, n = PERSONS[person - 1]
    return {1: [f"{BE}<pri><{p}><{n}>"], 23: [f"{BE}<fut><{p}><m><{n}>"],
            5: [f"{HONAA}<perf><m><{n}>"], 8: [f"{BE}<fut><{p}><m><{n}>"]}.get(index)


# ---------------------------------------------------------------------------
# Hindi spelling: our romanisation in Devanagari (as the page writes it) and
# the folding of both sides.

VOWELS = {"a": ("\u0905", ""), "A": ("\u0906", "\u093e"), "i": ("\u0907", "\u093f"), "I": ("\u0908", "\u0940"),
          "u": ("\u0909", "\u0941"), "U": ("\u090a", "\u0942"), "e": ("\u090f", "\u0947"), "\u00e9": ("\u0910", "\u0948"),
          "o": ("\u0913", "\u094b"), "\u00f3": ("\u0914", "\u094c")}
CONSONANTS = {"t": ("\u0924", "\u091f"), "T": ("\u0925", "\u0920"), "d": ("\u0926", "\u0921"), "D": ("\u0927", "\u0922"),
              "n": ("\u0928", "\u0923"), "r": ("\u0930", "\u0921\u093c"), "k": "\u0915", "K": "\u0916", "g": "\u0917",
              "G": "\u0918", "c": "\u091a", "C": "\u091b", "j": "\u091c", "J": "\u091d", "\u00f1": "\u091e",
              "p": "\u092a", "P": "\u092b", "b": "\u092c", "B": "\u092d", "m": "\u092e", "y": "\u092f", "l": "\u0932",
              "v": "\u0935", "S": "\u0937", "s": "\u0938", "h": "\u0939", "z": "\u091c\u093c", "f": "\u092b\u093c",
              "q": "\u0915\u093c", "x": "\u0916\u093c", "R": ("\u0922\u093c", "\u0922\u093c")}


def devanagari(word):
    for a, b in (("aa", "A"), ("ee", "e"), ("ii", "I"), ("oo", "o"), ("uu", "U"), ("ai", "\u00e9"), ("au", "\u00f3"),
                 ("sh", "\u0936")):
        word = word.replace(a, b)
    out, i = [], 0
    while i < len(word):
        c = word[i]
        nxt = word[i + 1] if i + 1 < len(word) else ""
        if c in VOWELS:
            out.append(VOWELS[c][0])
            if nxt == "N":
                out.append("\u0902")
                i += 1
        elif c in CONSONANTS:
            k = CONSONANTS[c]
            if isinstance(k, tuple):
                if nxt == "w":
                    out.append(k[1])
                    i += 1
                else:
                    out.append(k[0])
            else:
                out.append(k)
            nxt = word[i + 1] if i + 1 < len(word) else ""
            if nxt in VOWELS:
                out.append(VOWELS[nxt][1])
                i += 1
                if i + 1 < len(word) and word[i + 1] == "N":
                    out.append("\u0902")
                    i += 1
        else:
            out.append(c)
        i += 1
    return "".join(out)


def fold_hindi(word):
    word = unicodedata.normalize("NFC", word).replace("\u0901", "\u0902")
    # "ye" after a vowel and the bare vowel are one spelling (gaye, gae).
    return word.replace("\u092f\u0947", "\u090f").replace("\u092f\u0940", "\u0908")


# ---------------------------------------------------------------------------
# Urdu: one consonant skeleton for our romanisation and for Urdu letters.

# Our long vowels and the letters that carry them; short vowels are not written.
ROMAN_LONG = [("aa", "a"), ("ii", "y"), ("ee", "y"), ("ai", "y"), ("uu", "v"), ("oo", "v"), ("au", "v"),
              ("e", "y"), ("o", "v")]
ROMAN_LETTERS = [("sh", "s"), ("tw", "t"), ("dw", "d"), ("rw", "r"), ("nw", "n"), ("Tw", "t"), ("Dw", "d"),
                 ("Rw", "r"), ("K", "k"), ("G", "g"), ("C", "c"), ("J", "j"), ("T", "t"), ("D", "d"), ("P", "p"),
                 ("B", "b"), ("N", "n")]
URDU_LETTERS = {"ا": "a", "آ": "a", "ب": "b", "پ": "p", "ت": "t", "ٹ": "t", "ث": "s", "ج": "j", "چ": "c", "ح": "h",
                "خ": "x", "د": "d", "ڈ": "d", "ذ": "z", "ر": "r", "ڑ": "r", "ز": "z", "ژ": "z", "س": "s", "ش": "s",
                "ص": "s", "ض": "z", "ط": "t", "ظ": "z", "ع": "", "غ": "g", "ف": "f", "ق": "q", "ک": "k", "ك": "k",
                "گ": "g", "ل": "l", "م": "m", "ن": "n", "ں": "n", "و": "v", "ہ": "h", "ھ": "", "ه": "h", "ۂ": "h",
                "ء": "", "ئ": "y", "ی": "y", "ے": "y", "ي": "y", "ۓ": "y", "ؤ": "v", "ة": "t", "أ": "a", "إ": "a"}


def roman_skeleton(word):
    out = []
    i = 0
    while i < len(word):
        for spelling, letter in ROMAN_LONG:
            if word.startswith(spelling, i):
                # A vowel that begins the word stands on an alif.
                out.append(("a" if i == 0 and letter != "a" else "") + letter)
                i += len(spelling)
                break
        else:
            if word[i] in "aiu":
                # A short u before a vowel is written with its vao (huaa, hue).
                before_vowel = word[i] == "u" and i + 1 < len(word) and word[i + 1] in "aeiou"
                out.append("a" if i == 0 else "v" if before_vowel else "")
                i += 1
                continue
            for spelling, letter in ROMAN_LETTERS:
                if word.startswith(spelling, i):
                    out.append(letter)
                    i += len(spelling)
                    break
            else:
                out.append(word[i])
                i += 1
    return "".join(out).replace("yy", "y").replace("vv", "v")


def urdu_skeleton(word):
    word = unicodedata.normalize("NFC", word)
    out = "".join(URDU_LETTERS.get(c, "") for c in word)
    return out.replace("yy", "y").replace("vv", "v")


# ---------------------------------------------------------------------------


def run_tool(args, text):
    return subprocess.run(args, input=text, capture_output=True, text=True, check=True).stdout


def read_verbs(path):
    verbs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("@") or not line.strip():
                continue
            name, model = line.rstrip("\n").split("\t")[:2]
            verbs.append((name, int(model)))
    return verbs


def our_forms(forms_tool, language, verbs, codes, display):
    args = [forms_tool] + (["--display"] if display else []) + [language, "-"] + [str(c) for c in codes]
    out = run_tool(args, "".join(v + "\n" for v, _ in verbs))
    forms = {}
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) == 3:
            forms[(parts[0], int(parts[1]))] = parts[2]
    return forms


def lt_proc(args, items):
    """lt-proc on each item apart (null-flush mode): one answer per item."""
    out = run_tool(["lt-proc", "-z"] + args, "".join(i + "\0" for i in items))
    answers = out.split("\0")
    return [x.strip() for x in answers[:len(items)]]


def analyses(analyser, words):
    """The lt-proc analyses of each word: word -> [(lemma, tags)]."""
    result = {}
    for word, line in zip(words, lt_proc([analyser], words)):
        items = line.strip("^$").split("/")
        result[word] = [(x.split("<")[0], "<" + x.split("<", 1)[1]) for x in items[1:] if "<" in x]
    return result


def generate(generator, requests):
    answers = {}
    for request, line in zip(requests, lt_proc(["-g", generator], [f"^{r}$" for r in requests])):
        answers[request] = None if not line or line[0] in "#@*" else line.split("/")
    return answers


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--language", required=True, choices=["hin", "urd"])
    ap.add_argument("--analyser", required=True)
    ap.add_argument("--generator", required=True)
    ap.add_argument("--forms", required=True)
    ap.add_argument("--verbs", required=True)
    ap.add_argument("--report")
    ap.add_argument("--min", type=float, default=95.0)
    ap.add_argument("--skip-status", type=int, default=0)
    a = ap.parse_args()
    if not shutil.which("lt-proc") or not os.path.exists(a.analyser) or not os.path.exists(a.generator):
        print(f"{a.language}: lt-proc or the dictionary is missing; nothing checked")
        return a.skip_status
    hindi = a.language == "hin"
    # Verbs of one word: the dictionary's verbs made with karnaa, denaa and
    # lenaa generate their light verb inconsistently, and our Devanagari writes
    # the clusters of their nouns without a virama.
    verbs = [v for v in read_verbs(a.verbs) if " " not in v[0]]
    codes = list(range(141, 167)) if hindi else list(range(41, 67))
    forms = our_forms(a.forms, a.language, verbs, codes, hindi)

    # The dictionary lemma of each verb.
    lemma = {}
    if hindi:
        infinitives = {v: devanagari(v) for v, _ in verbs}
        found = analyses(a.analyser, list(infinitives.values()))
        for v, _ in verbs:
            for lem, tags in found.get(infinitives[v], []):
                if "<inf>" in tags and ("<vblex>" in tags or "<vbser>" in tags):
                    lemma[v] = lem + tags.split("<inf>")[0]
                    break
    else:
        by_skeleton = {}
        with open(os.path.join(os.path.dirname(a.analyser), "apertium-urd.urd.dix"), encoding="utf-8") as f:

            text = f.read()
        for m in re.finditer(r'<e\b[^>]*\blm="([^"]*)"[^>]*>(.*?)</e>', text, re.S):
            par = re.search(r'<par n="[^"]*__(vblex|vbser)[^"]*"', m.group(2))
            if par:
                by_skeleton.setdefault(urdu_skeleton(m.group(1)), m.group(1))
        stems = {v: v[:-3] for v, _ in verbs}
        found = analyses(a.analyser, [by_skeleton[roman_skeleton(s)] + "نا" for v, s in stems.items()
                                      if roman_skeleton(s) in by_skeleton])
        for v, s in stems.items():
            lem = by_skeleton.get(roman_skeleton(s))
            for l2, tags in found.get((lem or "") + "نا", []):
                if l2 == lem and "<inf>" in tags:
                    lemma[v] = lem + tags.split("<inf>")[0]
                    break

    # Requests for the generator.
    cells = []
    for v, model in verbs:
        if v not in lemma:
            continue
        for code in codes:
            index = code - (140 if hindi else 40)
            for person in range(1, 7):
                tags = to_be_rows(index, person) if model == 10 else None
                if tags is None and not (model == 10 and index in (1, 23)):
                    tags = rows(index, lemma[v], person)
                if tags is None:
                    continue
                ours = forms.get((v, code), "").split("/")
                if len(ours) < 7 or not ours[person - 1]:
                    continue
                cells.append((v, code, person, tags, ours[person - 1]))
    if not hindi:
        # The Urdu dictionary's auxiliaries: its own lemmas of hona, rahna, vala.
        def urd(tag):
            return tag.replace("हो<", "ہو<").replace("होना<", "ہونا<").replace("रह<", "رہ<").replace("वाला<", "والا<")
        cells = [(v, c, p, [urd(t) for t in tags], f) for v, c, p, tags, f in cells]
    aux_lemmas = {"हो", "होना", "रह", "वाला", "ہو", "ہونا", "رہ", "والا"}

    def is_aux(tag, position):
        return position > 0 and tag.split("<")[0] in aux_lemmas

    requests = sorted({t for *_, tags, _ in cells for i, t in enumerate(tags) if not is_aux(t, i)})
    generated = generate(a.generator, requests)
    # The auxiliaries: every form of ours that stands where one is asked for,
    # as the dictionary analyses it (its generator lacks some of them).
    aux_words = set()
    for v, code, person, tags, ours in cells:
        for alt in ours.translate(MARKERS).split(";"):
            aux_words.update(alt.split()[-3:])
    if hindi:
        spellings = {w: [w, w.replace("\u0902", "\u0901")] for w in aux_words}
        flat = sorted({x for ws in spellings.values() for x in ws})
        known = analyses(a.analyser, flat)
        aux_of = {w: {lem for x in spellings[w] for lem, tags in known.get(x, [])
                      if "<v" in tags or lem == "वाला"} for w in aux_words}
        # honaa is one verb whichever of its two lemmas the dictionary gives.
        for lems in aux_of.values():
            if lems & {"हो", "होना"}:
                lems.update({"हो", "होना"})

    if not hindi:
        # Every form the generator gives of each auxiliary (honaa's two lemmas as one).
        family = collections.defaultdict(set)
        every = []
        for base in ("ہو<vbser>", "ہونا<vblex><iv>", "رہ<vaux>", "والا<adj>"):
            for tense in ("<pri>", "<impf>", "<fut>", "<prs>", "<perf>", ""):
                for p, n in PERSONS:
                    every += [f"{base}{tense}<{p}><{n}>", f"{base}{tense}<{p}><m><{n}>", f"{base}{tense}<m><{n}>",
                              f"{base}<m><{n}><nom>"]
        for request, answer in generate(a.generator, sorted(set(every))).items():
            lem = request.split("<")[0]
            lem = "ہو" if lem == "ہونا" else lem
            for x in answer or []:
                family[lem].add(urdu_skeleton(x))
        aux_of = {}
        for v, code, person, tags, ours in cells:
            for alt in ours.translate(MARKERS).split(";"):
                for w in alt.split()[-3:]:
                    aux_of[w] = {lem for lem, skel in family.items() if roman_skeleton(w) in skel}
                    if "ہو" in aux_of[w]:
                        aux_of[w].add("ہونا")

    agree = 0
    compared = 0
    lacking = 0
    lacking_aux = 0
    unknown_aux = collections.Counter()
    kinds = collections.Counter()
    kinds_words = collections.Counter()
    report = []
    for v, code, person, tags, ours in cells:
        expected = [["(" + t.split("<")[0] + ")"] if is_aux(t, i) else generated.get(t) for i, t in enumerate(tags)]
        if any(e is None for e in expected):
            lacking += 1
            continue
        tail = ours.translate(MARKERS).split(";")[0].split()[len(ours.split()) - len(tags) + 1:] if len(tags) > 1 else []
        if any(is_aux(t, 1) and not aux_of.get(w) for t, w in zip(tags[1:], tail)):
            lacking_aux += 1
            unknown_aux.update(w for t, w in zip(tags[1:], tail) if not aux_of.get(w))
            continue
        compared += 1
        ok = False
        for alt in ours.translate(MARKERS).split(";"):
            words = alt.split()
            for first in expected[0]:
                lead = first.split()
                if len(words) != len(lead) + len(expected) - 1:
                    continue
                if hindi:
                    same = [fold_hindi(w) for w in words[:len(lead)]] == [fold_hindi(x) for x in lead]
                    rest = zip(words[len(lead):], tags[1:], expected[1:])
                    same = same and all((t.split("<")[0] in aux_of.get(w, set())) if is_aux(t, 1) else
                                        fold_hindi(w) in {fold_hindi(x) for x in e} for w, t, e in rest)
                else:
                    same = [roman_skeleton(w) for w in words[:len(lead)]] == [urdu_skeleton(x) for x in lead]
                    rest = zip(words[len(lead):], tags[1:], expected[1:])
                    same = same and all((t.split("<")[0] in aux_of.get(w, set())) if is_aux(t, 1) else
                                        roman_skeleton(w) in {urdu_skeleton(x) for x in e} for w, t, e in rest)
                ok = ok or same
        if ok:
            agree += 1
        else:
            kinds[code - (140 if hindi else 40)] += 1
            report.append(f"{v}\t{code}\t{person}\tours: {ours}\tdictionary: {' '.join('|'.join(e) for e in expected)}")
            kinds_words[(code - (140 if hindi else 40), person)] += 1
    share = 100.0 * agree / compared if compared else 0.0
    print(f"{a.language}: {len(lemma)} of {len(verbs)} verbs known to the dictionary; {compared} cells compared, "
          f"{agree} agree ({share:.1f}%); {lacking} cells the dictionary cannot generate, {lacking_aux} whose "
          f"auxiliary it does not know as a verb form")
    if unknown_aux:
        print("auxiliaries the dictionary does not know: " + ", ".join(f"{w} ({n})" for w, n in unknown_aux.most_common()))
    print("disagreements by tense index: " + ", ".join(f"{k}: {n}" for k, n in sorted(kinds.items())))
    if a.report:
        with open(a.report, "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
    return 0 if share >= a.min else 1


if __name__ == "__main__":
    sys.exit(main())
