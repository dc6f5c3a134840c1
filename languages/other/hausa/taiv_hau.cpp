#include "languages/other/hausa/taiv_hau.h"

#include "kernel/code_pages.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"

// The rule items of a model (c_hau.cpp); {x>y} replaces the last x by y, an
// empty x appends y:
//   1a{x>y}   the base of the completive, the relative continuative, the
//             future and the subjunctive
//   1b, 1d    the verbal noun (applied in the order 1b, 1c, 1d); 1c{L>}
//             raises the verbal noun's last low tone, 1c{x>y} replaces
//   5a{x>y}   the imperative's stem before its tone pattern, 5b{x>y} after it
//   G1..G7    the verb's grade
// and of the verb's own rule: 0x{x>y} a change of the stem at analysis,
// 0a{x>y} the root shown when the model has none, 0b{>y} a second root.
namespace tamlor::Taiv_hau {
namespace {

constexpr int kLanguage = 99;
constexpr int kPersons = 7;

// The subject-and-aspect markers, one item per person; ";" between the
// masculine and the feminine one.
struct Markers {
  Text completive = Utf8ToWin1252("naa/kaa;kin/yaa;taa/mun/kun/sun/an/");
  Text relativeCompletive = Utf8ToWin1252("na/ka;kika/ya;ta/mukà/kukà/sukà/akà/");
  Text negativeCompletive = Utf8ToWin1252("bàn/bà kà;bà kì/bài;bà tà/bà mù/bà kù/bà sù/bà à/");
  Text continuative = Utf8ToWin1252("inàà/kanàà;kinàà/yanàà;tanàà/munàà/kunàà/sunàà/anàà/");
  Text relativeContinuative =
      Utf8ToWin1252("nakèè/kakèè;kikèè/yakèè;takèè/mukèè/kukèè/sukèè/akèè/");
  Text negativeContinuative =
      Utf8ToWin1252("baa nàà/baa kàà;baa kyàà/baa yàà;baa tàà/baa màà/baa kwàà/baa sàà/baa àà/");
  Text habitual = Utf8ToWin1252("nakàn/kakàn;kikàn/yakàn;takàn/mukàn/kukàn/sukàn/akàn/");
  Text future = Utf8ToWin1252("zân/zaa kà;zaa kì/zâi;zaa tà/zaa mù/zaa kù/zaa sù/zaa à/");
  Text indefiniteFuture = Utf8ToWin1252("nâ/kâ;kyâ/yâ;tâ/mâ/kwâ/sâ/â/");
  Text subjunctive = Utf8ToWin1252("ìn/kà;kì/yà;tà/mù/kù/sù/à/");
};
const Markers& M() {
  static const Markers markers;
  return markers;
}

constexpr char kGrave = '`';
constexpr const char* kLongVowels =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/"
    "v{ùù>Ù}/"_cp;
// Plain vowels and their low-tone twins, in the same order.
constexpr std::string_view kPlain = "AEIOUaeiou";
constexpr std::string_view kLow = "ÀÈÌÒÙàèìòù"_cp;

Text ModelRule(const TVerbRecord& rec) { return GetModelRule(kLanguage, rec.Model); }

// The text with the model's item `tag` applied, when the model has it.
Text Apply(const char* tag, const Text& rule, const Text& text) {
  Text from, to;
  return GetRuleTagSubstitution(tag, rule, from, to) ? ReplaceLast(text, from, to) : text;
}

// Marker i + " " + base (+ tail) for every person.
Text Persons(const Text& markers, const Text& lead, const Text& base, const Text& tail = Text()) {
  Text out;
  for (int i = 1; i <= kPersons; ++i)
    out += lead + GetSlashItem(markers, i) + " " + base + tail + "/";
  return out;
}
Text EmptyPersons() { return Text(kPersons, '/'); }

// The base of the completive and the tenses built like it: the model's 1a.
Text Base(const TVerbRecord& rec) { return Apply("1a", ModelRule(rec), rec.Stem); }

}  // namespace

Text LongVowels(const Text& word) { return ApplyGlobalSubstitutions(word, kLongVowels); }

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  const int model = LookUpVerb(languageId, rec.Stem, Text(), found, rule);
  common::RecordListedVerb(model, rule, found, rec);
  if (rec.Model != 0) rec.SetStem(LongVowels(rec.Stem));
  rec.SetStem(Apply("0x", rec.Rule, rec.Stem));
  rec.Reflexive = 0;
}

Text RaiseLastLowTone(const Text& mark, const Text& text) {
  if (mark != Text(1, kGrave)) return text;
  Text out = text;
  for (size_t i = out.size(); i-- > 0;) {
    const size_t low = kLow.find(out[i]);
    if (low != std::string_view::npos) {
      out[i] = kPlain[low];
      break;
    }
  }
  return out;
}

Text LowHighTone(const Text& text) {
  if (text.empty()) return text;
  Text out = text;
  bool changed = false;
  for (char& c : out) {
    const size_t plain = kPlain.find(c);
    if (plain != std::string_view::npos) {
      c = kLow[plain];
      changed = true;
    }
  }
  return changed ? RaiseLastLowTone(Text(1, kGrave), out) : out;
}

Text Infinitive(TVerbRecord rec) {
  Text w = rec.Stem;
  Text from, to;
  if (GetRuleTagSubstitution("0a", ModelRule(rec), from, to) ||
      GetRuleTagSubstitution("0a", rec.Rule, from, to))
    w = ReplaceLast(w, from, to);
  if (GetRuleTagSubstitution("0b", rec.Rule, from, to)) w += ";" + to;
  return w + "/";
}

Text VerbalNoun(TVerbRecord rec) {
  const Text rule = ModelRule(rec);
  Text w = Apply("1b", rule, rec.Stem);
  Text from, to;
  if (GetRuleTagSubstitution("1c", rule, from, to))
    w = Pos('L', from) > 0 ? RaiseLastLowTone(Text(1, kGrave), w) : ReplaceLast(w, from, to);
  w = Apply("1d", rule, w);
  return w + "/";
}

Text Completive(TVerbRecord rec) {
  const Text base = Base(rec);
  if (rec.Compound == 0)
    return rec.Mood == 0 ? Persons(M().completive, "", base)
                         : Persons(M().relativeCompletive, "... ", base);
  return rec.Mood == 0 ? Persons(M().negativeCompletive, "", base, " ba") : EmptyPersons();
}

Text Continuative(TVerbRecord rec) {
  if (rec.Mood == 0) {
    const Text noun = GetSlashItem(VerbalNoun(rec), 1);
    return Persons(rec.Compound == 0 ? M().continuative : M().negativeContinuative, "", noun);
  }
  return rec.Compound == 0 ? Persons(M().relativeContinuative, "... ", Base(rec)) : EmptyPersons();
}

Text Habitual(TVerbRecord rec) { return Persons(M().habitual, "", rec.Stem); }

Text FutureAndSubjunctive(TVerbRecord rec) {
  const Text base = Base(rec);
  if (rec.TenseVariant == 0) return Persons(M().subjunctive, "", base);
  if (rec.Compound == 1) return EmptyPersons();
  return Persons(rec.Mood == 1 ? M().indefiniteFuture : M().future, "", base);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = ModelRule(rec);
  Text stem = Short30(Apply("5a", rule, rec.Stem));
  stem = Short30(LowHighTone(stem));
  stem = Apply("5b", rule, stem);
  return "/" + stem + "///ku " + stem + "//";
}

}  // namespace tamlor::Taiv_hau
