// Fakish: the module (analysis and tense routines) and its descriptor.
#include "tests/kernel/fake_language/fakish.h"

#include "kernel/endings.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"

namespace tamlor::Taiv_fak {
namespace {

// The ending list: present endings (slots 1-6), past endings (7-12), then the
// pronoun row (13-18) and the reflexive row (19-24).
constexpr const char* kEndings[] = {
    "o,as,a,amos,",  "an,ant,i,is,",   "it,imos,in,int,",
    "jo,tu,lo,nos,", "vos,los,me,te,", "se,nos,vos,se,",
};

// Joins the endings of six consecutive slots to the stem, with a slash after each form, the last
// one included. With the stem "habl" and firstSlot 1 it gives
// "hablo/hablas/habla/hablamos/hablan/hablant/".
Text Persons(const TVerbRecord& rec, int firstSlot) {
  Text out;
  for (int i = 0; i < 6; ++i) out += rec.Stem + GetEnding(kLanguage, firstSlot + i) + "/";
  return out;
}

// Mood 1 of the present reads "que" before each person.
void AdjustPronouns(PronounColumn& P) {
  // Any other code keeps its bare pronouns. The column is indexed by person from 1 to 6, not from
  // 0.
  if (P.code == 1)
    for (int i = 1; i <= 6; ++i) P[i] = "que " + P[i];
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.LanguageId = static_cast<uint8_t>(languageId);
  // The length test refuses a bare "ar", so an accepted verb has a stem of at least one letter.
  // Model 0 marks the refusal, and the stem is then left as it was.
  if (!EndsWith(word, "ar") || Length(word) < 3) {
    rec.Model = 0;
    return;
  }
  rec.SetStem(LeftStr(word, Length(word) - 2));
  rec.Model = 1;
  rec.FoundInDatabase = 1;
}

Text Present(TVerbRecord rec) { return Persons(rec, 1); }
// The past endings start at slot 7, so "habl" begins with "habli/".
Text Past(TVerbRecord rec) { return Persons(rec, 7); }
Text Infinitive(TVerbRecord rec) { return rec.Stem + "ar/"; }
Text Participle(TVerbRecord rec) { return rec.Stem + "ado/"; }

const LanguageDescriptor& FakishDescriptor() {
  using namespace marks;
  // The auxiliary "avar" ends in "ar" itself, so AnalyseVerb accepts it and "avo hablado" can be
  // built. With base 12, person 1 reads slot 13, "jo", and its reflexive slot 19, "me".
  static const LanguageDescriptor kDescriptor{
      .ids = {kLanguage},
      .folder = "tests/kernel/fake_language",
      .unit = "Taiv_fak",
      .name = "Fakish",
      .silCode = "FAK",
      .unitCode = "fak",
      .family = "Made-up, Test",
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout = "Nominal forms(20|22)/Indicative/+Present(0|10)/Past(2|12)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), s), _, _, _, _, _,
                R(TAMLOR_ROUTINE(Infinitive)), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "avar",
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 12,
      .compoundJoin = CompoundJoin::Plain,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_fak
