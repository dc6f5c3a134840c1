"""Shared helpers of the dictionary imports: the verb lists of the language folders and
lookups in an Apertium bilingual dictionary with `lt-proc -b`."""
import subprocess
import sys


def read_verbs(path):
    """The verbs of a verb list with their model numbers, in list order."""
    verbs = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#") or line.startswith("@"):
            continue
        fields = line.split("\t")
        verbs.append((fields[0], int(fields[1])))
    return verbs


def lookup(bidix, words, tags):
    """For each word (looked up as ^word<tags>$), its verb translations in the
    dictionary's order, without repeats."""
    query = "".join("^%s%s$\n" % (w, tags) for w in words)
    out = subprocess.run(["lt-proc", "-b", str(bidix)], input=query, capture_output=True,
                         text=True, check=True).stdout
    answers = []
    for line in out.splitlines():
        line = line.strip()
        if not line:
            continue
        found = []
        for part in line[1:-1].split("/")[1:]:  # ^word<tags>/translation<tags>/...$
            if part.startswith("@") or "<vblex>" not in part:
                continue
            word = part.split("<")[0].replace("#", "").strip()
            if word and "/" not in word and word not in found:
                found.append(word)
        answers.append(found)
    if len(answers) != len(words):
        sys.exit("lt-proc answered %d of %d lookups" % (len(answers), len(words)))
    return answers
