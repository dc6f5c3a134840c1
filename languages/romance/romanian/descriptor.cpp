// Romanian (language id 5): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Each person k (1..6) of a "/"-list, framed by a prefix and a suffix.
Text PerPerson(const Text& prefix, const Text& personList, const Text& suffix) {
  Text out;
  for (int k = 1; k <= 6; ++k) out += prefix + GetSlashItem(personList, k) + suffix + "/";
  return out;
}

// Code 25: "o s\xE5 " + each person of the present subjunctive.
Text Subjunctive(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 1;
  const Text present = StripFormMarkers(BuildPresent(rec));
  return present.empty() ? Text() : PerPerson("o s\xE5 ", present, "");
}

// Code 26: each person of "avea" + " s\xE5 fi " + the participle.
Text PerfectSubjunctive(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 0;
  const Text participle = GetSlashItem(BuildParticiple(rec, 0), 1);
  return participle.empty() ? Text() : PerPerson("", "am/ai/are/avem/aveTi/au/", " s\xE5 fi " + participle);
}

// Code 27: each person of "oi/\xEEi/a/..." + " " + the infinitive.
Text Future(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 0;
  Text infinitive = CopyFrom(GetSlashItem(BuildInfinitive(rec), 1), 3);
  if (rec.Reflexive == 1) infinitive = CopyFrom(infinitive, 4);
  return infinitive.empty() ? Text() : PerPerson("", "oi/\xEEi/a/om/\xEETi/or/", " " + infinitive);
}

}  // namespace

void RegisterRomanian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {5},
      .folder = "romance/romanian",
      .unit = "Taiv_Rom",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), R("Preterite", sm), R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "avea",
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      .codes = {CodeOwn(25, &Subjunctive), CodeOwn(26, &PerfectSubjunctive), CodeOwn(27, &Future)},
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages
