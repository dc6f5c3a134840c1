/*
 * Builds the forms of an Italian verb, tense by tense. AnalyseVerb turns the infinitive into a
 * record of stem, class, model, own rule and auxiliary; it must run first, since the functions
 * below take that record and count on a stem without its infinitive ending. A tense grows in
 * layers: the model's rule items change the stem, endings are fetched by slot number, then steps
 * coded for single models rework the finished forms. Present and Imperative both draw on
 * BothMoodsOfPresent, and SecondParticiple starts from Gerund. Alternative forms of one person
 * share a text, separated by semicolons, so the order of appending is the order of the
 * alternatives.
 */
#include "languages/romance/italian/taiv_ita.h"

#include <array>
#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/italian/conj_ita.h"
#include "languages/romance/italian/models_ita.h"

// The rule items of a model (the row of c_ita.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y, a list f1,...,f6, gives
// one value per person:
//   1h, 1a, 1c, 1e, 1f, 1g, 1j, 1i, 1k, 1m, 1n {x>y}  present stems of some persons
//   1s, 1t {x>f1,...,f6,}  the whole indicative / subjunctive present
//   1b{x>y}  persons 1, 2, 3, 6 of the present also from a second stem
//   1d       present endings without the spelling changes
//   2b{x>y}  stem of the passato remoto; 2c, 2s, 2t its strong persons;
//   2u, 2a   the regular and the -etti forms as second alternatives
//   3a, 3b{x>y}, 3d  future and conditional: short endings, stem, plain joining
//   4a, 4b   the past participle and its second alternative
//   7a, 7b, 7c, 7d, 7e  the imperative
// and of the verb's own rule: E, A, 2... the auxiliary; 0a, 0x, 0b the
// infinitive; 4a, 4b the past participle; 5a, 5b the present participle.
namespace tamlor::Taiv_ita {

namespace {

using Conj_ita::GetEnding;
using Conj_ita::JoinStem;
using namespace Models_ita;
using namespace common;

constexpr int kStrongPersons[] = {1, 3, 6};       // the persons of a strong passato remoto
constexpr int kStressedPersons[] = {1, 2, 3, 6};  // the persons stressed on the stem

// Model 77 serves compiere and adempiere, which mix the forms of their -ere
// and -ire twins (compisco, compievo beside compio, compivo, the -ire forms
// marked), and empire and riempire, listed on the same stem (0a{ire>iere}),
// whose -ire forms are their own regular ones.
bool MixesTwoConjugations(const Text& stem) { return stem != "empi" && !EndsWith(stem, "riempi"); }
// Drops the i so that class 3 endings can follow: compi becomes comp*, which with -iva gives
// comp*iva, while empi becomes emp and gives an unmarked empiva. Pass the untouched stem, because
// the test inside compares it with empi and riempi.
Text CompiereIreStem(const Text& stem) {
  return ReplaceLast(stem, "i", MixesTwoConjugations(stem) ? "*" : "");
}

// An ending of the class (class 0 has none).
Text ClassEnding(int verbClass, int slot) { return verbClass == 0 ? Text() : GetEnding(slot); }

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

// The persons each present stem item changes.
constexpr StemItem kStemItems[] = {
    {"1a", "1236", "1236"}, {"1c", "6", "6"},        {"1e", "4", "45"},  {"1f", "16", ""},
    {"1g", "", "1236"},     {"1j", "146", "123456"}, {"1i", "45", "45"}, {"1k", "16", "1236"},
    {"1m", "23", ""},       {"1n", "24", "123456"},
};

// Runs while the entries are still bare stems. The lists of 1s and 1t put finished forms in their
// place, which is why BothMoodsOfPresent adds no endings to a tense that has such an item.
void ApplyPresentItems(const Text& rule, PresentForms& f) {
  ApplyStemItems(rule, kStemItems, f);
  Substitution s;
  // 1s and 1t: the whole tense, one value per person.
  if (s.Read("1s", rule))
    for (int n = 1; n <= 6; ++n) f.ind[n] = "*" + ReplaceLast(f.ind[n], s.from, ListValue(s.to, n));
  if (s.Read("1t", rule))
    for (int n = 1; n <= 6; ++n) f.sub[n] = "*" + ReplaceLast(f.sub[n], s.from, ListValue(s.to, n));
}

// form + ";" + (form with from -> to) for the listed persons.
void AddVariant(Persons& persons, std::initializer_list<int> which, std::string_view from,
                std::string_view to) {
  // The variant is built from the entry as it stood before the append. An entry that already holds
  // alternatives is therefore copied whole, with only its last match changed, so call this before
  // other variants are added.
  for (int n : which) persons[n] += ";" + ReplaceLast(persons[n], from, to);
}
void Replace(Persons& persons, std::initializer_list<int> which, std::string_view from,
             std::string_view to) {
  for (int n : which) persons[n] = ReplaceLast(persons[n], from, to);
}

// The models whose present has steps of their own.
void ModelPresent(int model, const Text& stem, PresentForms& f) {
  // The forms arrive with their endings on, and stem is the one after 1h. A case that joins stem
  // and GetEnding puts a regular form beside the irregular one: slots 1-6, 7-12 and 13-18 are the
  // indicative of classes 1, 2 and 3, slots 19-24 the subjunctive of class 1, and 25-30 that of
  // classes 2 and 3.
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  switch (model) {
    case kAvere:
      if (stem == "riav") {
        // riavere loses the h of avere's forms and takes an accented vowel instead: ho becomes ò,
        // and ha at the start of a form becomes à.
        ind[1] = ReplaceLast(ind[1], "ho", "ò"_cp);
        Replace(ind, {2, 3, 4, 5, 6}, "ha", "à"_cp);
      }
      break;
    case kInviare:
      // Only the persons stressed on the ending merge the two i's: invi + iamo gives inviamo,
      // while invii and inviino keep both.
      for (Text* form : {&ind[4], &sub[4], &sub[5]}) *form = "+" + ReplaceLast(*form, "ii", "i");
      break;
    case kModel20:
      ind[1] = "*" + stem + "èo"_cp;
      for (int n : {1, 2, 3}) sub[n] = "*" + stem + "èa"_cp;
      break;
    case kFare:
    case kRifare:
      // fo, the bare stem with the class 1 ending, comes before faccio. The models share the other
      // steps, but rifare gets no such short form.
      if (model == kFare) ind[1] = stem + GetEnding(1) + ";" + ind[1];
      ind[2] = "*" + ReplaceLast(ind[2], "i", "ai");
      ind[3] = StripFormMarkers(ReplaceLast(ind[3], "e", "a"));
      ind[5] = StripFormMarkers(ReplaceLast(ind[5], "et", "at"));
      // Replacing ccio by n turns facciono into fanno.
      ind[6] = "*" + ReplaceLast(ind[6], "ccio", "n");
      break;
    case kModel23:
      AddVariant(ind, {1, 6}, "l", "g*");
      AddVariant(sub, {1, 2, 3, 6}, "l", "g*");
      break;
    case kStudiare:
      // Here the stem's i is unstressed, so it merges in every person that has an ending in i: tu
      // studi, noi studiamo, che io studi, che loro studino.
      for (Text* form : {&ind[2], &ind[4]}) *form = "+" + ReplaceLast(*form, "ii", "i");
      for (int n = 1; n <= 6; ++n) sub[n] = "+" + ReplaceLast(sub[n], "ii", "i");
      break;
    // Slot 15 is person 3 of class 3 (12 + 3), given as a second form.
    case kModel29: ind[3] += ";" + stem + GetEnding(15); break;
    case kAndare:
      // Regular class 1 endings on vad- are cut down to the real forms: vadi to vai, vada to va,
      // vadano to vanno, with v*o as a second form beside vado. In the subjunctive vadi becomes
      // vada and vadino becomes vadano.
      Replace(sub, {1, 2, 3, 6}, "i", "a");
      ind[1] += ";" + ReplaceLast(StripFormMarkers(ind[1]), "ad", "*");
      ind[2] = ReplaceLast(ind[2], "d", "");
      ind[3] = ReplaceLast(ind[3], "da", "");
      ind[6] = ReplaceLast(ind[6], "da", "n");
      break;
    case kAprire:
      if (EndsWith(stem, "copr")) ind[1] += ";" + ReplaceLast(ind[1], "co", "*cuo");
      break;
    case kModel71:
    case kDire:
    case kBenedire: ind[5] = ReplaceLast(StripFormMarkers(ind[5]), "ic", ""); break;
    case kBere:
      // Only bere itself has the stem b*ev here. In other stems one ve is taken out of each form,
      // so that a doubled imbevevo comes down to imbevo and imbevevete to imbevete.
      if (stem != "b*ev")
        for (Persons* persons : {&ind, &sub})
          for (int n = 1; n <= 6; ++n)
            (*persons)[n] = ReplaceLast(StripFormMarkers((*persons)[n]), "ve", "");
      break;
    case kCompiere:
      if (MixesTwoConjugations(stem))
        for (int n : kStressedPersons) {
          // The variants must be made before the ii is merged below. From compii this gives
          // compii;*compisci, and the merge then yields compi;*compisci; in the reverse order
          // compi would turn into the truncated compisc.
          ind[n] += ";*" + ReplaceLast(ind[n], "pi", "pisc");
          sub[n] += ";*" + ReplaceLast(sub[n], "pi", "pisc");
        }
      Replace(ind, {2, 4}, "ii", "i");
      Replace(sub, {4, 5}, "ii", "i");
      ind[5] = ReplaceLast(ind[5], "iete", "ite");  // voi compite
      break;
    case kDare:
      // The regular di, da and dano become d*ai, d*à and d*ànno; in the subjunctive di and dino
      // become d*ia and d*iano.
      ind[2] = ReplaceLast(ind[2], "i", "*ai");
      ind[3] = ReplaceLast(ind[3], "a", "*à"_cp);
      ind[6] = ReplaceLast(ind[6], "a", "*àn"_cp);
      Replace(sub, {1, 2, 3, 6}, "i", "*ia");
      break;
    case kDolere:
      for (Text* form : {&ind[4], &sub[4], &sub[5]}) *form += ";*" + ReplaceLast(*form, "l", "gl");
      break;
    case kDovere:
      ind[1] = "*devo;" + ind[1];
      ind[6] = "*devono;" + ind[6];
      break;
    case kModel109:
      for (Text* form : {&ind[1], &sub[1], &sub[2], &sub[3], &sub[6]})
        *form += ";+" + ReplaceLast(*form, "c", "ci");
      break;
    case kNuocere:
      // Three forms in a row: the rule's noccio, the same with uo (nuoccio), and the regular nuoco
      // from the unchanged stem.
      ind[1] += ";" + ReplaceLast(ind[1], "oc", "uoc") + ";" + stem + GetEnding(1);
      for (Text* form : {&ind[6], &sub[1], &sub[6]}) *form += ";" + ReplaceLast(*form, "oc", "uoc");
      for (int n : kStressedPersons) sub[n] += ";" + stem + GetEnding(24 + n);
      break;
    case kParere:
      // The merge has to come first, because the later steps replace the last i. From +paiamo they
      // reach the i of pai- and give pajamo in the indicative and pariamo in the subjunctive; from
      // paiiamo they would hit the wrong one.
      for (Text* form : {&ind[4], &sub[4], &sub[5]}) *form = "+" + ReplaceLast(*form, "ii", "i");
      for (Text* form : {&ind[1], &ind[4], &ind[6], &sub[1], &sub[2], &sub[3], &sub[6]})
        *form += ";" + ReplaceLast(*form, "i", "j");
      for (Text* form : {&sub[4], &sub[5]})
        *form += ";" + StripFormMarkers(ReplaceLast(*form, "i", "ri"));
      break;
    case kMuovere:  // muoviamo, muovete first; the rule's moviamo, movete after
    case kScuotere:
      for (int n : {4, 5}) {
        ind[n] = stem + GetEnding(6 + n) + ";" + ind[n];
        sub[n] = stem + GetEnding(24 + n) + ";" + sub[n];
      }
      if (model == kScuotere) ind[1] += ";*" + ReplaceLast(ind[1], "uo", "o");
      break;
    // The stem puo with the ending e gives puoe, and oe contracts to ò: può.
    case kPotere: ind[3] = ReplaceLast(ind[3], "oe", "ò"_cp); break;
    case kSalire:
      // Of this model's verbs only assalire also follows the -isc- pattern, with class 3 endings:
      // assalgo;*assalisco.
      if (stem == "assal")
        for (int n : kStressedPersons) {
          ind[n] += ";*" + stem + "isc" + GetEnding(12 + n);
          sub[n] += ";*" + stem + "isc" + GetEnding(24 + n);
        }
      break;
    case kSapere:
      for (Text* form : {&ind[4], &sub[4], &sub[5]}) *form = ReplaceLast(*form, "ii", "i");
      // Person 1 is rebuilt from the stem, since sap without ap leaves s, and slot 7 adds the o of
      // so. The others are cut from the joined forms: sapi to sai, sape to sa, sappiono to sanno.
      ind[1] = "*" + ReplaceLast(stem, "ap", "") + GetEnding(7);
      ind[2] = "*" + ReplaceLast(ind[2], "p", "");
      ind[3] = "*" + ReplaceLast(ind[3], "pe", "");
      ind[6] = "*" + ReplaceLast(StripFormMarkers(ind[6]), "ppio", "n");
      break;
    case kCogliere:
    case kScegliere:
    case kTogliere: ind[2] = ReplaceLast(ind[2], "ii", "+i"); break;
    case kSedere: {
      const Text strong = ReplaceLast(stem, "d", "gg");
      for (int n : {1, 6}) ind[n] += ";*" + strong + GetEnding(6 + n);
      for (int n : kStressedPersons) sub[n] += ";*" + strong + GetEnding(24 + n);
      // possedere has the plain stem as well, and it goes in front: possedo;possiedo;*posseggo.
      // Persons 2 and 3 of the indicative have no gg form and end up with two.
      if (stem == "possed")
        for (int n : kStressedPersons) {
          sub[n] = stem + GetEnding(24 + n) + ";" + sub[n];
          ind[n] = stem + GetEnding(6 + n) + ";" + ind[n];
        }
      break;
    }
    case kSoddisfare:
      // The class 1 forms lead and those modelled on fare follow, as in soddisfo before
      // soddisfaccio. Person 3 keeps the class 1 form alone, and person 5 the -ate form alone.
      ind[1] = stem + GetEnding(1) + ";" + ind[1];
      ind[2] = stem + GetEnding(2) + ";*" + ReplaceLast(ind[2], "i", "ai");
      ind[3] = stem + GetEnding(3);
      ind[4] = stem + GetEnding(4) + ";" + ind[4];
      ind[5] = StripFormMarkers(ReplaceLast(ind[5], "et", "at"));
      ind[6] = stem + GetEnding(6) + ";*" + ReplaceLast(ind[6], "ccio", "n");
      for (int n = 1; n <= 6; ++n) sub[n] = stem + GetEnding(18 + n) + ";" + sub[n];
      break;
    case kStare:
      Replace(sub, {1, 2, 3, 6}, "i", "*ia");
      ind[2] = ReplaceLast(ind[2], "i", "*ai");
      ind[6] = ReplaceLast(ind[6], "n", "*nn");
      break;
    case kTrarre:
      for (Text* form : {&ind[2], &ind[3]}) *form += ";" + ReplaceLast(*form, "ra", "*ragg");
      // Both variants come from the form as it was before the append: traiamo gives t*raggiamo and
      // t*ragghiamo.
      for (Text* form : {&ind[4], &sub[4], &sub[5]})
        *form += ";" + ReplaceLast(*form, "ra", "*ragg") + ";" + ReplaceLast(*form, "ra", "*raggh");
      break;
    case kValere:
      // The alternatives below suit only valere and its compounds: valiamo gets valghi*amo and
      // va*gliamo, valgono gets vagli*ono. Any other stem of this model leaves with its forms
      // unchanged.
      if (!EndsWith(stem, "val")) break;
      for (Text* form : {&ind[4], &sub[4], &sub[5]})
        *form += ";" + ReplaceLast(*form, "i", "ghi*") + ";" + ReplaceLast(*form, "l", "*gl");
      for (Text* form : {&ind[6], &sub[1], &sub[2], &sub[3], &sub[6]})
        *form += ";" + ReplaceLast(*form, "lg", "gli*");
      break;
    case kVedere:
      for (Text* form : {&ind[1], &ind[6], &sub[1], &sub[2], &sub[3], &sub[6]})
        *form += ";" + ReplaceLast(*form, "d", "*gg");
      break;
    case kVolere: {
      const Text first = ind[1];
      ind[1] += ";" + ReplaceLast(first, "o*glio", "*ò"_cp) + ";" +
                ReplaceLast(first, "o*glio", "\u00BDuò"_cp);
      // The stem vuo with the ending e gives vuoe, and the inserted l makes it vuole.
      ind[3] = ReplaceLast(ind[3], "o", "ol");
      // "1i" marks the i of -gliamo; a compound's own i (rivolete) stays.
      if (ind[5].find("gl") == Text::npos) ind[5] = ReplaceAll(ind[5], "+", "i");
      break;
    }
    case kGiacere:
      for (int n : {1, 4, 6}) ind[n] += ";" + JoinStem(stem, GetEnding(6 + n), 2);
      for (int n = 1; n <= 6; ++n) sub[n] += ";" + JoinStem(stem, GetEnding(24 + n), 2);
      break;
    default: break;
  }
}

// Each layer needs the one before: 1h fixes the stem, the twelve entries are filled with it, the 1
// items change single persons, the endings go on, and 1b and the model's own steps then work on
// complete forms.
PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_ita::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read("1h", rule)) stem = Short30(s.Apply(stem));
  PresentForms f;
  for (int n = 1; n <= 6; ++n) f.ind[n] = f.sub[n] = stem;
  if (HasItem("1", rule)) ApplyPresentItems(rule, f);

