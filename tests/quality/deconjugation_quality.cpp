// How well the shipped rules find the verb of a form: every form of every
// simple tense of 2,000 verbs spread over each list that has rules. The guess
// list must hold the verb for at least 99.5% of the forms, and its first
// guess must be the verb (or another verb that truly has the form) for at
// least 90%. Slow: an optional target (TAMLOR_QUALITY_TESTS).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "selvan8/deconjugator.h"
#include "selvan8/morpho.h"
#include "tests/common/sample_forms.h"

namespace tamlor {
namespace {

Text NameOf(const Text& line) {
  size_t cut = line.find('{');
  if (cut == Text::npos) cut = line.find('[');
  return line.substr(0, cut);
}

TEST(DeconjugationQuality, ShippedRulesFindTheVerbsOfTheirForms) {
  ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0);
  ResetOptionsToDefaults();
  int languages = 0;
  for (int id = 1; id <= TEvalResource::kMaxRuleLanguage; ++id) {
    if (!HasDeconjugationRules(id) || TEvalResource::BuiltIn().RuleCount(id) == 0) continue;
    ++languages;
    const std::vector<SampleForm> forms = SimpleTenseForms(id, 2000);
    int listed = 0;
    int first = 0;
    for (const SampleForm& f : forms) {
      std::vector<Text> lines;
      GuessLemmas(TEvalResource::BuiltIn(), id, f.form, lines, true, false);
      bool found = false;
      for (size_t i = 0; i + 1 < lines.size(); ++i) found = found || NameOf(lines[i]) == f.verb;
      listed += found;
      if (lines.size() > 1) {
        const Text& top = lines.front();
        const Text entry = top.substr(0, top.find('['));
        first += NameOf(top) == f.verb || entry.find('{') == Text::npos ||
                 CandidateProducesForm(id, f.form, entry);
      }
    }
    const double listedShare = 100.0 * listed / forms.size();
    const double firstShare = 100.0 * first / forms.size();
    std::printf("language %d: %zu forms, verb listed %.2f%%, first guess right %.2f%%\n", id,
                forms.size(), listedShare, firstShare);
    EXPECT_GE(listedShare, 99.5) << "language " << id;
    EXPECT_GE(firstShare, 90.0) << "language " << id;
  }
  EXPECT_GT(languages, 0);
  ClearVerbDbIndex();
}

}  // namespace
}  // namespace tamlor
