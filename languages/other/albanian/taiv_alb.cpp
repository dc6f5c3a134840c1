#include "languages/other/albanian/taiv_alb.h"

#include <iterator>
#include <string>

#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

// The items of the model's rule, N being the tense index in decimal:
//   Na {x>y}            the stem's last x becomes y
//   Nh {>w}             the word w stands before the stem
//   Ns {x>t1;...;t6}    person i is the stem with its last x -> ti; no endings
//   Np m                entry m (2 or more) of the ending table joined to the persons
//   Nj {x>y}            the third person's last x becomes y
// The verb's own rule may hold "0x" (a stem correction) and "0R"/"0r" (a
// second glossary headword).
namespace tamlor::Taiv_alb {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

// Six endings per entry, first singular to third plural, each followed by a
// comma. Entries 1 and 2 are the personal pronouns.
// clang-format off
constexpr const char* kAlbanianEndings[] = {
    "unë,ti,ai,ne,ju,ata,"_cp,  // 1
    "unë,ti,ai,ne,ju,ata,"_cp,  // 2
    "oj,on,on,ojmë,oni,ojnë,"_cp,  // 3
    "oja,oje,onte,onim,onit,onin,",  // 4
    "ova,ove,oi,+uam,+uat,+uan,",  // 5
    "oj,osh,ojë,ojmë,oni,ojnë,"_cp,  // 6
    "oja,oje,onte,onim,onit,onin,",  // 7
    "+uakam,+uake,+uaka,+uakemi,+uakeni,+uakan,",  // 8
    "+uakësha,+uakëshe,+uakësh,+uakëshim,+uakëshit,+uakëshin,"_cp,  // 9
    "ofsha,ofsh,oftë,ofshim,ofshi,ofshin,"_cp,  // 10
    ",o,,,oni,,",  // 11
    "ohem,ohesh,ohet,ohemi,oheni,ohen,",  // 12
    "ohesha,oheshe,ohej,oheshim,oheshit,oheshin,",  // 13
    "ova,ove,oi,uam,uat,uan,",  // 14
    ",ohu,,,ohuni,,",  // 15
    "j,n,n,jmë,ni,jnë,"_cp,  // 16
    "ja,je,nte,nim,nit,nin,",  // 17
    "va,ve,u,më,të,në,"_cp,  // 18
    "j,sh,jë,jmë,ni,jnë,"_cp,  // 19
    "ja,je,nte,nim,nit,nin,",  // 20
    "kam,ke,ka,kemi,keni,kan,",  // 21
    "kësha,këshe,kësh,këshim,këshit,këshin,"_cp,  // 22
    "fsha,fsh,ftë,fshim,fshi,fshin,"_cp,  // 23
    ",,,,ni,,",  // 24
    "hem,hesh,het,hemi,heni,hen,",  // 25
    "hesha,heshe,hej,heshim,heshit,heshin,",  // 26
    "va,ve,,më,të,në,"_cp,  // 27
    ",hu,,,huni,,",  // 28
    ",,,im,ni,in,",  // 29
    "ja,je,te,nim,nit,nin,",  // 30
    "a,e,i,ëm,ët,ën,"_cp,  // 31
    ",ësh,ë,im,ni,in,"_cp,  // 32
    "sha,sh,të,shim,shi,shin,"_cp,  // 33
    ",,,,ni,,",  // 34
    "em,esh,et,emi,eni,en,",  // 35
    "esha,eshe,ej,eshim,eshit,eshin,",  // 36
    "a,e,,ëm,ët,ën,"_cp,  // 37
    ",u,,,uni,,",  // 38
    "*isha,*ishe,*ishte,*ishim,*ishit,*ishin,",  // 39
    "*em,*esh,*etë,*emi,*eni,*enë,"_cp,  // 40
    "*eshë,*e,*e,*emë,*etë,*enë,"_cp,  // 41
    "ofsha,ofsh,oftë,ofshim,ofshi,ofshin,"_cp,  // 42
    "*,*,*,*më,*ni,*në,"_cp,  // 43
    "*,*sh,*jë,*më,*ni,*në,"_cp,  // 44
    "ça,ç,stë,çim,çi,çin,"_cp,  // 45
    "m,sh,të,mi,ni,në,"_cp,  // 46
    ",,,*m,*ni,*n,",  // 47
    "ashë,e,a,amë,atë,anë,"_cp,  // 48
    "ja,je,te,nim,nit,nin,",  // 49
    "ha,he,hte,him,hit,hin,",  // 50
};
// clang-format on

constexpr int kEntries = static_cast<int>(std::size(kAlbanianEndings));

// The model of a verb the list lacks, by its citation ending.
int GuessModel(const Text& word) {
  if (word.ends_with("ohem")) return 15;
  if (word.ends_with("hem")) return 16;
  if (word.ends_with("em")) return 25;
  if (word.ends_with("oj")) return 10;
  if (word.ends_with("j")) return 11;
  return 20;
}

}  // namespace

Text EndingOf(int slot) {
  if (slot < 1 || slot > 6 * kEntries) return {};
  return FieldOf((slot - 1) % 6, ",", kAlbanianEndings[(slot - 1) / 6]);
}

Text Pronoun(int person) { return person >= 1 && person <= 6 ? EndingOf(person) : Text(); }

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0) rec.Model = static_cast<uint8_t>(GuessModel(rec.Stem));
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0a", C_alb::GetRule(rec.Model))) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) { return GetSlashItem(NumberedTense(rec, 1), 1) + "/"; }

Text Glossary(TVerbRecord rec) {
  const Text f = Infinitive(rec);
  Substitution s;
  if (s.Read("0R", rec.Rule)) return f + "_" + s.Apply(f);
  if (s.Read("0r", rec.Rule)) return "_" + s.Apply(f) + f;
  return f;
}

Text NumberedTense(TVerbRecord rec, int index) {
  if (rec.Model == 0 || index < 0 || index > 14) return {};
  const Text rule = C_alb::GetRule(rec.Model);
  const std::string n = std::to_string(index);
  Substitution s;
  if (s.Read(n + "a", rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read(n + "h", rule)) rec.Stem = Short30(s.to + " " + rec.Stem);
  if (index == 0) return Glossary(rec);

  Persons p = AllPersons(rec.Stem);
  if (s.Read(n + "s", rule)) {
    for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(rec.Stem, s.from, FieldOf(i - 1, ";", s.to));
  } else {
    const int entry = GetRuleTagNumber(n + "p", rule);
    if (entry >= 2 && entry <= kEntries)
      for (int i = 1; i <= 6; ++i) p[i] += EndingOf(6 * (entry - 1) + i);
  }
  if (s.Read(n + "j", rule)) p[3] = s.Apply(p[3]);

  if (index >= 12) return p[3] + "/";
  if (index == 4 || index == 7)
    for (int i = 1; i <= 6; ++i) p[i] = "do të "_cp + p[i];
  if (index == 5 || index == 6)
    for (int i = 1; i <= 6; ++i) p[i] = "të "_cp + p[i];
  if (index == 11)
    for (int i : {1, 3, 4, 6}) p[i].clear();
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_alb