  const bool plain = HasItem("1d", rule);
  auto addEnding = [&](const Text& form, int slot) {
    const Text ending = ClassEnding(verbClass, slot);
    return plain ? form + ending : JoinStem(form, ending, verbClass);
  };
  // Class 2, person 3 gives slot 9. For class 0 the formula gives -5 to 0, which does no harm
  // because ClassEnding returns an empty text without looking the slot up.
  auto indicativeSlot = [&](int n) { return 6 * (verbClass - 1) + n; };
  auto subjunctiveSlot = [&](int n) { return (verbClass == 1 ? 18 : 24) + n; };
  if (!HasItem("1s", rule))
    for (int n = 1; n <= 6; ++n) f.ind[n] = addEnding(f.ind[n], indicativeSlot(n));
  if (!HasItem("1t", rule))
    for (int n = 1; n <= 6; ++n) f.sub[n] = addEnding(f.sub[n], subjunctiveSlot(n));
  if (s.Read("1b", rule)) {
    // The second stem is derived from the stem after 1h, not from the changed persons. The first
    // form already has its ending, so the ending joined here belongs to the second one.
    const Text second = s.Apply(stem);
    for (int n : kStressedPersons) {
      f.ind[n] = addEnding(f.ind[n] + ";" + second, indicativeSlot(n));
      f.sub[n] = addEnding(f.sub[n] + ";" + second, subjunctiveSlot(n));
    }
  }
  // Must stay last: the steps search for letters that include the ending, such as ii or iete,
  // which do not exist until stem and ending are joined.
  ModelPresent(rec.Model, stem, f);
  return f;
}

// ---------------------------------------------------------------------------
// Passato remoto and imperfect subjunctive.

// The model's own step of the passato remoto (persons 1, 3 and 6 unless the
// model says otherwise); stem may change (bere's compounds).
void ModelPreterite(int model, Text& stem, Persons& p) {
  // Slots 115 to 120; just 115, 117 and 120 are read, for the strong persons 1, 3 and 6.
  auto strongEnding = [](int n) { return GetEnding(114 + n); };
  switch (model) {
    case kModel25:
    case kParere:
      for (int n : kStrongPersons) p[n] += ";" + stem + "*" + strongEnding(n);
      break;
    case kModel27:
      for (int n : kStrongPersons) p[n] += ";" + ReplaceLast(stem, "v", "") + "*" + strongEnding(n);
      break;
    case kApparire:
      for (int n : kStrongPersons)
        p[n] += ";" + stem + "*" + GetEnding(108 + n) + ";" + stem + "*" + strongEnding(n);
      break;
    case kAprire:
      // apr becomes aper before the strong ending, which gives apersi as the later alternative.
      for (int n : kStrongPersons)
        p[n] += ";" + ReplaceLast(stem, "r", "er") + "*" + strongEnding(n);
      break;
    case kModel71:
      for (int n : kStrongPersons) p[n] += ";" + stem + "is*" + strongEnding(n);
      break;
    case kBere:
      if (stem != "b*ev") {
        for (int n = 1; n <= 6; ++n) {
          // The old markers go first, so that the new asterisk ends up on the strong persons
          // alone.
          p[n] = ReplaceLast(StripFormMarkers(p[n]), "ev", "");
          if (n == 1 || n == 3 || n == 6) p[n] = "*" + p[n];
        }
        // The stem loses the same two letters as the forms did, so the -etti forms added below,
        // from slots 121, 123 and 126, match them.
        stem = LeftStr(stem, Length(stem) - 2);
      }
      for (int n : kStrongPersons) p[n] += ";" + stem + GetEnding(120 + n);
      break;
    case kConcedere:
    case kModel78:
      for (int n : kStrongPersons)
        p[n] = ReplaceLast(stem, "d", "s") + "*" + strongEnding(n) + ";" + p[n];
      break;
    case kDare: p[3] += ";" + stem + "*ètte"_cp; break;
    case kModel93:
    case kRedimere:
    case kScindere:
      // Slots 55, 57 and 60 are the class 2 endings of this tense (6 * 2 + 42 + n), so the regular
      // forms follow the strong ones.
      for (int n : kStrongPersons) p[n] += ";" + stem + GetEnding(54 + n);
      break;
    case kModel118:
    case kModel161:
      for (int n : kStrongPersons)
        p[n] = ReplaceLast(stem, "d", "") + "*" + strongEnding(n) + ";" + p[n];
      break;
    case kPrendere:
      if (stem == "propend")
        for (int n : kStrongPersons) p[n] = stem + GetEnding(54 + n) + ";" + p[n];
      break;
    case kStare:
      for (int n = 1; n <= 6; ++n) p[n] = "*" + p[n];
      break;
    case kVolere:
      for (int n : kStrongPersons) p[n] += ";" + ReplaceLast(p[n], "l", "s");
      break;
    case kModel157:
      // Slots 73, 75 and 78 belong to the class 2 imperfect subjunctive (6 * 2 + 60 + n); the
      // strong forms of this model end in the same letters.
      for (int n : kStrongPersons)
        p[n] = ReplaceLast(stem, "ig", "") + "*" + GetEnding(72 + n) + ";" + p[n];
      break;
    case kModel158:
      for (int n : kStrongPersons)
        p[n] = ReplaceLast(stem, "g", "") + "*" + strongEnding(n) + ";" + p[n];
      break;
    case kModel160:
      for (int n : kStrongPersons) p[n] += ";" + ReplaceLast(p[n], "is", "ess");
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Stems the imperfect and the gerund share: the models whose imperfect and
// gerund come from an older, longer infinitive (facere, dicere, ponere ...).
Text LongStem(const Text& stem, int model) {
  switch (model) {
    case kFare:
    case kRifare:
    case kSoddisfare: return stem + "*ac";
    // The bare b of bere needs the ev of beveva and bevendo; the stem of a compound already
    // contains it.
    case kBere: return stem == "b" ? stem + "*ev" : stem;
    case kCuocere:
    case kMuovere:
    case kNuocere:
    case kScuotere: return ReplaceLast(stem, "uo", "*o");
    // A stem cut from -rre ends in a vowel and gets its old consonant back: po + n for poneva,
    // condu + c for conduceva.
    case kPorre: return stem + "*n";
    case kCondurre: return stem + "*c";
    default: return stem;
  }
}

Text Imperfect(const TVerbRecord& rec) {
  Text stem = rec.Stem;
  int verbClass = rec.VerbClass;
  switch (rec.Model) {
    case kFare:
    case kRifare:
    case kSoddisfare: verbClass = 2; break;
    case kCompiere:
      stem = CompiereIreStem(stem);
      verbClass = 3;
      break;
    case kDire:
    case kBenedire:
      // LongStem does not cover dire, so its ic is added here: d*ic with class 2 endings gives
      // diceva, although the infinitive is of class 3.
      stem += "*ic";
      verbClass = 2;
      break;
    case kModel93: stem = ReplaceLast(stem, "g", "*ig"); break;
    default: break;
  }
  stem = Short30(LongStem(stem, rec.Model));
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    // The slots run from 31 to 36 for class 1, 37 to 42 for class 2 and 43 to 48 for class 3.
    const Text ending = ClassEnding(verbClass, 6 * verbClass + 24 + n);
    // The whole form takes the place of ess and the fetched ending is ignored, so whatever
    // precedes ess in a compound's stem is kept.
    if (rec.Model == kEssere)
      p[n] = "*" + ReplaceLast(stem, "ess", GetSlashItem("ero/eri/era/eravamo/eravate/erano/", n));
    else if (rec.Model == kModel71)
      p[n] = stem + ending + ";*" + ReplaceLast(stem, "d", "dic") + GetEnding(36 + n);
    else
      p[n] = stem + ending;
    // The test needs rec.Stem, because stem has lost its i by now and empi would no longer be
    // recognised as emp. The second form is made from the first: comp*ivo is stripped to compivo,
    // and pi becomes p*ie, giving comp*ievo.
    if (rec.Model == kCompiere && MixesTwoConjugations(rec.Stem))
      p[n] += ";" + ReplaceLast(StripFormMarkers(p[n]), "pi", "p*ie");
  }
  return JoinPersons(p);
}

// Classes fixed by a model for the future and the passato remoto.
int FutureStemAndClass(const TVerbRecord& rec, Text& stem) {
  int verbClass = rec.VerbClass;
  switch (rec.Model) {
    // b grows to b*er, and a compound's ev is exchanged, as in imbev to imb*er.
    // FutureAndConditional compares the result with b*er to tell bere from its compounds.
    case kBere: stem = stem == "b" ? stem + "*er" : ReplaceLast(stem, "ev", "*er"); break;
    case kCompiere:
      stem = CompiereIreStem(stem);
      verbClass = 3;
      break;
    case kModel93: stem = ReplaceLast(stem, "g", "*ig"); break;
    default: break;
  }
  return verbClass;
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// The prefixes of compounds, longest first within each letter's group.
constexpr std::string_view kCompoundPrefixes[] = {
    "contro", "sopra", "sotto", "stra", "tras", "pre", "pro", "dis", "con", "com", "sor", "sos",
    "sub",    "per",   "ri",    "re",   "ad",   "ab",  "de",  "di",  "in",  "im",  "s"};

// Verbs that end words which are no compounds of theirs (comandare, destare,
// smentire).
constexpr std::string_view kNoCompoundBases[] = {"andare", "stare", "dare", "mentire"};

// A verb the list lacks, or lists without a model, that is a prefix and a
// listed verb of a model of its own (ricondurre, riudire, conchiudere) takes
// that verb's model and rule. Gives the model, 0 when there is no such verb.
int CompoundOfListedVerb(int languageId, TVerbRecord& rec) {
  // Class + 2 is the regular model of a class, 3, 4 or 5, and the one AnalyseVerb falls back on. A
  // base with that model would teach nothing new and is passed over.
  const int regular = Conj_ita::VerbClass(rec.Stem) + 2;
  // The first prefix with a usable remainder wins. A prefix that matches but leads to no suitable
  // verb does not end the search, so a shorter one can still succeed.
  for (std::string_view prefix : kCompoundPrefixes) {
    // At least five letters must remain: riudire leaves udire and passes, ridire leaves only dire
    // and does not.
    if (!StartsWith(rec.Stem, prefix) || rec.Stem.size() < prefix.size() + 5) continue;
    const Text base = rec.Stem.substr(prefix.size());
    bool excluded = false;
    for (std::string_view no : kNoCompoundBases) excluded = excluded || base == no;
    if (excluded) continue;
    Text rule;
    bool found = false;
    const int model = Conj_ita::LookUpVerb(languageId, base, rule, found);
    if (!found || model <= 0 || model == regular) continue;
    // The record is changed only on success; when 0 is returned it still has the rule it came
    // with.
    rec.SetRule(rule);
    return model;
  }
  return 0;
}

}  // namespace

// Fills the record in a fixed order: the reflexive ending goes before the lookup, 0a and 0x are
// applied before the class is read off the infinitive, and the ending is cut last, since the class
// depends on it.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.SubClass = EndsWith(rec.Stem, "rre") ? 1 : 0;
  rec.Reflexive = 0;
  if (EndsWith(rec.Stem, "si")) {
    // lavarsi without si is lavar, and the e restores lavare for the lookup.
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2) + "e";
    rec.Reflexive = 1;
  }
  int model = common::AnalyseListedVerb(rec, &Conj_ita::LookUpVerb, languageId, rec.Stem);
  // The list's model 0 is the guesser's model: a compound may know better.
  if (model == 0 || (rec.Rule.empty() && model == GuessModel(languageId, rec.Stem)))
    if (const int compound = CompoundOfListedVerb(languageId, rec)) model = compound;
  Substitution s;
  // Moves the verb to the infinitive its model expects: with {ire>iere} empire becomes empiere, so
  // it counts as class 2 and leaves the stem empi. Infinitive turns 0a back, but not 0x.
  if (s.Read("0a", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.VerbClass = static_cast<uint8_t>(Conj_ita::VerbClass(rec.Stem));
  if (model == 0 && rec.VerbClass != 0) model = rec.VerbClass + 2;
  rec.Model = static_cast<uint8_t>(model);
  // These infinitives end in -are or -rre, but the verbs take class 2 endings. Infinitive
  // therefore has to recognise them by model or SubClass, not by class.
  switch (rec.Model) {
    case kFare:
    case kRifare:
    case kPorre:
    case kCondurre:
    case kSoddisfare: rec.VerbClass = 2; break;
    default: break;
  }
  // Three letters fit -are, -ere, -ire and -rre alike: fare leaves f, condurre leaves condu.
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);

  // The auxiliary: essere for a reflexive verb, else avere; an E or A of the
  // model rule, else of the own rule, decides; an own item "2..." gives both.
  rec.Auxiliary = rec.Reflexive ? 2 : 1;
  // The codes are 1 for avere, 2 for essere and 3 for both. The first match ends the chain, so an
  // A can override even the reflexive default.
  const Text modelRule = Conj_ita::GetRule(rec.Model);
  if (rec.Model != 0 && HasItem("E", modelRule))
    rec.Auxiliary = 2;
  else if (rec.Model != 0 && HasItem("A", modelRule))
    rec.Auxiliary = 1;
  else if (HasItem("E", rec.Rule))
    rec.Auxiliary = 2;
  else if (HasItem("A", rec.Rule))
    rec.Auxiliary = 1;
  else if (HasItem("2", rec.Rule))
    rec.Auxiliary = 3;
}

