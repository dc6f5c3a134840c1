#!/usr/bin/env python3
"""Compares the paradigm-class data (data/paradigms/<language>/) with the Apertium
dictionaries of Debian (apertium-pol-szl, apertium-rus-ukr, apertium-hbs-eng).

For every listed verb the dictionary knows, each cell that the dictionary also describes is
compared set-wise: our forms ("_" none, ";" between alternatives) against the dictionary's
forms of that cell. Compound forms (with a blank) are not in the dictionaries and are left out.
A cell agrees when one set holds the other. Prints the figures and, with --report, every
disagreement. Installs nothing; reports a skip when lt-paradigm or the package is missing.

    paradigm_oracle.py [--report FILE] LANGUAGE...   (polish, russian, croatian, serbian)
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'paradigms')
PERS = [('p1', 'sg'), ('p2', 'sg'), ('p3', 'sg'), ('p1', 'pl'), ('p2', 'pl'), ('p3', 'pl')]
IGNORED_TAGS = {'vblex', 'vbser', 'vbhaver', 'vbmod', 'vaux', 'impf', 'perf', 'ref', 'tv', 'iv'}


def polish_cells():
    c = {(0, 0): [('inf',)], (1, 0): [('ger', 'nt', 'sg', 'nom')]}
    for i in range(3):
        c[(2, i)] = [('pres', 'p%d' % (i + 1), 'sg')]
        c[(3, i)] = [('pres', 'p%d' % (i + 1), 'pl')]
    for i, (p, n) in enumerate(PERS):
        c[(4, i)] = [('past', p, 'm', n)]
        c[(5, i)] = [('past', p, 'f' if n == 'sg' else 'nm', n)]
        c[(6, i)] = [('fut', p, n)]
        c[(8, i)] = [('cni', p, 'm', n)]
        c[(9, i)] = [('cni', p, 'f' if n == 'sg' else 'nm', n)]
    c[(10, 1)] = [('imp', 'p2', 'sg')]
    c[(11, 0)] = [('imp', 'p1', 'pl')]
    c[(11, 1)] = [('imp', 'p2', 'pl')]
    c[(12, 0)] = [('pprs', 'ma', 'sg', 'nom'), ('pprs', 'mp', 'sg', 'nom')]
    c[(12, 1)] = [('pprs', 'f', 'sg', 'nom')]
    c[(12, 2)] = [('pprs', 'nt', 'sg', 'nom')]
    c[(13, 0)] = [('pprs', 'mp', 'pl', 'nom')]
    c[(13, 1)] = [('pprs', 'f', 'pl', 'nom')]
    c[(18, 0)] = [('pp', 'ma', 'sg', 'nom'), ('pp', 'mp', 'sg', 'nom')]
    c[(18, 1)] = [('pp', 'f', 'sg', 'nom')]
    c[(18, 2)] = [('pp', 'nt', 'sg', 'nom')]
    c[(19, 0)] = [('pp', 'mp', 'pl', 'nom')]
    c[(19, 1)] = [('pp', 'f', 'pl', 'nom')]
    c[(20, 0)] = [('pprs', 'adv')]
    c[(22, 0)] = [('pp', 'impers', 'nt')]
    return c


def russian_cells():
    c = {}
    for i, (p, n) in enumerate(PERS):
        c[(0, i)] = [('pres', p, n)]
        c[(3 + i // 3, i % 3)] = [('fut', p, n)]
    c[(1, 0)] = [('past', 'm', 'sg')]
    c[(1, 1)] = [('past', 'f', 'sg')]
    c[(1, 2)] = [('past', 'nt', 'sg')]
    c[(2, 0)] = [('past', 'mfn', 'pl')]
    c[(5, 0)] = [('inf',)]
    c[(10, 0)] = [('imp', 'p2', 'sg')]
    c[(11, 0)] = [('imp', 'p2', 'pl')]
    c[(12, 0)] = [('pprs', 'adv')]
    c[(13, 0)] = [('pp', 'adv')]
    c[(14, 0)] = [('pprs', 'actv', 'm', 'an', 'sg', 'nom')]
    c[(15, 0)] = [('pp', 'actv', 'm', 'an', 'sg', 'nom')]
    c[(16, 0)] = [('pprs', 'pasv', 'm', 'an', 'sg', 'nom')]
    c[(17, 0)] = [('pp', 'pasv', 'm', 'an', 'sg', 'nom')]
    return c


def hbs_cells(first):
    """first: the field of the present (1 for Croatian, whose field 0 is the infinitive)."""
    c = {(0, 0): [('inf',)]} if first == 1 else {}
    for i, (p, n) in enumerate(PERS):
        c[(first, i)] = [('pres', p, n)]
        c[(first + 5, i)] = [('aor', p, n)]
        c[(first + 6, i)] = [('pii', p, n)]
    for i, key in enumerate([('imp', 'p2', 'sg'), ('imp', 'p1', 'pl'), ('imp', 'p2', 'pl')]):
        c[(first + 9, i)] = [key]
    return c


def ijekavian(verb):
    return [verb, verb[:-3] + 'jeti' if verb.endswith('eti') else verb,
            verb[:-3] + 'ijeti' if verb.endswith('eti') else verb]


LANGUAGES = {
    'polish': ('apertium-pol-szl/pol-szl.automorf.bin', polish_cells(), lambda v: [v.replace(' się', '')], ''),
    'russian': ('apertium-rus-ukr/rus-ukr.automorf.bin', russian_cells(), lambda v: [v], 'ё'),
    'croatian': ('apertium-hbs-eng/hbs-eng.automorf.bin', hbs_cells(1), lambda v: [v], ''),
    'serbian': ('apertium-hbs-eng/hbs-eng.automorf.bin', hbs_cells(0), ijekavian, ''),
}


def read_sources(language):
    folder = os.path.join(DATA, language)
    rows, names, pending = [], {}, None
    for line in open(os.path.join(folder, 'classes.txt'), encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('## '):
            pending = line[3:].strip()
        elif line and not line.startswith('#'):
            if pending:
                names[pending] = len(rows)
            rows.append(line)
            pending = None
    verbs = []
    for line in open(os.path.join(folder, 'verbs.txt'), encoding='utf-8'):
        line = line.rstrip('\n')
        if line and not line.startswith('#'):
            verb, cls = line.split('\t')
            verbs.append((verb, rows[names[cls]] if cls in names else rows[int(cls)]))
    return verbs


def apply_pattern(verb, pattern):
    """The pattern notation of the engine (paradigmcore/stochastic.h)."""
    if pattern == '_':
        return '_'
    if '*' not in pattern:
        return ''
    prefix, suffix = pattern.split('*', 1)
    result, rest = '', verb
    if len(prefix) >= 2:
        old, _, new = prefix[1:-1].partition(':')
        if not rest.startswith(old):
            return ''
        result, rest = new, rest[len(old):]
    suffix = suffix.split('*')[0]
    if len(suffix) < 2:
        return result + rest
    old, _, new = suffix[1:-1].partition(':')
    if not rest.endswith(old):
        return ''
    return result + rest[:len(rest) - len(old)] + new


def oracle(analyser, lemmas, fold):
    lines = ''.join('%s%s<%s><*>\n' % (v, h, t) for v in lemmas for h in ('', '¹', '²')
                    for t in ('vblex', 'vbser', 'vbmod', 'vaux'))
    out = subprocess.run(['lt-paradigm', '-a', '-s', analyser], input=lines, capture_output=True,
                         text=True).stdout
    forms = collections.defaultdict(lambda: collections.defaultdict(set))
    for line in out.splitlines():
        if ':' not in line or '<' not in line:
            continue
        analysis, form = line.rsplit(':', 1)
        lemma = analysis.split('<')[0]
        tags = tuple(t for t in (x.strip('>') for x in analysis[len(lemma):].split('<')[1:])
                     if t not in IGNORED_TAGS)
        form = form.lower().replace('ð', 'đ')
        if fold:
            form = form.replace('ё', 'е')
        forms[lemma.rstrip('¹²³')][tags].add(form)
    return forms


def compare(language, report):
    path, cells, lemmas_of, fold = LANGUAGES[language]
    analyser = os.path.join('/usr/share/apertium', path)
    if not shutil.which('lt-paradigm') or not os.path.exists(analyser):
        print('%s: skipped (lt-paradigm or %s missing)' % (language, path))
        return
    verbs = read_sources(language)
    known = oracle(analyser, sorted({l for v, _ in verbs for l in lemmas_of(v)}), fold)
    agree = total = checked = 0
    kinds = collections.Counter()
    for verb, row in verbs:
        theirs_all = next((known[l] for l in lemmas_of(verb) if l in known), None)
        if not theirs_all:
            continue
        checked += 1
        fields = [[apply_pattern(verb, p) for p in f.split('/')[:-1]] for f in row.split('\t')]
        for (f, i), keys in cells.items():
            if f >= len(fields) or i >= len(fields[f]):
                continue
            ours = {x.strip().lower() for x in fields[f][i].split(';')} - {''}
            if fold:
                ours = {x.replace('ё', 'е') for x in ours}
            if language == 'polish':
                ours = {x.replace(' się', '') for x in ours}
            if any(' ' in x for x in ours):
                continue
            theirs = set()
            for tags, found in theirs_all.items():
                if tags in keys:
                    theirs |= found
            if ours == {'_'}:
                if theirs:
                    total += 1
                    kinds['we give none, the dictionary has forms'] += 1
                    report.append('%s\t%d.%d\t_\t%s' % (verb, f + 1, i, ';'.join(sorted(theirs))))
                continue
            if not ours and not theirs:
                continue
            total += 1
            if ours and theirs and (ours <= theirs or theirs <= ours):
                agree += 1
            else:
                kinds['the dictionary has none' if not theirs else 'forms differ'] += 1
                report.append('%s\t%d.%d\t%s\t%s' % (verb, f + 1, i, ';'.join(sorted(ours)),
                                                     ';'.join(sorted(theirs))))
    print('%s: %d verbs, %d known to the dictionary; %d of %d cells agree (%.1f %%); %s' %
          (language, len(verbs), checked, agree, total, 100.0 * agree / max(total, 1), dict(kinds)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--report')
    parser.add_argument('languages', nargs='+', choices=sorted(LANGUAGES))
    args = parser.parse_args()
    report = []
    for language in args.languages:
        compare(language, report)
    if args.report:
        with open(args.report, 'w', encoding='utf-8') as f:
            f.write('\n'.join(report) + '\n')


if __name__ == '__main__':
    sys.exit(main())
