#include "languages/romance/spanish/taiv_esp.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/request_memo.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/spanish/conj_esp.h"
#include "languages/romance/spanish/models_esp.h"
#include "languages/romance/spanish/options.h"

// The rule items of a model (the row of c_esp.cpp) that the routines read:
//   c0{x>y}  the stressed persons of the present take y for x (accent)
//   1a n     diphthong of the stressed persons (table kDiphthongs)
//   1b n     e -> i (1) or o -> u (2) in the stressed persons and the subjunctive
//   1c n     first person (n 5: every stressed person) stem change (kFirstPersonChanges)
//   1c8      the stressed persons 2, 3 and 6 add y
//   1d n     first person stem change of the irregular verbs
//   1e n     whole-tense irregularities of the present (0 estar/dar ... 7 ir)
//   2a, 2b{x>y}, 2c n   the preterite stem, the strong preterite, the ending set
//   3a, 3b, 3c          the future stem
//   4a{x>y}  the participle
//   5a, 5b n, 5c0       the tu imperative
// and of the verb's own rule: 0a/0b the infinitive, 1a{x>y} an extra
// substitution of the stressed persons, 4a/4b the participle.
namespace tamlor::Taiv_esp {

namespace {

using Conj_esp::GetEnding;
using Conj_esp::JoinStem;
using Conj_esp::JoinStemInPlace;
using namespace Models_esp;

using common::JoinPersons;
using common::Persons;

// The persons whose stem carries the stress in the present.
constexpr int kStressedPersons[] = {1, 2, 3, 6};

struct Replacement {
  std::string_view from;
  std::string_view to;
};
// Diphthongs of item 1a, numbers 1..9.
constexpr Replacement kDiphthongs[] = {{"", ""},     {"e", "ie"}, {"i", "ie"}, {"o", "ue"},
                                       {"u", "ue"},  {"e", "ie"}, {"o", "ue"}, {"o", "üe"_cp},
                                       {"o", "hue"}, {"e", "ye"}};
// First person changes of item 1c, numbers 1..8 (5: the stem's last letter -> "uy").
constexpr Replacement kFirstPersonChanges[] = {{"", ""},    {"c", "zc"}, {"n", "ng"},
                                               {"l", "lg"}, {"s", "sg"}, {"", "uy"},
                                               {"", "ig"},  {"", "e"},   {"", "í"_cp}};
// Changes of the tu imperative, item 5b numbers 1..4.
constexpr Replacement kImperativeChanges[] = {
    {"", ""}, {"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "sé"_cp}};

// An item tag{from>to} of a rule.
struct Substitution {
  bool present = false;
  Text from;
  Text to;
};

// The items of a model's rule that the routines read: the number of each
// tag (-1 when the rule has none) and the substitutions.
struct ModelItems {
  int n1a, n1b, n1c, n1d, n1e, n2a, n2c, n5a, n5b;
  bool has1a5, has1a6, has1b1, has1c6, has1c8, has1d4, has1e4, has2a1, has2c1, has3, has3a, has3b,
      has5c0;
  Substitution c0, strong2b, participle4a;
};

ModelItems ReadModelItems(const Text& rule) {
  auto number = [&rule](std::string_view tag) { return GetRuleTagNumber(tag, rule); };
  auto has = [&rule](std::string_view tag) { return GetRuleTagNumber(tag, rule) >= 0; };
  auto substitution = [&rule](std::string_view tag) {
    Substitution item;
    item.present = GetRuleTagSubstitution(tag, rule, item.from, item.to);
    return item;
  };
  ModelItems items;
  items.n1a = number("1a");
  items.n1b = number("1b");
  items.n1c = number("1c");
  items.n1d = number("1d");
  items.n1e = number("1e");
  items.n2a = number("2a");
  items.n2c = number("2c");
  items.n5a = number("5a");
  items.n5b = number("5b");
  items.has1a5 = has("1a5");
  items.has1a6 = has("1a6");
  items.has1b1 = has("1b1");
  items.has1c6 = has("1c6");
  items.has1c8 = has("1c8");
  items.has1d4 = has("1d4");
  items.has1e4 = has("1e4");
  items.has2a1 = has("2a1");
  items.has2c1 = has("2c1");
  items.has3 = has("3");
  items.has3a = has("3a");
  items.has3b = has("3b");
  items.has5c0 = has("5c0");
  items.c0 = substitution("c0");
  items.strong2b = substitution("2b");
  items.participle4a = substitution("4a");
  return items;
}

// The items of a model's rule, read from the rule table once per model and
// again after a module or descriptor is registered.
const ModelItems& ItemsOf(int model) {
  struct Read {
    uint64_t generation = 0;
    std::array<bool, 256> made{};
    std::vector<ModelItems> items;  // one per model number, on the heap
  };
  thread_local Read read;
  const uint64_t generation = RegistryGeneration();
  if (read.items.empty() || read.generation != generation) {
    read.made.fill(false);
    read.items.resize(256);
    read.generation = generation;
  }
  const size_t row = static_cast<uint8_t>(model);
  if (!read.made[row]) {
    read.items[row] = ReadModelItems(Conj_esp::GetRule(static_cast<uint8_t>(model)));
    read.made[row] = true;
  }
  return read.items[row];
}

Text ReplaceLastOf(std::string_view text, std::string_view from, std::string_view to) {
  return ReplaceLast(text, from, to);
}

// The six persons stem + ending (slots first + 1 ... first + 6) joined into
// one forms string made at its full length.
Text JoinStemAndEndings(std::string_view stem, const Conj_esp::EndingList& endings, int first) {
  size_t size = 6 * (stem.size() + 1);
  for (int person = 1; person <= 6; ++person) size += endings[first + person].size();
  Text joined(size, '/');
  char* out = joined.data();
  for (int person = 1; person <= 6; ++person) {
    const Text& ending = endings[first + person];
    out = std::copy(ending.begin(), ending.end(), std::copy(stem.begin(), stem.end(), out)) + 1;
  }
  return joined;
}

// Sets text to the pieces one after another, its length set once.
void Assemble(Text& text, std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  text.assign(size, '\0');
  char* out = text.data();
  for (std::string_view piece : pieces) out = std::copy(piece.begin(), piece.end(), out);
}

// Item (1-based) of a "/"-terminated list.
Text ListItem(std::string_view list, int index) { return GetSlashItem(list, index); }

// The class the endings follow: model 103 conjugates as -ar whatever its ending.
int EffectiveClass(const TVerbRecord& rec) { return rec.Model == kModel103 ? 1 : rec.VerbClass; }

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side: first the stems
// (one step per rule item), then the endings, then the whole-tense items and
// the models treated apart.

struct PresentForms {
  Persons indicative;
  Persons subjunctive;

  void ReplaceInStressed(std::string_view from, std::string_view to, std::string_view mark) {
    for (int person : kStressedPersons) {
      indicative[person] = Text(mark) + ReplaceLastOf(indicative[person], from, to);
      subjunctive[person] = Text(mark) + ReplaceLastOf(subjunctive[person], from, to);
    }
  }
  void SetSubjunctive(const Text& text) {
    for (int person = 1; person <= 6; ++person) subjunctive[person] = text;
  }
};

// Item c0{x>y}.
void StressedAccent(const ModelItems& items, PresentForms& present) {
  if (items.c0.present) present.ReplaceInStressed(items.c0.from, items.c0.to, "+");
}

// Items 1e6 (ser: the subjunctive stem "se") and 1e7 (ir: "vay").
void WholeSubjunctiveStem(const Text& stem, int item1e, PresentForms& present) {
  if (item1e == 6) present.SetSubjunctive("*" + stem + "e");
  if (item1e == 7) present.SetSubjunctive("*vay");
}

// Item 1a: the diphthong of the stressed persons; 1a5 and 1a6 also close
// the vowel of subjunctive persons 4 and 5 (sintamos, durmamos).
void Diphthong(const Text& stem, int number, PresentForms& present) {
  if (number < 1 || number > 9) return;
  const Text diphthonged =
      "*" + ReplaceLastOf(stem, kDiphthongs[number].from, kDiphthongs[number].to);
  for (int person : kStressedPersons)
    present.indicative[person] = present.subjunctive[person] = diphthonged;
  if (number == 5 || number == 6) {
    const bool front = number == 5;
    present.subjunctive[4] =
        "*" + ReplaceLastOf(present.subjunctive[4], front ? "e" : "o", front ? "i" : "u");
    present.subjunctive[5] = present.subjunctive[4];
  }
}

// Item 1b: e -> i (1) or o -> u (2) in the stressed persons and the whole subjunctive.
void CloseVowel(const Text& stem, int number, PresentForms& present) {
  if (number != 1 && number != 2) return;
  const Text closed = "*" + ReplaceLastOf(stem, number == 1 ? "e" : "o", number == 1 ? "i" : "u");
  for (int person : kStressedPersons) present.indicative[person] = closed;
  present.SetSubjunctive(closed);
}

// Item 1c: the first person's stem (conozco, tengo, ...); 1c5 changes every
// stressed person (construyo, construyes, ...).
void FirstPersonChange(const Text& stem, int number, PresentForms& present) {
  if (number < 1 || number > 8) return;
  const bool lastLetter = number == 5;
  const Text from = lastLetter ? Text(1, LastChar(stem)) : Text(kFirstPersonChanges[number].from);
  const Text changed = "*" + ReplaceLastOf(stem, lastLetter && stem.empty() ? "" : from,
                                           kFirstPersonChanges[number].to);
  present.indicative[1] = changed;
  if (lastLetter) present.indicative[2] = present.indicative[3] = present.indicative[6] = changed;
}

// Item 1c8 (o\xEDr): the stressed persons 2, 3 and 6 add y.
void StressedY(const Text& stem, const ModelItems& items, PresentForms& present) {
  if (items.has1c8)
    present.indicative[2] = present.indicative[3] = present.indicative[6] = "*" + stem + "y";
}

// Item 1d: the first person of haber, hacer, caber/saber and decir.
void IrregularFirstPerson(const TVerbRecord& rec, int number, PresentForms& present) {
  const Text& stem = rec.Stem;
  switch (number) {
    case 1: present.indicative[1] = "*" + ReplaceLastOf(stem, "b", "y"); break;
    case 2: present.indicative[1] = "*" + ReplaceLastOf(stem, "c", "g"); break;
    case 3:
      present.indicative[1] = "*" + (rec.Model == kCaber ? ReplaceLastOf(stem, "cab", "quep")
                                                         : ReplaceLastOf(stem, "ab", "ep"));
      break;
    case 4: present.indicative[1] = "*" + ReplaceLastOf(stem, "ec", "ig"); break;
    default: break;
  }
}

// The endings of the verb's class; a stem changed by 1c or 1d (class 2) or
// by 1d4 or 1c (class 3) takes them without the spelling changes.
void AddPresentEndings(int verbClass, const ModelItems& items, PresentForms& present) {
  const int item1c = items.n1c;
  const int item1d = items.n1d;
  bool plain = false;
  int indicativeSlot = 0;
  int subjunctiveSlot = 0;
  switch (verbClass) {
    case 1:
      indicativeSlot = 0;
      subjunctiveSlot = 6;
      break;
    case 2:
      plain = item1d == 2 || item1d == 4 || (item1c >= 1 && item1c <= 6 && item1c != 5);
      indicativeSlot = 6;
      subjunctiveSlot = 0;
      break;
    case 3:
      plain = items.has1d4 || item1c >= 0;
      indicativeSlot = 12;
      subjunctiveSlot = 0;
      break;
    default: return;
  }
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  for (int person = 1; person <= 6; ++person) {
    const Text& indicativeEnding = endings[indicativeSlot + person];
    const Text& subjunctiveEnding = endings[subjunctiveSlot + person];
    Text& indicative = present.indicative[person];
    Text& subjunctive = present.subjunctive[person];
    if (plain) {
      indicative += indicativeEnding;
      subjunctive += subjunctiveEnding;
    } else {
      JoinStemInPlace(indicative, indicativeEnding, verbClass);
      JoinStemInPlace(subjunctive, subjunctiveEnding, verbClass);
    }
  }
  present.subjunctive[1] = present.subjunctive[3];
}

// An accented infinitive ending (re\xEDr): the stressed i takes the accent.
void AccentedEndingStress(const ModelItems& items, PresentForms& present) {
  for (int person : {2, 3, 4, 6})
    present.indicative[person] = "+" + ReplaceLastOf(present.indicative[person], "i", "í"_cp);
  if (items.has1c6) return;
  for (int person : kStressedPersons)
    present.subjunctive[person] = "+" + ReplaceLastOf(present.subjunctive[person], "i", "í"_cp);
  present.indicative[1] = "+" + ReplaceLastOf(present.indicative[1], "i", "í"_cp);
}

// Item 1e0: estoy, doy and the accents of estar and dar.
void EstarAndDar(const TVerbRecord& rec, PresentForms& present) {
  const Text& stem = rec.Stem;
  present.indicative[1] = "*" + present.indicative[1] + "y";
  if (!(rec.Model == kDar && stem != "d")) {
    present.subjunctive[1] = "+" + ReplaceLastOf(present.subjunctive[1], "e", "é"_cp);
    present.subjunctive[3] = present.subjunctive[1];
  }
  if (rec.Model == kEstar) {
    for (int person : {2, 6})
      present.subjunctive[person] = "+" + ReplaceLastOf(present.subjunctive[person], "e", "é"_cp);
    for (int person : {2, 3, 6})
      present.indicative[person] = "+" + ReplaceLastOf(present.indicative[person], "a", "á"_cp);
  }
  if (rec.Model == kDar && stem == "d") {
    present.subjunctive[5] = "+" + ReplaceLastOf(present.subjunctive[5], "éis"_cp, "eis");
    present.indicative[5] = "+" + ReplaceLastOf(present.indicative[5], "áis"_cp, "ais");
  }
}

// Item 1e5: the present of haber; "hay" and the archaic "habemos" only in
// the simple tense.
void HaberPresent(const TVerbRecord& rec, PresentForms& present) {
  Persons& indicative = present.indicative;
  indicative[1] = "*he";
  indicative[2] = "*has";
  indicative[3] = "*ha";
  indicative[4] = "*hemos";
  indicative[6] = "*han";
  if (rec.Compound == 0) {
    indicative[3] += ";*hay";
    indicative[4] += ";\xBDhabemos";
  }
}

// Item 1e: the whole-tense irregularities.
void WholeTenseItem(const TVerbRecord& rec, int item1e, PresentForms& present) {
  const Text& stem = rec.Stem;
  switch (item1e) {
    case 0: EstarAndDar(rec, present); break;
    case 1:
      for (int person : kStressedPersons)
        present.indicative[person] = "_" + present.indicative[person];
      for (int person = 1; person <= 6; ++person)
        present.subjunctive[person] = "_" + present.subjunctive[person];
      break;
    case 2:
      if (RightStr(stem, 3) == "sab")
        present.indicative[1] = "*" + ReplaceLastOf(stem, "ab", "é"_cp);
      break;
    case 4:
      // Only the one-syllable "veis" loses its accent; the compounds keep it
      // (prev\xE9is, entrev\xE9is).
      if (stem == "v")
        present.indicative[5] = "+" + ReplaceLastOf(present.indicative[5], "éis"_cp, "eis");
      break;
    case 5: HaberPresent(rec, present); break;
    case 6:
      for (int person = 1; person <= 6; ++person)
        present.indicative[person] = "*" + ListItem("soy/eres/es/somos/sois/son/", person);
      break;
    case 7:
      for (int person = 1; person <= 6; ++person)
        present.indicative[person] = "*" + ListItem("voy/vas/va/vamos/vais/van/", person);
      break;
    default: break;
  }
}

// errar: the regular forms (erro) before the diphthonged ones (yerro);
// aberrar: the forms with i beside those with y.
void ErrarPresent(const Text& stem, int verbClass, PresentForms& present) {
  if (stem == "err") {
    for (int person : kStressedPersons)
      present.indicative[person] =
          stem + GetEnding(6 * verbClass - 6 + person) + ";" + present.indicative[person];
    for (int person : {2, 3, 6})
      present.subjunctive[person] =
          stem + GetEnding(person + 6) + ";" + present.subjunctive[person];
    present.subjunctive[1] = stem + GetEnding(9) + ";" + present.subjunctive[1];
  } else if (stem == "aberr") {
    for (int person : kStressedPersons) {
      present.indicative[person] += ";" + ReplaceLastOf(present.indicative[person], "y", "i");
      present.subjunctive[person] += ";" + ReplaceLastOf(present.subjunctive[person], "y", "i");
    }
  }
}

// ver's compounds (prever): the stressed persons carry the accent (prev\xE9s).
void VerCompoundAccents(const Text& stem, PresentForms& present) {
  if (stem == "v") return;
  for (int person : {2, 3, 6}) {
    Text& form = present.indicative[person];
    const char vowel = CharAt(form, Length(form) - (person == 3 ? 0 : 1));
    form = "+" + ReplaceLastOf(form, std::string_view(&vowel, 1), AccentVowel(vowel));
  }
}

// Models 97 to 101: the regular forms as alternatives (101: archaic).
void RegularAlternatives(const TVerbRecord& rec, int verbClass, PresentForms& present) {
  const bool archaic = rec.Model == kModel101;
  const Text mark = archaic ? "\xBD" : "";
  for (int person : kStressedPersons) {
    present.indicative[person] +=
        ";" + mark + JoinStem(rec.Stem, GetEnding(6 * verbClass - 6 + person), verbClass);
    const int slot = (verbClass == 1 && !archaic) ? person + 6 : person;
    present.subjunctive[person] += ";" + mark + JoinStem(rec.Stem, GetEnding(slot), verbClass);
  }
  present.subjunctive[1] = present.subjunctive[3];
}

// balbucir: only the forms with an i in the ending are its own; the others
// are those of balbucear.
void BalbucirPresent(PresentForms& present) {
  const Text balbucear = "*balbuce";
  present.indicative[1] = "_" + present.indicative[1] + ";" + JoinStem(balbucear, GetEnding(1), 1);
  for (int person = 1; person <= 6; ++person)
    present.subjunctive[person] = "_" + present.subjunctive[person] + ";" +
                                  JoinStem(balbucear, GetEnding(person == 1 ? 9 : person + 6), 1);
}

// Model 105: the regular forms first, the e/i ones after, and for a stem in
// "ed" also the ones with ie.
void Model105Present(const Text& stem, int verbClass, PresentForms& present) {
  for (int person : kStressedPersons)
    present.indicative[person] =
        JoinStem(stem, GetEnding(12 + person), verbClass) + ";" + present.indicative[person];
  for (int person = 1; person <= 6; ++person)
    present.subjunctive[person] =
        JoinStem(stem, GetEnding(person), verbClass) + ";" + present.subjunctive[person];
  if (EndsWith(stem, "ed")) {
    const Text diphthonged = ReplaceLastOf(stem, "e", "ie");
    for (int person : kStressedPersons)
      present.indicative[person] += ";" + JoinStem(diphthonged, GetEnding(12 + person), verbClass);
    for (int person = 1; person <= 6; ++person)
      present.subjunctive[person] += ";" + JoinStem(diphthonged, GetEnding(person), verbClass);
  }
  present.subjunctive[1] = present.subjunctive[3];
}

// The models ModelPresent changes.
bool HasOwnPresent(int model) {
  switch (model) {
    case kErguir:
    case kErrar:
    case kPlacer:
    case kRaer:
    case kRoer:
    case kVer:
    case kYacer:
    case kDenostar:
    case kAterrar:
    case kModel99:
    case kAdecuar:
    case kModel101:
    case kBalbucir:
    case kRehuir:
    case kModel105:
    case kModel106: return true;
    default: return false;
  }
}

// The models whose present has alternatives of its own. verbClass may change
// (balbucir goes on as -ar for the voseo).
void ModelPresent(const TVerbRecord& rec, int& verbClass, PresentForms& present) {
  // The list decides for every path, so a case missing from it shows at once.
  if (!HasOwnPresent(rec.Model)) return;
  const Text& stem = rec.Stem;
  Persons& indicative = present.indicative;
  Persons& subjunctive = present.subjunctive;
  switch (rec.Model) {
    case kErguir:
      for (int person : kStressedPersons) {
        indicative[person] += ";" + ReplaceLastOf(indicative[person], "irg", "yerg");
        subjunctive[person] += ";" + ReplaceLastOf(subjunctive[person], "irg", "yerg");
      }
      break;
    case kErrar: ErrarPresent(stem, verbClass, present); break;
    case kPlacer:
      subjunctive[3] += ";*" + ReplaceLastOf(StripFormMarkers(subjunctive[3]), "plazca", "plegue") +
                        ";\xBD" + ReplaceLastOf(stem, "ac", "ega");
      break;
    case kRaer:
      indicative[1] += ";*raigo;*rayo";
      for (int person = 1; person <= 6; ++person)
        subjunctive[person] = "*" + ReplaceLastOf(subjunctive[person], "ra", "raig") + ";*" +
                              ReplaceLastOf(subjunctive[person], "ra", "ray");
      break;
    case kRoer:
      indicative[1] += ";*" + ReplaceLastOf(indicative[1], "o", "igo") + ";*" +
                       ReplaceLastOf(indicative[1], "o", "yo");
      for (int person = 1; person <= 6; ++person)
        subjunctive[person] += ";*" + ReplaceLastOf(subjunctive[person], "ro", "roig") + ";*" +
                               ReplaceLastOf(subjunctive[person], "ro", "roy");
      break;
    case kVer: VerCompoundAccents(stem, present); break;
    case kYacer:
      indicative[1] = "*" + indicative[1] + ";*" + ReplaceLastOf(indicative[1], "zco", "zgo") +
                      ";*" + ReplaceLastOf(indicative[1], "zco", "go");
      for (int person = 1; person <= 6; ++person)
        subjunctive[person] += ";*" + ReplaceLastOf(subjunctive[person], "yazc", "yazg") + ";*" +
                               ReplaceLastOf(subjunctive[person], "yazc", "yag");
      break;
    case kDenostar:
    case kAterrar:
    case kModel99:
    case kAdecuar:
    case kModel101: RegularAlternatives(rec, verbClass, present); break;
    case kBalbucir:
      verbClass = 1;
      BalbucirPresent(present);
      break;
    case kRehuir:
      for (int person : kStressedPersons) {
        indicative[person] += ";" + ReplaceLastOf(indicative[person], "u", "ú"_cp);
        subjunctive[person] += ";" + ReplaceLastOf(subjunctive[person], "u", "ú"_cp);
      }
      break;
    case kModel105: Model105Present(stem, verbClass, present); break;
    case kModel106:
      for (int person = 1; person <= 6; ++person) {
        indicative[person] = ReplaceLastOf(indicative[person], "#", "");
        subjunctive[person] = ReplaceLastOf(subjunctive[person], "#", "");
      }
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Preterite, imperfect subjunctive and future subjunctive.

// Items 2a, 1b, 1a5 and 1a6: persons 3 and 6 close the stem vowel (durmi\xF3, pidi\xF3).
void PreteriteStemVowel(const Text& stem, const ModelItems& items, Persons& persons) {
  if (items.n2a < 0 && items.n1b < 0 && !items.has1a5 && !items.has1a6) return;
  if (!items.has1a5 && !items.has1b1 && !items.has2a1)
    persons[3] = "*" + ReplaceLastOf(stem, "o", "u");
  else
    persons[3] = "*" + ReplaceLastOf(stem, "e", "i");
  persons[6] = persons[3];
}

// The slot of person p's weak preterite ending in a class of 1 to 3 (2c1:
// the i-less set).
int WeakPreteriteSlot(const ModelItems& items, int verbClass, int person) {
  if (verbClass == 1) return 36 + person;
  return items.n2c == 1 ? 54 + person : 6 * verbClass + 30 + person;
}

// The weak preterite: the endings of the class.
void WeakPreterite(const ModelItems& items, int verbClass, Persons& persons) {
  if (verbClass < 1 || verbClass > 3) return;
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  for (int person = 1; person <= 6; ++person)
    JoinStemInPlace(persons[person], endings[WeakPreteriteSlot(items, verbClass, person)],
                    verbClass);
}

// Item 2b{x>y}: the strong preterite; y is the first person, its last letter
// that person's ending; a stem in j or u takes "eron" in person 6.
void StrongPreterite(const Text& stem, int verbClass, const Text& from, Text to, Persons& persons) {
  std::array<Text, 7> endings;
  for (int person = 1; person <= 6; ++person) endings[person] = GetEnding(60 + person);
  persons[3] = persons[6] = stem;
  endings[1] = Text(1, LastChar(to));
  if (to.empty()) endings[1].clear();
  to = LeftStr(to, Length(to) - 1);
  if (LastChar(to) == 'j' || LastChar(to) == 'u') endings[6] = "eron";
  for (int person = 1; person <= 6; ++person)
    persons[person] =
        "*" + JoinStem(ReplaceLastOf(persons[person], from, to), endings[person], verbClass);
}

// The models ModelPreterite changes.
bool HasOwnPreterite(int model) {
  return model == kSer || model == kIr || model == kDar || model == kHacer || model == kPudrir ||
         model == kVer;
}

// Whether the preterite of rec is no more than its stem joined to the weak
// endings of its class (JoinStem): no item of the stem vowel (2a, 1b, 1a5,
// 1a6), no strong preterite, no model ModelPreterite changes.
bool PlainPreterite(const TVerbRecord& rec, const ModelItems& items, int verbClass) {
  return verbClass >= 1 && verbClass <= 3 && items.n2a < 0 && items.n1b < 0 && !items.has1a5 &&
         !items.has1a6 && !items.strong2b.present && !HasOwnPreterite(rec.Model);
}

// The preterite forms the models ser/ir, dar, hacer, pudrir and ver change.
void ModelPreterite(const TVerbRecord& rec, Persons& persons) {
  if (!HasOwnPreterite(rec.Model)) return;  // the list decides for every path
  const Text& stem = rec.Stem;
  switch (rec.Model) {
    case kSer:
    case kIr: persons[3] = ReplaceLastOf(persons[3], "o", "e"); break;
    case kDar:
      persons[3] = ReplaceLastOf(persons[3], "o", "io");
      if (stem != "d") {
        persons[1] += ";" + ReplaceLastOf(persons[1], "i", "í"_cp);
        persons[3] += ";" + ReplaceLastOf(persons[3], "o", "ó"_cp);
      }
      break;
    case kHacer:
      if (stem != "hac" && stem != "deshac") {
        persons[1] += ";" + ReplaceLastOf(persons[1], "i", "í"_cp);
        persons[3] += ";" + ReplaceLastOf(persons[3], "i", "í"_cp);
      }
      break;
    case kPudrir: persons[1] += ";" + ReplaceLastOf(persons[1], "u", "o"); break;
    case kVer:
      for (int person = 1; person <= 6; ++person)
        persons[person] = StripFormMarkers(persons[person]);
      persons[3] = ReplaceLastOf(persons[3], "o", "io");
      if (stem != "v") {
        persons[1] = ReplaceLastOf(persons[1], "i", "í"_cp);
        persons[3] = ReplaceLastOf(persons[3], "o", "ó"_cp);
      } else {
        persons[1] = "+" + persons[1];
        persons[3] = "+" + persons[3];
      }
      break;
    default: break;
  }
}

// The stems of the subjunctives made from the preterite's person 6
// (hablaron -> habla-): its base and vowel, the vowel accented in person 4
// (habl\xE1-ramos); soler's future subjunctive marked.
class SubjunctiveStems {
 public:
  SubjunctiveStems(const TVerbRecord& rec, std::string_view sixth) {
    const int length = Length(sixth);
    const char vowel = CharAt(sixth, length - 3);
    const std::string_view base = sixth.substr(0, static_cast<size_t>(std::max(0, length - 4)));
    if (rec.TenseVariant != 0 && rec.Model == kSoler) plain_ = accented_ = "_";
    plain_.append(base).append(1, vowel);
    accented_.append(base).append(vowel == '\0' ? Text() : AccentVowel(vowel));
  }
  const Text& operator[](int person) const { return person == 4 ? accented_ : plain_; }
  // True when the stems hold a ";" (the base comes from the input word).
  bool HasSeparator() const { return plain_.find(';') != Text::npos; }

 private:
  Text plain_;
  Text accented_;
};

// The endings of the three subjunctives of person p: slots 66 + p (-ra),
// 72 + p (-se) and 78 + p (-re).
constexpr int kRaSlot = 66, kSeSlot = 72, kReSlot = 78;

// The subjunctives of every person as person forms: the future's -re form,
// or the imperfect's -ra form, ";" and the -se form.
void SubjunctiveFromPreterite(const TVerbRecord& rec, const SubjunctiveStems& stems,
                              Persons& persons) {
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  for (int person = 1; person <= 6; ++person) {
    const Text& stem = stems[person];
    if (rec.TenseVariant != 0)
      Assemble(persons[person], {stem, endings[kReSlot + person]});
    else
      Assemble(persons[person],
               {stem, endings[kRaSlot + person], ";", stem, endings[kSeSlot + person]});
  }
}

// Each of the -ra and -se alternatives of an imperfect subjunctive person,
// followed by change of it.
template <class Change>
Text EachWithChange(const Text& form, Change change) {
  const Text ra = GetAlternative(form, 1);
  const Text se = GetAlternative(form, 2);
  return ra + ";" + change(ra) + ";" + se + ";" + change(se);
}

// The models ModelPreteriteAlternatives changes.
bool HasPreteriteAlternatives(int model) {
  return model == kPlacer || model == kFreir || model == kYacer || model == kModel105;
}

// The alternatives of placer, fre\xEDr, yacer and model 105 in these tenses.
void ModelPreteriteAlternatives(const TVerbRecord& rec, Persons& persons) {
  if (!HasPreteriteAlternatives(rec.Model)) return;  // the list decides for every path
  const Text& stem = rec.Stem;
  const bool preterite = rec.Mood == 0;
  const bool future = rec.Mood == 1 && rec.TenseVariant != 0;
  switch (rec.Model) {
    case kPlacer:
      if (preterite) {
        persons[3] += ";*" + ReplaceLastOf(persons[3], "ació"_cp, "ugo");
        persons[6] += ";*" + ReplaceLastOf(persons[6], "ac", "ugu");
      } else if (future) {
        persons[3] += ";*" + ReplaceLastOf(persons[3], "ac", "ugu");
      } else {
        persons[3] = EachWithChange(
            persons[3], [](const Text& form) { return "*" + ReplaceLastOf(form, "ac", "ugu"); });
      }
      break;
    case kFreir:
      if (preterite) {
        for (int person : {3, 6})
          persons[person] += ";\xBD" + ReplaceLastOf(persons[person], "i", "iy");
      } else {
        for (int person = 1; person <= 6; ++person) {
          const std::string_view from = person == 4 ? "ié"_cp : "ie";
          const std::string_view to = person == 4 ? "iyé"_cp : "iye";
          if (future)
            persons[person] +=
                ";\xBD" + ReplaceLastOf(GetAlternative(persons[person], 1), from, to);
          else
            persons[person] = EachWithChange(persons[person], [&](const Text& form) {
              return "\xBD" + ReplaceLastOf(form, from, to);
            });
        }
      }
      break;
    case kYacer:
      if (preterite) {
        for (int person = 1; person <= 6; ++person)
          persons[person] +=
              ";\xBD" +
              ReplaceLastOf(stem, "ac",
                            ListItem("ogue/oguiste/ogo/oguimos/oguisteis/oguieron/", person));
        persons[1] += ";\xBD" + ReplaceLastOf(stem, "ac", "ogui");
      }
      break;
    case kModel105: {
      const Text lastLetter(1, LastChar(stem));
      auto regular = [&lastLetter](std::string_view form) {
        return ReplaceLastOf(StripFormMarkers(form), "i" + lastLetter, "e" + lastLetter);
      };
      if (preterite) {
        for (int person : {3, 6}) persons[person] += ";" + regular(persons[person]);
      } else if (future) {
        for (int person = 1; person <= 6; ++person)
          persons[person] += ";" + regular(persons[person]);
      } else {
        for (int person = 1; person <= 6; ++person)
          persons[person] = EachWithChange(persons[person], regular);
      }
      break;
    }
    default: break;
  }
}

// One alternative of a person form in two pieces, the one after the other: a
// stem and its ending, or the whole alternative and nothing.
struct TwoPieces {
  std::string_view head;
  std::string_view tail;

  size_t size() const { return head.size() + tail.size(); }
  char at(size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
  char* CopyTo(char* out) const {
    return std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), out));
  }
};

// Whether an alternative of imperfect subjunctive person p is of the -ra
// series: "ra" at 1-based position length - after - 1 (from 1 at least),
// after being the letters that follow the series' own in p's ending
// (hablara, hablaras, ...).
bool InRaSeries(const TwoPieces& alternative, int person) {
  static constexpr int kAfterSeries[7] = {0, 0, 1, 0, 3, 2, 1};
  const int length = static_cast<int>(alternative.size());
  const int position = std::max(1, length - kAfterSeries[person] - 1);
  return position < length && alternative.at(static_cast<size_t>(position - 1)) == 'r' &&
         alternative.at(static_cast<size_t>(position)) == 'a';
}

// The imperfect subjunctive joined into one forms string, each person with
// the -ra and -se series the imperfectSubjunctive option asks for, in its
// order. forEach(person, visit) calls visit with each alternative of the
// person in turn; size bounds the persons joined as they are.
template <class ForEach>
Text JoinImperfectSubjunctive(size_t size, ForEach forEach) {
  const int option = SpanishOptions().imperfectSubjunctive;
  // The series taken first and whether the other one follows; with any
  // other option every alternative in its place.
  const bool series = option >= 0 && option <= 3;
  const bool raFirst = option <= 1;
  const bool both = option == 1 || option == 2;
  // Picking leaves no person longer: the text is made at that length once
  // and cut to what was written.
  Text joined(size, '/');
  char* out = joined.data();
  // One person's alternatives, each with whether it is of the -ra series.
  thread_local std::vector<std::pair<TwoPieces, bool>> alternatives;
  for (int person = 1; person <= 6; ++person) {
    alternatives.clear();
    forEach(person, [&](const TwoPieces& alternative) {
      alternatives.emplace_back(alternative, series && InRaSeries(alternative, person));
    });
    bool first = true;
    auto take = [&](bool every, bool ra) {
      for (const auto& [alternative, isRa] : alternatives) {
        if (!every && isRa != ra) continue;
        if (!first) *out++ = ';';
        first = false;
        out = alternative.CopyTo(out);
      }
    };
    take(!series, raFirst);
    if (series && both) take(false, !raFirst);
    *out++ = '/';
  }
  joined.resize(static_cast<size_t>(out - joined.data()));
  return joined;
}

// The imperfect subjunctive of person forms (";"-separated alternatives).
Text JoinImperfectSubjunctive(const Persons& persons) {
  size_t size = 6;
  for (int person = 1; person <= 6; ++person) size += persons[person].size();
  return JoinImperfectSubjunctive(size, [&persons](int person, auto visit) {
    const std::string_view form = persons[person];
    size_t start = 0;
    while (true) {
      const size_t end = form.find(';', start);
      visit(TwoPieces{form.substr(start, end == std::string_view::npos ? end : end - start), {}});
      if (end == std::string_view::npos) return;
      start = end + 1;
    }
  });
}

// The imperfect subjunctive straight from its stems and endings, when no
// ending holds alternatives of its own.
Text JoinImperfectSubjunctive(const SubjunctiveStems& stems, const Conj_esp::EndingList& endings) {
  size_t size = 6;
  for (int person = 1; person <= 6; ++person)
    size += 2 * stems[person].size() + endings[kRaSlot + person].size() +
            endings[kSeSlot + person].size() + 1;
  return JoinImperfectSubjunctive(size, [&stems, &endings](int person, auto visit) {
    visit(TwoPieces{stems[person], endings[kRaSlot + person]});
    visit(TwoPieces{stems[person], endings[kSeSlot + person]});
  });
}

// ---------------------------------------------------------------------------
// Imperative.

// The gerund of a stem, with the enclitic "se" of a reflexive verb.
Text GerundForm(const Text& stem, int verbClass, bool reflexive) {
  Text form;
  if (verbClass == 1)
    form.append(stem).append("ando");
  else if (verbClass == 2 || verbClass == 3)
    form = JoinStem(stem, "iendo", verbClass);
  else
    form = stem;
  if (reflexive) {
    const char vowel = CharAt(form, Length(form) - 3);
    if (IsVowel(vowel)) form = ReplaceLastOf(form, std::string_view(&vowel, 1), AccentVowel(vowel));
    form += "se";
  }
  return form;
}

// Puts the written accent of a reflexive imperative on one alternative: the
// first vowel met scanning backwards from position length - fromEnd gets its
// accent. A vowel that already carries an accent stays as it is; a "y"
// before a vowel is a consonant and an unaccented i or u before a vowel is a
// glide, so the scan passes over both (l\xEDmpiate, constr\xFAyete).
Text AccentAlternative(std::string_view alternative, int fromEnd) {
  Text out(alternative);
  for (int position = Length(out) - fromEnd; position >= 1; --position) {
    const char letter = CharAt(out, position);
    if (!IsVowel(letter)) continue;
    const char next = CharAt(out, position + 1);
    if ((letter == 'y' || letter == U'ÿ'_cp) && IsVowel(next)) continue;
    if ((letter == 'i' || letter == 'u') && IsVowel(next) && next != 'y') continue;
    if (kAcuteVowels.find(letter) != std::string_view::npos) return out;
    const Text accented = AccentVowel(letter);
    if (accented.size() == 1) SetCharAt(out, position, accented[0]);
    return out;
  }
  return out;
}

// The stressed syllable of a reflexive imperative takes its written accent
// (l\xE1vate): counted back past the pronoun, one more past a silent u.
void ReflexiveImperativeAccents(int model, Persons& persons) {
  static constexpr int kSyllableFromEnd[7] = {0, 0, 1, 1, 3, 0, 2};
  const bool silentU = model == kColgar || model == kJugar || model == kNegar || model == kTrocar ||
                       model == kAveriguar || model == kLlegar || model == kBuscar ||
                       model == kAterrar;
  const bool silentUInSecond =
      model == kErguir || model == kSeguir || model == kDelinquir || model == kDistinguir;
  for (int person : {2, 3, 4, 6}) {
    int fromEnd = kSyllableFromEnd[person];
    if (silentU && (person == 3 || person == 6)) ++fromEnd;
    if (silentUInSecond && person == 2) fromEnd = 2;
    persons[person] = MapAlternatives(persons[person], [fromEnd](std::string_view alternative) {
      return AccentAlternative(alternative, fromEnd);
    });
  }
}

// Items 5a (the bare stem: ten, pon), 5b (kImperativeChanges) and 5c0 (the
// third person first: vale;val).
void TuImperativeItems(const Text& stem, const ModelItems& items, const Text& thirdPerson,
                       Persons& persons) {
  if (items.n5a == 0) persons[2] = "*" + stem;
  const int item5b = items.n5b;
  if (item5b >= 1 && item5b <= 4)
    persons[2] = "*" + ReplaceLastOf(persons[2], kImperativeChanges[item5b].from,
                                     kImperativeChanges[item5b].to);
  if (items.has5c0) persons[2] = "*" + thirdPerson + ";" + persons[2];
}

// The tu and vamos forms of haber, tener, decir, ir, poner, valer and venir.
void ModelImperative(const TVerbRecord& rec, bool reflexive, Persons& persons) {
  const Text& stem = rec.Stem;
  switch (rec.Model) {
    case kHaber:
      persons[2] = "*he";
      if (!reflexive) persons[2] += ";*hé"_cp;
      break;
    case kTener:
      if (!reflexive && stem != "ten") persons[2] = ReplaceLastOf(persons[2], "e", "é"_cp);
      break;
    case kDecir:
      if (stem == "dec") persons[2] = "*di";
      break;
    case kIr: persons[4] = (reflexive ? "*vámonos;"_cp : "*vamos;") + persons[4]; break;
    case kPoner:
      if (!reflexive && stem != "pon") persons[2] = ReplaceLastOf(persons[2], "o", "ó"_cp);
      break;
    case kValer:
      if (!reflexive) persons[2] = ReplaceLastOf(persons[2], "e", "*");
      break;
    case kVenir:
      if (!reflexive && stem != "ven") persons[2] = ReplaceLastOf(persons[2], "e", "é"_cp);
      break;
    default: break;
  }
}

// The reflexive pronoun after every alternative; persons 4 and 5 lose their
// last letter before it (lavemos -> lav\xE9monos, lavad -> lavaos).
void AttachReflexivePronouns(const TVerbRecord& rec, Persons& persons) {
  for (int person = 2; person <= 6; ++person) {
    const Text pronoun = Conj_esp::GetPronoun(1, person);
    persons[person] = MapAlternatives(persons[person], [&](std::string_view alternative) {
      Text form(alternative);
      if (person == 4 || person == 5) form = LeftStr(form, Length(form) - 1);
      return form + pronoun;
    });
  }
  if (rec.SubClass == 0 && rec.VerbClass == 3) persons[5] = ReplaceLastOf(persons[5], "i", "+í"_cp);
}

// The reflexive imperatives the models write apart.
void ModelReflexiveImperative(const TVerbRecord& rec, Persons& persons) {
  const Text& stem = rec.Stem;
  auto thirdPersons = [&persons](std::string_view from, std::string_view to) {
    persons[3] = ReplaceLastOf(persons[3], from, to);
    persons[6] = ReplaceLastOf(persons[6], from, to);
  };
  switch (rec.Model) {
    case kSer: persons[2] = "*sete;*séte"_cp; break;
    case kEstar:
      persons[2] = stem + "*ate";
      persons[3] = stem + "*ese";
      persons[6] = stem + "*ense";
      break;
    case kHaber:
      thirdPersons("ay", "áy"_cp);
      persons[2] += ";" + ReplaceLastOf(persons[2], "he", "hé"_cp);
      break;
    case kCaer:
    case kTraer: thirdPersons("aí"_cp, "ái"_cp); break;
    case kConstruir:
      // The accent scan has already marked the stressed u; only an
      // alternative that is still unaccented gets it here.
      for (int person : {2, 3, 6})
        persons[person] = MapAlternatives(persons[person], [](std::string_view alternative) {
          return HasAcuteVowel(alternative) ? Text(alternative)
                                            : ReplaceLastOf(alternative, "u", "ú"_cp);
        });
      break;
    case kIr:
      persons[3] = "*váyase"_cp;
      persons[6] = "*váyanse"_cp;
      persons[5] = "*idos";
      persons[4] = "*vámonos"_cp;
      break;
    case kOir:
      persons[2] = ReplaceLastOf(persons[2], "o", "ó"_cp);
      thirdPersons("oí"_cp, "ói"_cp);
      break;
    case kPlacer: persons[3] = ReplaceLastOf(persons[3], "egú"_cp, "égu"_cp); break;
    case kRaer:
      thirdPersons("aí"_cp, "ái"_cp);
      thirdPersons("ay", "áy"_cp);
      break;
    case kRoer:
      thirdPersons("oí"_cp, "ói"_cp);
      thirdPersons("oy", "óy"_cp);
      break;
    case kSatisfacer:
    case kYacer:
      persons[2] =
          ReplaceLastOf(stem, "a", "á"_cp) + "ete;" + ReplaceLastOf(stem, "c", "z") + "te+";
      break;
    case kValer:
      // valerse: the irregular copy of the third person takes the accent
      // too, which makes it the same form as the regular one.
      persons[2] = "*" + ReplaceLastOf(stem, "a", "á"_cp) + "ete";
      break;
    case kVer: persons[2] = stem + "*ete"; break;
    case kModel73:
    case kModel77: thirdPersons("ú"_cp, "u"); break;
    default: break;
  }
}

}  // namespace

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "a",    "co",    "de",    "di",    "en",    "em",    "ex",     "im",    "in",   "re",
    "con",  "com",   "des",   "dis",   "mal",   "pre",   "pro",    "sub",   "ante", "bien",
    "tras", "entre", "inter", "sobre", "super", "trans", "contra", "circun"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  Text rule;
  bool found = false;
  int model = 0;
  if (EndsWith(rec.Stem, "se")) {
    model = Conj_esp::LookUpVerb(languageId, rec.Stem, rule, found);
    rec.SetRule(rule);
    rec.FoundInDatabase = found ? 1 : 0;
    rec.Stem.resize(rec.Stem.size() - 2);  // without its "se"
    rec.Reflexive = 1;
  } else {
    rec.Reflexive = 0;
  }
  if (model == 0) {
    model = Conj_esp::LookUpVerb(languageId, rec.Stem, rule, found);
    rec.SetRule(rule);
    rec.FoundInDatabase = found ? 1 : 0;
  }
  if (rec.FoundInDatabase == 0) {
    // An unlisted compound of a listed irregular verb (entredecir, antever).
    const common::CompoundOfListedVerb compound = common::FindCompoundOfListedVerb(
        languageId, rec.Stem, kCompoundPrefixes, &Conj_esp::LookUpVerb);
    if (compound.model != 0) {
      model = compound.model;
      rec.SetRule(compound.rule);
    }
  }
  rec.VerbClass = static_cast<uint8_t>(Conj_esp::EndingClass(rec.Stem));
  if (model == 0 && rec.VerbClass != 0) model = rec.VerbClass + 4;
  rec.Model = static_cast<uint8_t>(model);
  rec.SubClass = static_cast<uint8_t>(Conj_esp::AccentedEnding(rec.Stem));
  rec.Stem.resize(rec.Stem.size() < 2 ? 0 : rec.Stem.size() - 2);
  if (rec.Model == kPudrir) rec.Stem = ReplaceLastOf(rec.Stem, "podr", "pudr");
}

namespace {

// Whether the present of rec is no more than its stem joined to the endings
// of its class (JoinStem): no present item in the model's rule or in the
// verb's own, no accented infinitive ending, no model ModelPresent changes.
bool PlainPresent(const TVerbRecord& rec, const ModelItems& items) {
  const int verbClass = EffectiveClass(rec);
  return verbClass >= 1 && verbClass <= 3 && rec.SubClass != 1 && !items.c0.present &&
         items.n1a < 0 && items.n1b < 0 && items.n1c < 0 && items.n1d < 0 && items.n1e < 0 &&
         !HasOwnPresent(rec.Model) && (rec.Rule.empty() || GetRuleTagNumber("1a", rec.Rule) < 0);
}

// The ending of person p of a plain present: the indicative's or the
// subjunctive's of the class (as AddPresentEndings takes them), the
// subjunctive's person 1 that of person 3.
const Text& PlainPresentEnding(const Conj_esp::EndingList& endings, int verbClass, bool subjunctive,
                               int person) {
  const int slot = subjunctive ? (verbClass == 1 ? 6 : 0) : 6 * verbClass - 6;
  return endings[slot + (subjunctive && person == 1 ? 3 : person)];
}

// Both moods of the present before the voseo, built into present; verbClass
// receives the class the voseo follows.
void BuildPresentForms(const TVerbRecord& rec, PresentForms& present, int& verbClass) {
  const ModelItems& items = ItemsOf(rec.Model);
  const Text& stem = rec.Stem;
  verbClass = EffectiveClass(rec);
  for (int person = 1; person <= 6; ++person)
    present.indicative[person] = present.subjunctive[person] = stem;

  StressedAccent(items, present);
  const int item1e = items.n1e;
  WholeSubjunctiveStem(stem, item1e, present);
  Diphthong(stem, items.n1a, present);
  const int item1b = items.n1b;
  CloseVowel(stem, item1b, present);
  const int item1c = items.n1c;
  FirstPersonChange(stem, item1c, present);
  StressedY(stem, items, present);
  const int item1d = items.n1d;
  IrregularFirstPerson(rec, item1d, present);
  if (item1b >= 0 || item1c >= 0 || item1d >= 0) present.SetSubjunctive(present.indicative[1]);

  // The verb's own rule (most verbs have none).
  Text from, to;
  if (!rec.Rule.empty() && GetRuleTagSubstitution("1a", rec.Rule, from, to))
    present.ReplaceInStressed(from, to, "");
  // Model 106 keeps its stems apart from the endings' spelling changes.
  if (rec.Model == kModel106)
    for (int person = 1; person <= 6; ++person) {
      present.indicative[person] += "#";
      present.subjunctive[person] += "#";
    }

  AddPresentEndings(verbClass, items, present);
  if (rec.SubClass == 1) AccentedEndingStress(items, present);
  WholeTenseItem(rec, item1e, present);
  ModelPresent(rec, verbClass, present);
}

// The present of both moods and the voseo's class, built once per verb and
// request for the codes of both moods and the imperative. The forms are held
// through a pointer: keeping them moves no text.
struct BuiltPresent {
  std::unique_ptr<PresentForms> forms;
  int verbClass = 0;
};

const BuiltPresent& PresentOf(const TVerbRecord& rec) {
  static RequestMemo<BuiltPresent> memo;
  if (const BuiltPresent* kept = memo.Find(rec)) return *kept;
  BuiltPresent built;
  built.forms = std::make_unique<PresentForms>();
  BuildPresentForms(rec, *built.forms, built.verbClass);
  return memo.Keep(rec, std::move(built));
}

}  // namespace

Text Present(const TVerbRecord& rec) {
  const bool voseo = SpanishOptions().voseo != 0 && rec.Mood == 0;
  if (!voseo && PlainPresent(rec, ItemsOf(rec.Model))) {
    // Stem and endings joined straight into the forms string.
    const int verbClass = EffectiveClass(rec);
    const Conj_esp::EndingList endings = Conj_esp::Endings();
    std::array<std::string_view, 7> persons{};
    for (int person = 1; person <= 6; ++person)
      persons[person] = PlainPresentEnding(endings, verbClass, rec.Mood == 1, person);
    return Conj_esp::StemJoins(rec.Stem, verbClass).JoinPersons(persons);
  }
  const BuiltPresent& built = PresentOf(rec);
  if (voseo) {
    Persons indicative = built.forms->indicative;
    indicative[2] = Conj_esp::VoseoForm(indicative[5], built.verbClass);
    if (SpanishOptions().voseo == 2) indicative[6] = indicative[5];
    return JoinPersons(indicative);
  }
  return JoinPersons(rec.Mood == 1 ? built.forms->subjunctive : built.forms->indicative);
}

Text Past(const TVerbRecord& rec) {
  const ModelItems& items = ItemsOf(rec.Model);
  const int verbClass = EffectiveClass(rec);
  std::string_view stem = rec.Stem;
  Text longStem;
  if (items.has1e4) {
    longStem = Short30(rec.Stem + "e");
    stem = longStem;
  }
  const int item2c = items.n2c;
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  const bool voseo = SpanishOptions().voseo != 0 && rec.Mood == 0;
  const bool regular = item2c != 2 && item2c != 3 && verbClass >= 1 && verbClass <= 3;
  if (regular && !voseo) return JoinStemAndEndings(stem, endings, 6 * verbClass + 12);
  auto appendForm = [&](Text& out, int person) {
    if (item2c == 2)
      out.append(1, '*').append(ListItem("iba/ibas/iba/íbamos/ibais/iban/"_cp, person));
    else if (item2c == 3)
      out.append(1, '*').append(ListItem("era/eras/era/éramos/erais/eran/"_cp, person));
    else if (regular)
      out.append(stem).append(endings[6 * verbClass + 12 + person]);
    else
      out.append(stem);
  };
  if (!voseo) {
    Text joined;
    for (int person = 1; person <= 6; ++person) {
      appendForm(joined, person);
      joined.push_back('/');
    }
    return joined;
  }
  Persons persons;
  for (int person = 1; person <= 6; ++person) appendForm(persons[person], person);
  const Text vos = Conj_esp::VoseoForm(persons[5], verbClass);
  if (StripFormMarkers(persons[2]) != StripFormMarkers(vos)) persons[2] += ";" + vos;
  if (SpanishOptions().voseo == 2) persons[6] += ";" + persons[5];
  return JoinPersons(persons);
}

namespace {

// The preterite before its alternatives and the voseo, the ground of the
// three tenses of the routine below: built once per verb and request (held
// through a pointer, as the present is).
const Persons& PreteriteOf(const TVerbRecord& rec, const ModelItems& items, int verbClass) {
  static RequestMemo<std::unique_ptr<Persons>> memo;
  if (const std::unique_ptr<Persons>* kept = memo.Find(rec)) return **kept;
  auto built = std::make_unique<Persons>();
  Persons& persons = *built;
  for (int person = 1; person <= 6; ++person) persons[person] = rec.Stem;
  PreteriteStemVowel(rec.Stem, items, persons);
  if (items.strong2b.present)
    StrongPreterite(rec.Stem, verbClass, items.strong2b.from, items.strong2b.to, persons);
  else
    WeakPreterite(items, verbClass, persons);
  ModelPreterite(rec, persons);
  return *memo.Keep(rec, std::move(built));
}

}  // namespace

Text PreteriteStemTenses(const TVerbRecord& rec) {
  const ModelItems& items = ItemsOf(rec.Model);
  const int verbClass = EffectiveClass(rec);
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  const bool alternatives = HasPreteriteAlternatives(rec.Model);
  // A plain preterite is joined from stem and endings; any other is built
  // once per request (PreteriteOf).
  const bool plain = PlainPreterite(rec, items, verbClass);
  // The forms are built in buffers kept from call to call.
  thread_local Persons persons;
  if (rec.Mood == 0) {
    const bool asBuilt = SpanishOptions().voseo == 0 && !alternatives;
    if (plain) {
      std::array<std::string_view, 7> weak{};
      for (int person = 1; person <= 6; ++person)
        weak[person] = endings[WeakPreteriteSlot(items, verbClass, person)];
      Conj_esp::StemJoins joins(rec.Stem, verbClass);
      if (asBuilt) return joins.JoinPersons(weak);
      for (int person = 1; person <= 6; ++person) joins.Join(persons[person], weak[person]);
    } else {
      const Persons& preterite = PreteriteOf(rec, items, verbClass);
      if (asBuilt) return JoinPersons(preterite);
      persons = preterite;
    }
  } else {
    // The subjunctives are made from the preterite's person 6 alone.
    Text plainSixth;
    if (plain)
      Conj_esp::StemJoins(rec.Stem, verbClass)
          .Join(plainSixth, endings[WeakPreteriteSlot(items, verbClass, 6)]);
    const SubjunctiveStems stems(rec, plain ? plainSixth : PreteriteOf(rec, items, verbClass)[6]);
    // Each person's two alternatives written straight from stem and ending.
    if (rec.TenseVariant == 0 && !alternatives && !endings.HasAlternatives() &&
        !stems.HasSeparator())
      return JoinImperfectSubjunctive(stems, endings);
    SubjunctiveFromPreterite(rec, stems, persons);
  }
  ModelPreteriteAlternatives(rec, persons);

  if (rec.Mood == 1 && rec.TenseVariant == 0) return JoinImperfectSubjunctive(persons);
  if (rec.Mood == 1 && rec.TenseVariant != 0 && SpanishOptions().archaicFutureSubjunctive != 0)
    for (int person = 1; person <= 6; ++person)
      persons[person] = ReplaceInAlternatives(persons[person], "", "\xBD");
  if (rec.Mood == 0 && SpanishOptions().voseo != 0) {
    persons[2] = Conj_esp::VoseoForm(persons[5], verbClass);
    if (SpanishOptions().voseo == 2) persons[6] = persons[5];
  }
  return JoinPersons(persons);
}

Text FutureAndConditional(const TVerbRecord& rec) {
  const ModelItems& items = ItemsOf(rec.Model);
  const int verbClass = EffectiveClass(rec);
  // The future stem: the infinitive, or by items 3a (cabr-), 3b (har-, dir-) and 3c (tendr-).
  Text futureStem;
  if (!items.has3) {
    futureStem.append(rec.Stem).append(Conj_esp::ClassEnding(verbClass, false));
  } else if (items.has3a) {
    futureStem.append(1, '*').append(rec.Stem).push_back('r');
  } else if (items.has3b) {
    Text shortened = LeftStr(rec.Stem, Length(rec.Stem) - 1);
    if (rec.Model == kDecir) shortened = ReplaceLastOf(shortened, "e", "i");
    futureStem.append(1, '*').append(shortened).push_back('r');
  } else {
    futureStem.append(1, '*').append(rec.Stem).append("dr");
  }
  if (Length(futureStem) > kShortLen) futureStem.resize(kShortLen);
  if (rec.Model == kSoler) futureStem.insert(futureStem.begin(), '_');
  // Stem and ending joined straight into the forms string.
  const Conj_esp::EndingList endings = Conj_esp::Endings();
  const int first = rec.TenseVariant == 0 ? 24 : 84;
  if (rec.Model != kPudrir) return JoinStemAndEndings(futureStem, endings, first);
  // pudrir: the first person also with o (podrir\xE9).
  Text joined;
  for (int person = 1; person <= 6; ++person) {
    const size_t start = joined.size();
    joined.append(futureStem).append(endings[first + person]);
    if (person == 1) {
      const Text form = joined.substr(start);
      joined.append(1, ';').append(ReplaceLastOf(form, "u", "o"));
    }
    joined.push_back('/');
  }
  return joined;
}

Text Infinitive(const TVerbRecord& rec) {
  Text form = rec.Stem;
  form.append(Conj_esp::ClassEnding(rec.VerbClass, rec.SubClass == 1));
  if (rec.Reflexive == 1) form += "se";
  if (rec.Model == kPudrir) form += ";" + ReplaceLastOf(form, "u", "o");
  Text from, to;
  if (!rec.Rule.empty()) {
    if (GetRuleTagSubstitution("0a", rec.Rule, from, to)) form = ReplaceLastOf(form, from, to);
    if (GetRuleTagSubstitution("0b", rec.Rule, from, to)) form += ";" + to;
  }
  form.push_back('/');
  return form;
}

Text Gerund(const TVerbRecord& rec) {
  const ModelItems& items = ItemsOf(rec.Model);
  const int verbClass = EffectiveClass(rec);
  const int item1a = items.n1a, item1b = items.n1b;
  Text gerundStem = rec.Stem;
  if (item1a == 5 || item1b == 1)
    gerundStem = "*" + ReplaceLastOf(rec.Stem, "e", "i");
  else if (item1a == 6 || item1b == 2)
    gerundStem = "*" + ReplaceLastOf(rec.Stem, "o", "u");
  // poder closes its vowel in the gerund as in its preterite (pudiendo).
  else if (rec.Model == kPoder)
    gerundStem = "*" + ReplaceLastOf(rec.Stem, "o", "u");
  Text form = GerundForm(gerundStem, verbClass, rec.Reflexive == 1);
  if (rec.Model == kFreir) form += ";\xBD" + ReplaceLastOf(form, "i", "iy");
  if (rec.Model == kSoler) form = "_" + form;
  if (rec.Model == kModel105) form += ";" + GerundForm(rec.Stem, verbClass, rec.Reflexive == 1);
  form.push_back('/');
  return form;
}

Text Participle(const TVerbRecord& rec) {
  const ModelItems& items = ItemsOf(rec.Model);
  const int verbClass = EffectiveClass(rec);
  Text from, to, form;
  if (!items.participle4a.present) {
    form.append(rec.Stem).append(verbClass == 1 ? "ado" : "ido");
    if (items.has2c1) form = "+" + ReplaceLastOf(form, "i", "í"_cp);
  } else {
    form = "*" + ReplaceLastOf(rec.Stem, items.participle4a.from, items.participle4a.to);
  }
  if (rec.Model == kSoler || rec.Reflexive == 1) form = "_" + form;
  if (!rec.Rule.empty()) {
    if (GetRuleTagSubstitution("4b", rec.Rule, from, to))
      form += ";" + to;
    else if (GetRuleTagSubstitution("4a", rec.Rule, from, to))
      form = "*" + to;
  }
  form.push_back('/');
  return form;
}

Text SubjunctiveImperative(TVerbRecord rec) {
  rec.Mood = 1;
  rec.Reflexive = 0;
  const Text subjunctive = Present(rec);
  Text out = "/";
  for (int person = 2; person <= 6; ++person) out += ListItem(subjunctive, person) + "/";
  return out;
}

Text Imperative(const TVerbRecord& rec) {
  if (rec.Mood == 1) return SubjunctiveImperative(rec);
  const ModelItems& items = ItemsOf(rec.Model);
  const bool reflexive = rec.Reflexive == 1;
  const Text& stem = rec.Stem;
  Persons persons;

  // Persons 3, 4 and 6 are the subjunctive's; tu the indicative's third
  // person; vosotros the infinitive's vowel with "d".
  // (The voseo of the indicative changes persons 2 and 6 only.)
  Text plainThird;
  const Text* third = &plainThird;
  if (PlainPresent(rec, items)) {
    const int verbClass = EffectiveClass(rec);
    const Conj_esp::EndingList endings = Conj_esp::Endings();
    Conj_esp::StemJoins joins(stem, verbClass);
    for (int person : {3, 4, 6})
      joins.Join(persons[person], PlainPresentEnding(endings, verbClass, true, person));
    joins.Join(plainThird, PlainPresentEnding(endings, verbClass, false, 3));
  } else {
    const PresentForms& present = *PresentOf(rec).forms;
    for (int person : {3, 4, 6}) persons[person] = present.subjunctive[person];
    third = &present.indicative[3];
  }
  persons[5]
      .append(stem)
      .append(Conj_esp::ClassEnding(rec.VerbClass, rec.SubClass == 1).substr(0, 1))
      .push_back('d');
  if (Length(persons[5]) > kShortLen) persons[5].resize(kShortLen);
  const Text& thirdPerson = *third;
  persons[2] = thirdPerson;

  if (reflexive) ReflexiveImperativeAccents(rec.Model, persons);
  TuImperativeItems(stem, items, thirdPerson, persons);
  ModelImperative(rec, reflexive, persons);
  if (reflexive) {
    AttachReflexivePronouns(rec, persons);
    ModelReflexiveImperative(rec, persons);
  }
  // decir's compounds: the tu form also in -ice (predice).
  if (rec.Model == kDecir && stem != "dec")
    persons[2] += ";" + (reflexive ? ReplaceLastOf(persons[2], "í"_cp, "ice")
                                   : ReplaceLastOf(persons[2], "i", "ice"));

  if (!reflexive && SpanishOptions().voseo != 0) {
    persons[2] = Conj_esp::VoseoImperative(persons[5], rec.VerbClass);
    if (SpanishOptions().voseo == 2) persons[6] += ";" + persons[5];
  }
  persons[1].clear();
  return JoinPersons(persons);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_esp