Text Infinitive(TVerbRecord rec) {
  Text ending;
  if (rec.SubClass == 1)
    ending = "rre";
  else if (rec.Model == kFare || rec.Model == kRifare || rec.Model == kSoddisfare)
    ending = "are";
  else if (rec.VerbClass >= 1 && rec.VerbClass <= 3)
    ending = GetSlashItem("are/ere/ire/", rec.VerbClass);
  if (rec.Reflexive == 1) ending = LeftStr(ending, Length(ending) - 1) + "si";
  Text form = rec.Stem + ending;
  Substitution s;
  // Reverses the exchange made in AnalyseVerb, hence to and from in swapped order: empi + ere is
  // empiere, and iere goes back to ire. Markers are removed first so that they cannot split the
  // letters searched for.
  if (s.Read("0a", rec.Rule)) form = ReplaceLast(StripFormMarkers(form), s.to, s.from);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  // Mood 1 selects the subjunctive here and in PreteriteStemTenses.
  return JoinPersons(rec.Mood == 1 ? f.sub : f.ind);
}

Text Past(TVerbRecord rec) { return Imperfect(rec); }

// Mood 1 gives the imperfect subjunctive, anything else the passato remoto. Both go through all
// the steps up to ModelPreterite, because the subjunctive takes its stem from the finished person
// 5.
Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_ita::GetRule(rec.Model);
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read("2b", rule)) stem = Short30(s.Apply(stem));
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  // 2c changes stems that still get an ending, whereas 2s and 2t below supply finished forms.
  // After 2t persons 2, 4 and 5 are rebuilt as regular ones.
  if (s.Read("2c", rule))
    for (int n : kStrongPersons) p[n] = "*" + ReplaceLast(p[n], s.from, ListValue(s.to, n));
  int verbClass = rec.VerbClass;
  switch (rec.Model) {
    case kCompiere:
      for (int n = 1; n <= 6; ++n) p[n] = CompiereIreStem(p[n]);
      verbClass = 3;
      break;
    // Despite infinitives in -are and -ire, the weak persons have class 2 endings: desti, dicesti,
    // stesti. The class also carries over to dessi, dicessi and stessi.
    case kDare:
    case kDire:
    case kBenedire:
    case kStare: verbClass = 2; break;
    case kSpegnere:
      if (EndsWith(stem, "ng"))
        for (int n : kStrongPersons) p[n] = ReplaceLast(p[n], "ng", "gn");
      break;
    default: break;
  }
  // Reads stem and verbClass by reference, so it uses the class set by the switch above. The slots
  // are 49 to 54, 55 to 60 and 61 to 66 for classes 1 to 3.
  auto regular = [&](int n) {
    return JoinStem(stem, ClassEnding(verbClass, 6 * verbClass + 42 + n), verbClass);
  };
  const bool whole = s.Read("2s", rule);
  if (whole)
    for (int n = 1; n <= 6; ++n) p[n] = "*" + ReplaceLast(p[n], s.from, ListValue(s.to, n));
  const bool strong = s.Read("2t", rule);
  if (strong) {
    for (int n : kStrongPersons) p[n] = ReplaceLast(p[n], s.from, ListValue(s.to, n));
    for (int n : {2, 4, 5}) p[n] = regular(n);
  }
  if (!whole && !strong)
    for (int n = 1; n <= 6; ++n)
      p[n] = JoinStem(p[n], ClassEnding(verbClass, 6 * verbClass + 42 + n), verbClass);
  if (HasItem("2u", rule))
    for (int n : kStrongPersons) p[n] += ";" + regular(n);
  if (HasItem("2a", rule))
    for (int n : kStrongPersons) p[n] += ";" + JoinStem(stem, GetEnding(120 + n), verbClass);
  ModelPreterite(rec.Model, stem, p);

  if (rec.Mood == 1) {
    // The imperfect subjunctive: the stem of person 5 (parlaste -> parla).
    const Text stem2 = LeftStr(p[5], Length(p[5]) - 3);
    for (int n = 1; n <= 6; ++n) {
      // The stem has kept the vowel of the class, so the ending gives up its first letter: parla +
      // ssi instead of parla + assi. An empty ending has no letter to give up and is left alone.
      const Text ending = ClassEnding(verbClass, 6 * verbClass + 60 + n);
      p[n] = stem2 + (ending.empty() ? ending : ending.substr(1));
    }
  } else if (rec.Model == kModel23) {
    // Belongs to the passato remoto branch only. Added earlier, the variant would leave two forms
    // in person 5, and the subjunctive's stem would be cut from both together.
    for (int n : {2, 4, 5}) p[n] += ";*" + ReplaceLast(p[n], "l", "g");
  }
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_ita::GetRule(rec.Model);
  const bool future = rec.TenseVariant != 0;
  Text stem = rec.Stem;
  const int verbClass = FutureStemAndClass(rec, stem);
  Substitution s;
  // Works on the stem FutureStemAndClass has just adapted, not on the one in the record.
  if (s.Read("3b", rule)) stem = s.Apply(stem);
  stem = Short30(stem);
  const bool shortEndings = HasItem("3a", rule);
  const bool plain = HasItem("3d", rule);
  // Classes 1 and 2 share their endings: 85-90 for the future and 97-102 for the conditional,
  // against 91-96 and 103-108 for class 3.
  auto endingSlot = [&](int n) {
    if (future) return (verbClass == 3 ? 90 : 84) + n;
    return (verbClass == 3 ? 102 : 96) + n;
  };
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    Text ending = ClassEnding(verbClass, endingSlot(n));
    // The ending loses its vowel: and + erò becomes and*rò.
    if (shortEndings && !ending.empty()) ending = "*" + ending.substr(1);
    p[n] = plain ? stem + ending : JoinStem(stem, ending, verbClass);
  }
  for (int n = 1; n <= 6; ++n) {
    Text& form = p[n];
    switch (rec.Model) {
      case kModel23: form += ";*" + ReplaceLast(form, "l", "g"); break;
      case kApparire:
        // Only these two groups have the contracted form: apparirò loses the i of its last ri and
        // gives apparrò.
        if (EndsWith(stem, "spar") || EndsWith(stem, "appar"))
          form += ";\xBD" + ReplaceLast(form, "ri", "r");
        break;
      case kBere:
        // Beside the short forms (imberrò) the regular ones of the tense.
        if (stem != "b*er") form = rec.Stem + GetEnding((future ? 84 : 96) + n) + ";" + form;
        break;
      case kGodere:
        // Only the conditional also gets the full class 2 ending, placed first; the future keeps
        // its single form.
        if (!future) form = stem + GetEnding(96 + n) + ";" + form;
        break;
      // udrò is current Italian; morrò, corrò and torrò are literary.
      case kUdire: form += ";*" + ReplaceLast(form, "ir", "r"); break;
      case kMorire: form += ";\xBD" + ReplaceLast(form, "ir", "r"); break;
      case kCogliere:
      // glie shrinks to r before the ending: coglierò gives corrò, toglierò gives torrò.
      case kTogliere: form += ";\xBD" + ReplaceLast(form, "glie", "r"); break;
      case kSedere: form += ";*" + ReplaceLast(form, "ed", "ied"); break;
      default: break;
    }
  }
  return JoinPersons(p);
}

Text Gerund(TVerbRecord rec) {
  Text stem = rec.Stem;
  int verbClass = rec.VerbClass;
  switch (rec.Model) {
    case kModel20: stem += "i"; break;
    case kFare:
    case kRifare:
    case kSoddisfare: verbClass = 2; break;
    case kModel71:
    case kDire:
    case kBenedire: stem += "*ic"; break;
    default: break;
  }
  stem = LongStem(stem, rec.Model);
  // Classes 2 and 3 share -endo, so f*ac gives facendo and d*ic gives dicendo. A verb without
  // class returns its bare stem.
  Text form = verbClass == 1   ? JoinStem(stem, "ando", 1)
              : verbClass == 0 ? stem
                               : JoinStem(stem, "endo", verbClass);
  // Attached before the variant is made, so that both forms have the pronoun: sedendosi, then
  // seggendosi.
  if (rec.Reflexive == 1) form += "si";
  if (rec.Model == kSedere) form += ";*" + ReplaceLast(form, "de", "gge");
  return form + "/";
}

Text SecondParticiple(TVerbRecord rec) {
  // Only the first gerund is used, so seggendo has no participle here. Replacing do by te turns
  // parlando into parlante, and the slash Gerund appended is removed because the variants are
  // added behind the form.
  Text form = GetAlternative(Gerund(rec), 1);
  form = ReplaceLast(form, "do", "te");
  form = ReplaceAll(form, "/", "");
  Substitution s;
  if (s.Read("5a", rec.Rule))
    form = s.Apply(form);
  else if (s.Read("5b", rec.Rule))
    form += ";" + s.to;
  // godente is followed by gaudente and salente by saliente, while in parere and sapere the new
  // form, as in sapiente, replaces the regular one.
  switch (rec.Model) {
    case kModel26: form = ReplaceLast(form, "s", "*r"); break;
    case kGodere: form += ";\xBD" + ReplaceLast(form, "o", "au"); break;
    case kParere: form = ReplaceLast(form, "en", "*ven"); break;
    case kSalire: form += ";" + ReplaceLast(form, "en", "*ien"); break;
    case kSapere: form = ReplaceLast(form, "en", "*ien"); break;
    default: break;
  }
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_ita::GetRule(rec.Model);
  Text form = rec.Stem;
  switch (rec.Model) {
    case kModel27: form = ReplaceLast(form, "v", "*"); break;
    case kCuocere: form = ReplaceLast(form, "uo", "*o"); break;
    case kSpegnere:
      if (EndsWith(form, "ng")) form = ReplaceLast(form, "ng", "gn");
      break;
    default: break;
  }
  Substitution s;
  // Remembered in its own variable because the next Read reuses s. A participle in the verb's own
  // rule beats the model's, and the class ending is added only when neither exists.
  const bool modelItem = s.Read("4a", rule);
  if (modelItem) form = s.Apply(form);
  if (s.Read("4a", rec.Rule))
    form = s.to;
  else if (!modelItem) {
    switch (rec.VerbClass) {
      case 1: form += "ato"; break;
      case 2: form = JoinStem(form, "uto", 2); break;
      case 3: form += "ito"; break;
      default: break;
    }
  }
  if (s.Read("4b", rule)) {
    const Text second = s.Apply(form);
    if (second != form) form += ";" + second;  // a verb's own participle may lack what 4b changes
  }
  if (s.Read("4b", rec.Rule)) form += ";*" + s.to;
  if (rec.Reflexive == 1) form = "_" + form;
  return form + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text rule = Conj_ita::GetRule(rec.Model);
  const Text& stem = rec.Stem;
  TVerbRecord moodRecord = rec;
  moodRecord.Mood = 0;
  const PresentForms f = BothMoodsOfPresent(moodRecord);
  Persons p;
  // Person 2 of -are verbs is the indicative's third person (parla), of the
  // others and of a verb without class the second (temi, dormi).
  p[2] = rec.VerbClass == 1 && !HasItem("7c", rule) ? f.ind[3] : f.ind[2];
  // Persons 4 and 5 come from the indicative, 3 and 6 from the subjunctive. Person 1 is left
  // unset, as the imperative has none.
  p[4] = f.ind[4];
  p[5] = f.ind[5];
  p[3] = f.sub[3];
  p[6] = f.sub[6];
  // The subjunctive without its last letter: sappia gives sappi. 7b below takes person 5 from the
  // subjunctive too, as in sappiate.
  if (HasItem("7a", rule)) p[2] = "*" + LeftStr(f.sub[2], Length(f.sub[2]) - 1);
  if (HasItem("7b", rule)) p[5] = "*" + f.sub[5];
  switch (rec.Model) {
    case kEssere: p[2] = "*" + ReplaceLast(stem, "ess", "sii"); break;
    case kParere:
    case kPotere:
      for (int n = 2; n <= 6; ++n) p[n] = "_" + p[n];
      break;
    // AnalyseVerb put this model in class 2, so person 2 came from the indicative's second person;
    // soddisfi becomes soddisfa.
    case kSoddisfare: p[2] = ReplaceLast(p[2], "fi", "*fa"); break;
    case kTogliere:
      // The stem togli with gli replaced by an apostrophe gives to'.
      if (EndsWith(stem, "togli")) p[2] += ";*" + ReplaceLast(stem, "gli", "'");
      break;
    default: break;
  }
  Substitution s;
  // 7c puts its form before the present's and 7d discards the present's. Both are complete words
  // made from the stem, so no ending follows.
  if (s.Read("7c", rule)) p[2] = s.Apply(stem) + ";" + p[2];
  if (s.Read("7d", rule)) p[2] = s.Apply(stem);
  if (s.Read("7e", rule)) p[4] += ";" + s.Apply(p[4]);
  // Must come after all alternatives are in place, since the pronoun is added to each one
  // separately: lavati, laviamoci, lavatevi. In persons 3 and 6 Italian puts it before the verb
  // (si lavi), so nothing is attached to them.
  if (rec.Reflexive == 1)
    for (int n : {2, 4, 5}) {
      const Text pronoun = Conj_ita::GetPronoun(1, n);
      p[n] =
          MapAlternatives(p[n], [&pronoun](std::string_view alt) { return Text(alt) + pronoun; });
    }
  return JoinPersons(p);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_ita
