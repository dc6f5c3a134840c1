#include "languages/other/hindi/hindustani.h"

#include <array>

#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_db.h"

// Rule items of a model (c_hin.cpp); {x>y} replaces the last x of the stem
// by y, an empty x appends y:
//   0a{x>y}   the infinitive
//   5a{x>y}   the perfective participle's stem (indices 5, 6, 7, and the
//             participle of 17, 22, 26)
//   8a{x>y}   the future's stem (index 8)
//   11a{x>y}  the singular imperative (index 11)
//   12a{x>y}  the polite imperative and polite future (indices 12, 13)
// and of the verb's own rule: 0x{x>y} a change of the stem at analysis,
// 0a{x>y} the infinitive when the model has none, 0b{>y} a second infinitive.
namespace tamlor::Hindustani {
namespace {

constexpr const char* kBe = "huuN/hai/hai/haiN/ho/haiN/";
constexpr const char* kHo = "uuN/o/o/oN/o/oN/";
constexpr const char* kSubjunctive = "uuN/e/e/eN/o/eN/";
constexpr const char* kBeSubjunctive = "uuN/o/o/oN;*hoveeN/o;*hoo/oN;*hoveeN/";
constexpr int kToBe = 10;

Text E(int p) { return p <= 3 ? "aa" : "e"; }
Text Was(int p) { return p <= 3 ? "Taa" : "Te"; }
Text Item(const char* list, int p) { return GetSlashItem(list, p); }

bool Substitution(const char* tag, const Text& rule, Text& from, Text& to) {
  return GetRuleTagSubstitution(tag, rule, from, to);
}

}  // namespace

int LookUp(const Module&, int languageId, const Text& infinitive, Text& rule, bool& found) {
  return LookUpVerb(languageId, infinitive, Text(), found, rule);
}

void AnalyseVerb(const Module& m, int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  int model = LookUp(m, languageId, rec.Stem, rule, found);
  if (model < 0 || model > 255) model = 0;
  // An unlisted infinitive in -naa is regular; "naa" alone has no stem.
  if (model == 0 && EndsWith(rec.Stem, "naa") && Length(rec.Stem) > 3) model = 1;
  rec.Model = static_cast<uint8_t>(model);
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  if (rec.Model != 0) rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);
  Text from, to;
  if (Substitution("0x", rec.Rule, from, to)) rec.SetStem(ReplaceLast(rec.Stem, from, to));
  rec.Reflexive = 0;
}

Text Infinitive(const Module& m, const TVerbRecord& rec) {
  Text form = rec.Stem;
  Text from, to;
  if (Substitution("0a", GetModelRule(m.languageId, rec.Model), from, to) ||
      Substitution("0a", rec.Rule, from, to))
    form = ReplaceLast(form, from, to);
  if (Substitution("0b", rec.Rule, from, to)) form += ";" + to;
  if (rec.Compound == 1) form = m.toScript(form);
  return form + "/";
}

Text TenseStem(const Module& m, const Text& stem, int n, int model) {
  const Text tag = IntToStr(n) + "a";
  Text from, to;
  if (GetRuleTagSubstitution(tag, GetModelRule(m.languageId, static_cast<int16_t>(model)), from,
                             to))
    return "*" + ReplaceLast(stem, from, to);
  return stem;
}

