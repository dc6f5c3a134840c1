// The cost of reverse lookup on the shipped Spanish data: the guesses of
// 10,000 forms (every form of the simple tenses of verbs spread over the
// list) through the engine's analyser, first and cached call, and as a
// late-bound client of the selvan8 library reads them (Inflection, Count,
// every Item's Name and percentage, NextWord). BM_FirstLookup/<id> asks, in
// every language with rules, up to 12,000 one-word forms of the simple tenses
// of every listed verb, shuffled, each once: the first lookup of a form
// (us_per_form), the indexes built at the language's first lookup included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "platform/automation/automation.h"
#include "selvan8/morpho.h"
#include "tests/common/sample_forms.h"

namespace tamlor {
namespace {

constexpr int kForms = 10000;

const std::vector<SampleForm>& Forms() {
  static const std::vector<SampleForm> forms = [] {
    std::vector<SampleForm> all;
    RegisterBuiltInLanguages();  // the sample forms are conjugated here
    if (OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db") != 0) return all;
    ResetOptionsToDefaults();
    all = SimpleTenseForms(1, 250);
    if (all.size() > kForms) all.resize(kForms);
    return all;
  }();
  return forms;
}

void BM_GuessesFirstCall(benchmark::State& state) {
  const std::vector<SampleForm>& forms = Forms();
  if (forms.size() < kForms)
    return state.SkipWithError("no Spanish verb list; build the project first");
  for (auto _ : state) {
    for (const SampleForm& f : forms) {
      TMorpho morpho;  // nothing kept from the form before
      morpho.SetLanguage(1);
      morpho.Word = f.form;
      benchmark::DoNotOptimize(morpho.GuessCount());
    }
  }
  state.SetItemsProcessed(state.iterations() * forms.size());
}
BENCHMARK(BM_GuessesFirstCall)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GuessesCachedCall(benchmark::State& state) {
  const std::vector<SampleForm>& forms = Forms();
  if (forms.size() < kForms)
    return state.SkipWithError("no Spanish verb list; build the project first");
  std::vector<TMorpho> analysers(forms.size());
  for (size_t i = 0; i < forms.size(); ++i) {
    analysers[i].SetLanguage(1);
    analysers[i].Word = forms[i].form;
    analysers[i].GuessCount();
  }
  for (auto _ : state)
    for (TMorpho& m : analysers) benchmark::DoNotOptimize(m.GuessCount());
  state.SetItemsProcessed(state.iterations() * forms.size());
}
BENCHMARK(BM_GuessesCachedCall)->Unit(benchmark::kMillisecond);

void BM_GuessesThroughAutomation(benchmark::State& state) {
  const std::vector<SampleForm>& forms = Forms();
  if (forms.size() < kForms)
    return state.SkipWithError("no Spanish verb list; build the project first");
  ::setenv("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry", 1);
  ::unsetenv("TAMLOR_SELVAN8_DATA");
  AutoObject morphology;
  try {
    AutoObject languages = AutoObject::Create("Selvan8.Languages");
    morphology = languages.Obj("Item", languages.Get("GetIndex", std::u16string(u"spa")).AsInt32())
                     .Obj("Morphology");
  } catch (const std::exception& e) {
    return state.SkipWithError((std::string("selvan8 is not usable: ") + e.what()).c_str());
  }
  std::vector<std::u16string> wide;
  for (const SampleForm& f : forms) wide.push_back(AnsiToUnicodeCP(kAnsiCodePage, f.form));
  for (auto _ : state) {
    for (const std::u16string& form : wide) {
      morphology.Put("Inflection", form);
      const AutoObject guesses = morphology.Obj("Guesses");
      const int count = guesses.Get("Count").AsInt32();
      for (int i = 0; i < count; ++i) {
        const AutoObject guess = guesses.Obj("Item", static_cast<int32_t>(i));
        benchmark::DoNotOptimize(guess.Get("Name"));
        benchmark::DoNotOptimize(guess.Get("percentage"));
      }
      benchmark::DoNotOptimize(morphology.Get("NextWord"));
    }
  }
  state.SetItemsProcessed(state.iterations() * wide.size());
}
BENCHMARK(BM_GuessesThroughAutomation)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr size_t kFirstLookupForms = 12000;

// Distinct one-word forms of every listed verb of the language, shuffled.
std::vector<Text> EveryListedVerbsForms(int id) {
  RegisterBuiltInLanguages();
  if (OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db") != 0) return {};
  ResetOptionsToDefaults();
  std::set<Text> seen;
  std::vector<Text> forms;
  for (const SampleForm& f : SimpleTenseForms(id, VerbCount(id)))
    if (seen.insert(f.form).second) forms.push_back(f.form);
  std::shuffle(forms.begin(), forms.end(), std::mt19937(1));
  if (forms.size() > kFirstLookupForms) forms.resize(kFirstLookupForms);
  return forms;
}

void BM_FirstLookup(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::vector<Text> forms = EveryListedVerbsForms(id);
  if (forms.empty()) return state.SkipWithError("no verb list; build the project first");
  for (auto _ : state) {
    for (const Text& form : forms) {
      TMorpho morpho;
      morpho.SetLanguage(id);
      morpho.Word = form;
      benchmark::DoNotOptimize(morpho.GuessCount());
    }
  }
  state.counters["forms"] = static_cast<double>(forms.size());
  state.counters["us_per_form"] = benchmark::Counter(
      static_cast<double>(forms.size()) / 1e6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The languages with deconjugation rules and a verb list.
void RuleLanguages(benchmark::internal::Benchmark* b) {
  for (const int id :
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31})
    b->Arg(id);
}
BENCHMARK(BM_FirstLookup)
    ->ArgName("language")
    ->Apply(RuleLanguages)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace tamlor
