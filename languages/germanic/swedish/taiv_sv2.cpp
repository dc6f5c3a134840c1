// The second Swedish entry (language 19): the principal parts of a listed
// verb, built by the routines of language 21 with modern forms only.
#include "kernel/language_options.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tense_codes.h"
#include "kernel/verb_db.h"
#include "languages/germanic/swedish/conj_sve.h"
#include "languages/germanic/swedish/options.h"
#include "languages/germanic/swedish/taiv_sve.h"

namespace tamlor::Taiv_sv2 {

namespace {

// Holds "Gamla former" at 0 and the archaic forms hidden for one call and
// restores both on every way out.
class ModernFormsOnly {
 private:
  ScopedOption oldForms_{SwedishOptions().oldForms, 0};
  ScopedOption showArchaic_{AllLanguagesOptions().showArchaic, 0};
};

Text PrincipalParts(const TVerbRecord& rec) {
  const ModernFormsOnly modern;
  const Text parts = GetSlashItem(Taiv_sve::Present(rec), 1) + "/" +
                     GetSlashItem(Taiv_sve::Past(rec), 1) + "/" +
                     GetSlashItem(Taiv_sve::Imperative(rec), 2) + "/" +
                     GetSlashItem(Taiv_sve::Supine(rec), 1) + "/";
  return FilterArchaicForms(parts);
}

Text InfinitiveOnly(const TVerbRecord& rec) {
  const ModernFormsOnly modern;
  return FilterArchaicForms(Taiv_sve::Infinitive(rec));
}

// The code this module answers with the principal parts.
constexpr int kPrincipalParts = 1;
static_assert(kAnsweredCodes[0] == kPrincipalParts && kAnsweredCodes[1] == tense::kInfinitive);

// The analysis of the last verb asked: a page or a batch line asks every
// code of one verb, and all but two of them only report whether the verb is
// listed. Kept while the verb database, the registered languages and the
// options stay as they were.
struct LastAnalysis {
  bool valid = false;
  Text verb;
  uint64_t database = 0;
  uint64_t registry = 0;
  OptionValues options;
  TVerbRecord rec;
  uint8_t languageAfter = 0;  // the current language the analysis left
};

const TVerbRecord& Analysed(const Text& verb) {
  thread_local LastAnalysis last;
  if (last.valid && last.verb == verb && last.database == VerbDbGeneration() &&
      last.registry == RegistryGeneration() && last.options.AreCurrent()) {
    CurrentLanguage = last.languageAfter;
    return last.rec;
  }
  last.valid = false;
  TVerbRecord rec;
  rec.LanguageId = Conj_sve::kLanguage;
  rec.SetStem(verb);
  Taiv_sve::AnalyseVerb(Conj_sve::kLanguage, rec.Stem, rec);
  last.rec = rec;
  last.languageAfter = CurrentLanguage;
  last.verb = verb;
  last.database = VerbDbGeneration();
  last.registry = RegistryGeneration();
  last.options = OptionValues::Current();
  last.valid = true;
  return last.rec;
}

}  // namespace

Text PrincipalPartLabels() { return "Present/Past/Imperative/Supine/"; }

Text GetTenseForms(const Text& verb, int tenseCode, bool pronouns, uint8_t& found) {
  const TVerbRecord& analysed = Analysed(verb);
  found = analysed.FoundInDatabase;
  if (!found || analysed.Model == 0) return {};
  // Every other code is empty: the record is copied only for these two.
  const bool parts = tenseCode == kPrincipalParts;
  if (!parts && (tenseCode != tense::kInfinitive || pronouns)) return {};
  if (parts && pronouns) return PrincipalPartLabels();
  TVerbRecord rec = analysed;
  rec.Mood = 0;
  rec.Compound = 0;
  return parts ? PrincipalParts(rec) : InfinitiveOnly(rec);
}

}  // namespace tamlor::Taiv_sv2