Text JoinPerfective(const Text& stem, const Text& ending) {
  Text s = stem, e = ending;
  const char ch = LastChar(s), c = FirstChar(e);
  if ((ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o') && c == 'a') {
    s = "+" + s;
    e = "y" + e;
  }
  if ((ch == 'e' && c == 'e') || (ch == 'i' && c == 'i')) {
    s = "+" + s;
    e = "y" + e;
  }
  if (EndsWith(s, "ii")) {
    if (StartsWith(e, "ii"))
      e = CopyFrom(e, 3);
    else
      s = LeftStr(s, Length(s) - 1);
    s = "+" + s;
  }
  if (EndsWith(s, "uu")) s = "+" + LeftStr(s, Length(s) - 1);
  return s + e;
}

Text JoinFuture(const Text& stem, const Text& ending) {
  Text s = stem, e = ending;
  if (EndsWith(s, "ii")) {
    s = "+" + ReplaceLast(s, "i", "y");
  } else if (EndsWith(s, "uu")) {
    s = "+" + ReplaceLast(s, "u", "y");
  } else {
    const char ch = LastChar(s), c = FirstChar(e);
    if (ch == c && (ch == 'a' || ch == 'e' || ch == 'o')) {
      s = "+" + s;
      e = "y" + e;
    }
  }
  return s + e;
}

Text NumberedTense(const Module& m, const TVerbRecord& rec, int n) {
  // Only 1 to 26 are tenses: the codes around them have no forms at all.
  if (n < 1 || n > 26) return {};
  const Text& s = rec.Stem;
  const bool toBe = rec.Model == kToBe;
  auto perfective = [&](int p) { return JoinPerfective(TenseStem(m, s, 5, rec.Model), E(p)); };
  std::array<Text, 7> f{};
  for (int p = 1; p <= 6; ++p) {
    switch (n) {
      case 1:
        if (toBe) f[p] = "*" + Item(kBe, p);
        break;
      case 2: f[p] = s + "t" + E(p) + " " + Item(kBe, p); break;
      case 3: f[p] = s + "t" + E(p) + " " + Was(p); break;
      case 4: f[p] = s + " rah" + E(p) + " " + Was(p); break;
      case 5: f[p] = toBe ? "*hu" + E(p) : perfective(p) + " hu" + E(p); break;
      case 6: f[p] = perfective(p) + " " + Item(kBe, p); break;
      case 7: f[p] = perfective(p) + " " + Was(p); break;
      case 8:
        f[p] = toBe ? "*h" + Item(kHo, p) + "g" + E(p)
                    : JoinFuture(TenseStem(m, s, 8, rec.Model), Item(kSubjunctive, p)) + "g" + E(p);
        break;
      // The participle is vaalaa (vaale), the infinitive's oblique form before it.
      case 9: f[p] = s + "ne vaal" + E(p) + " " + Item(kBe, p); break;
      case 10: f[p] = s + "ne vaal" + E(p) + " " + Was(p); break;
      case 11:
        if (p == 2) f[p] = TenseStem(m, s, 11, rec.Model);
        if (p == 5) f[p] = s + "o";
        break;
      case 12:
        if (p == 2) f[p] = TenseStem(m, s, 12, rec.Model) + "ie";
        if (p == 5) f[p] = TenseStem(m, s, 12, rec.Model) + "iyo";
        break;
      case 13:
        if (p == 2) f[p] = TenseStem(m, s, 12, rec.Model) + "iegaa";
        break;
      case 14: f[p] = toBe ? "*h" + Item(kBeSubjunctive, p) : s + Item(kSubjunctive, p); break;
      case 15: f[p] = s + "t" + E(p) + " h" + Item(kHo, p); break;
      case 16: f[p] = s + " rah" + E(p) + " h" + Item(kHo, p); break;
      // The perfective participle, as in the perfect: gayaa ho, not jaaaa ho.
      case 17: f[p] = perfective(p) + " h" + Item(kHo, p); break;
      case 18: f[p] = s + "ne vaal" + E(p) + " h" + Item(kHo, p); break;
      case 19: f[p] = s + "t" + E(p); break;
      case 20: f[p] = s + "t" + E(p) + " hoot" + E(p); break;
      case 21: f[p] = s + " rah" + E(p) + " hoot" + E(p); break;
      case 22: f[p] = perfective(p) + " hoot" + E(p); break;
      case 23:
        if (toBe) f[p] = "*h" + Item(kHo, p) + "g" + E(p);
        break;
      case 24: f[p] = s + "t" + E(p) + " h" + Item(kHo, p) + "g" + E(p); break;
      case 25: f[p] = s + " rah" + E(p) + " h" + Item(kHo, p) + "g" + E(p); break;
      case 26: f[p] = perfective(p) + " h" + Item(kHo, p) + "g" + E(p); break;
      default: break;
    }
  }
  Text out;
  for (int p = 1; p <= 6; ++p) out += (rec.Compound == 1 ? m.toScript(f[p]) : f[p]) + "/";
  return out;
}

}  // namespace tamlor::Hindustani
