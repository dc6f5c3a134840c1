/*
 * Stands in for real language modules so that tests can see which routines are called and with
 * what record. Registering an id installs the analysis function and one generated routine for each
 * name in a fixed list. The analysis fills the record from scripted verbs or from defaults, and
 * the routines log their call and then return scripted or default forms. The log and both scripts
 * sit in one shared state, which is emptied when a FakeModules object is created and again when it
 * is destroyed, so a test scripts its answers after creating the object.
 */
#include "fake_language_module.h"

#include <cstdlib>
#include <utility>

#include "kernel/text.h"

namespace tamlor::testing_fake {

FakeState& State() {
  static FakeState state;
  return state;
}

namespace {

void FakeAnalyse(int, const Text& word, TVerbRecord& rec) {
  State().log.push_back("analyse " + word);
  // Refused words have already been logged, so a test can still see the attempt. The empty test
  // comes first and guards the look at the first letter.
  if (word.empty() || word[0] == 'x') {
    rec.Model = 0;
    return;
  }
  auto it = State().verbs.find(word);
  FakeVerb v = it != State().verbs.end() ? it->second : Verb(word);
  // A scripted verb without a stem falls back to the whole word.
  rec.SetStem(v.stem.empty() ? word : v.stem);
  rec.Model = v.model;
  rec.Auxiliary = v.auxiliary;
  rec.SubClass = v.subClass;
  rec.Reflexive = v.reflexive;
  rec.SetRule(v.rule);
  rec.FoundInDatabase = 1;
}

std::string Flags(const TVerbRecord& rec, int arg) {
  return " M" + std::to_string(rec.Mood) + " C" + std::to_string(rec.Compound) + " V" +
         std::to_string(rec.TenseVariant) + " a" + std::to_string(arg) + " " + rec.Stem;
}

// Default forms: six persons "<stem><person>/", or one item "<stem>-pp/" for
// the participles.
Text DefaultForms(const std::string& name, const TVerbRecord& rec) {
  if (name == "Participle" || name == "Supine") return rec.Stem + "-pp/";
  Text out;
  // The stem "habl" gives "habl1/habl2/" and so on to "habl6/", so a test can tell which person
  // ended up where.
  for (int k = 1; k <= 6; ++k) out += rec.Stem + std::to_string(k) + "/";
  return out;
}

// The signature has no room for a name, so the template index supplies it: each instantiation is a
// separate function bound to one entry of RoutineNames.
template <size_t I>
Text Routine(const TVerbRecord& rec, int arg) {
  const std::string& name = RoutineNames()[I];
  State().log.push_back(name + Flags(rec, arg));
  auto it = State().forms.find(name);
  // A scripted form replaces the whole answer, whatever the stem, mood or person.
  return it != State().forms.end() ? it->second : DefaultForms(name, rec);
}

Text OwnTenseForms(const Text& verb, int code, bool pronouns, uint8_t& found) {
  State().log.push_back("GetTenseForms " + verb + " " + std::to_string(code) +
                        (pronouns ? " p" : ""));
  found = 1;
  return "own/";
}

template <size_t... I>
std::vector<std::pair<std::string, TenseRoutine>> MakeRoutines(std::index_sequence<I...>) {
  return {{RoutineNames()[I], &Routine<I>}...};
}

// The index sequence needs a compile-time count, which the run-time vector of names cannot give.
constexpr size_t kRoutineCount = 31;

}  // namespace

const std::vector<std::string>& RoutineNames() {
  static const std::vector<std::string> names = {
      "Present",
      "Past",
      "PreteriteStemTenses",
      "Preterite",
      "FutureAndConditional",
      "Future",
      "Conditional",
      "Potential",
      "Pluperfect",
      "Imperative",
      "Infinitive",
      "Infinitives",
      "Gerund",
      "Participle",
      "SecondParticiple",
      "InflectedInfinitive",
      "NominalForms",
      "DictionaryForm",
      "ContinuousTense",
      "ConditionalByCode",
      "NumberedTense",
      "PrincipalParts",
      "Passive",
      "Supine",
      "PastParticiple",
      "FuturePerfect",
      "Active",
      "Participles",
      "RootAndImperative",
      "VerbalNoun",
      "Perfect",
  };
  return names;
}

FakeModules::FakeModules(std::vector<int> ids) {
  if (RoutineNames().size() != kRoutineCount) std::abort();  // the two lists must agree
  for (int id : ids) {
    FakeModule m;
    m.analyse = &FakeAnalyse;
    m.routines = MakeRoutines(std::make_index_sequence<kRoutineCount>());
    // Only these two ids answer whole tense requests themselves.
    if (id == 19 || id == 60) m.tenseForms = &OwnTenseForms;
    modules_.push_back(std::make_unique<ScopedModule>(id, std::move(m)));
  }
  State() = FakeState{};
}

FakeModules::~FakeModules() {
  // The registrations end before the state they log into is emptied.
  modules_.clear();
  State() = FakeState{};
}

std::vector<std::string> RoutineCalls() {
  std::vector<std::string> out;
  // Matches the prefix at position 0 only, so "analyse " further along a line does not drop it.
  for (const auto& line : State().log)
    if (line.rfind("analyse ", 0) != 0) out.push_back(line);
  return out;
}

// Scripted verbs and forms stay in place.
void ClearLog() { State().log.clear(); }

}  // namespace tamlor::testing_fake
