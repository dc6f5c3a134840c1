/*
 * Urdu's verb routines, each a thin forward to the shared Hindustani code. One constant module
 * record, holding language id 49 and the ToScript function, tells that code which language it
 * serves. AnalyseVerb fills a record, and Infinitive and NumberedTense then build their forms from
 * a copy of it.
 */
#include "languages/other/urdu/taiv_urd.h"

#include <algorithm>
#include <string_view>

#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"
#include "languages/other/hindi/hindustani.h"

namespace tamlor::Taiv_urd {
namespace {

constexpr int kLanguage = 49;
const Hindustani::Module kModule{kLanguage, &ToScript};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  Hindustani::AnalyseVerb(kModule, languageId, word, rec);
}
Text Infinitive(TVerbRecord rec) { return Hindustani::Infinitive(kModule, rec); }
Text NumberedTense(TVerbRecord rec, int n) { return Hindustani::NumberedTense(kModule, rec, n); }

// Only puts two backslashes before the romanised form; no letter is converted here, and an empty
// form still gets the mark.
Text ToScript(const Text& form) { return "\\\\" + form; }

Text ModelRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }
int LookUp(int languageId, const Text& infinitive, Text& rule, bool& found) {
  return Hindustani::LookUp(kModule, languageId, infinitive, rule, found);
}
Text TenseStem(const Text& stem, int n, int model) {
  return Hindustani::TenseStem(kModule, stem, n, model);
}
// No module is passed, so the join sees just the stem and the ending.
Text JoinPerfective(const Text& stem, const Text& ending) {
  return Hindustani::JoinPerfective(stem, ending);
}
Text JoinFuture(const Text& stem, const Text& ending) {
  return Hindustani::JoinFuture(stem, ending);
}

}  // namespace tamlor::Taiv_urd
