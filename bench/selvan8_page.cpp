// The cost of whole Spanish verb pages as a late-bound client of the selvan8
// library asks for them: put the verb into ActiveWord.Name, then walk
// TenseNames -> Item -> Tenses -> Item and read the HTML table of every
// tense. The library is created by ProgID from the build's class registry
// and runs on its shipped data folder (the whole Spanish list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/configuration.h"
#include "platform/automation/automation.h"
#include "selvan8/verb_object.h"

namespace tamlor {
namespace {

constexpr int kPages = 200;

struct Spanish {
  AutoObject languages;
  AutoObject word;
  std::vector<std::u16string> verbs;  // kPages verbs spread over the list
};

// Empty when the library cannot be created or has no Spanish list.
Spanish OpenSpanish(benchmark::State& state) {
  Spanish s;
  ::setenv("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry", 1);
  ::unsetenv("TAMLOR_SELVAN8_DATA");
  try {
    s.languages = AutoObject::Create("Selvan8.Languages");
    AutoObject spanish =
        s.languages.Obj("Item", s.languages.Get("GetIndex", std::u16string(u"spa")).AsInt32());
    AutoObject words = spanish.Obj("PartsOfSpeech").Obj("Item", 0).Obj("Words");
    const int count = words.Get("Count").AsInt32();
    if (count < kPages) throw std::runtime_error("the Spanish list is too short");
    for (int i = 0; i < kPages; ++i) {
      s.verbs.push_back(
          words.Obj("Item", static_cast<int32_t>(i * (count / kPages))).Get("Name").AsString());
    }
    s.word = spanish.Obj("ActiveWord");
  } catch (const std::exception& e) {
    state.SkipWithError(
        (std::string("selvan8 is not usable; build the project first: ") + e.what()).c_str());
    s.word.Reset();
  }
  return s;
}

// One page: the word put, then the table of every tense its rows list.
size_t Page(const AutoObject& word, const std::u16string& verb) {
  word.Put("Name", verb);
  size_t bytes = 0;
  AutoObject rows = word.Obj("TenseNames");
  const int rowCount = rows.Get("Count").AsInt32();
  for (int r = 0; r < rowCount; ++r) {
    AutoObject tenses = rows.Obj("Item", r).Obj("Tenses");
    const int tenseCount = tenses.Get("Count").AsInt32();
    for (int t = 0; t < tenseCount; ++t) {
      bytes += tenses.Obj("Item", t).Get("HTML").AsString().size();
    }
  }
  return bytes;
}

void BM_Selvan8Pages(benchmark::State& state) {
  Spanish s = OpenSpanish(state);
  if (!s.word) return;
  size_t bytes = 0;
  for (auto _ : state) {
    for (const std::u16string& verb : s.verbs) bytes += Page(s.word, verb);
  }
  benchmark::DoNotOptimize(bytes);
  // Seconds per page.
  state.counters["page"] = benchmark::Counter(
      kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Selvan8Pages)->Unit(benchmark::kMillisecond);

// The page of hablar alone, to set beside the same page made by the verb
// object in this process with the library's options (below).
void BM_Selvan8PageHablar(benchmark::State& state) {
  Spanish s = OpenSpanish(state);
  if (!s.word) return;
  size_t bytes = 0;
  for (auto _ : state) bytes += Page(s.word, u"hablar");
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_Selvan8PageHablar)->Unit(benchmark::kMillisecond);

// The same page without the automation layer: the verb object of this
// process over the library's data folder, with the options the library reads
// from it (its Spanish imperfect subjunctive in two forms, archaic forms
// shown), rows and then every tense's table.
void BM_KernelPageHablarWithLibraryOptions(benchmark::State& state) {
  const std::string folder = TAMLOR_OUT_DIR "/selvan8/";
  RegisterBuiltInLanguages();  // their options are the keys read
  LoadConfiguration(DefaultConfigurationLocation(folder));
  if (OpenVerbDatabase(folder + "verb.db") != 0) {
    state.SkipWithError("verb.db is missing; build the project first");
    return;
  }
  TMyVerb verb(folder);
  size_t bytes = 0;
  for (auto _ : state) {
    verb.SetWord(1, 0, "hablar");
    const std::u16string raw = verb.GetTensesRaw();
    for (size_t start = 0, end = raw.find(u"\r\n"); end != std::u16string::npos;
         start = end + 2, end = raw.find(u"\r\n", start)) {
      const std::u16string codes = raw.substr(start, end - start);
      // The fourth TAB field: codes, each followed by "|".
      size_t field = 0;
      for (int tabs = 0; tabs < 3 && field != std::u16string::npos; ++tabs) {
        field = codes.find(u'\t', field);
        if (field != std::u16string::npos) ++field;
      }
      if (field == std::u16string::npos) continue;
      int code = 0;
      for (size_t i = field; i < codes.size(); ++i) {
        if (codes[i] == u'|') {
          bytes += verb.TenseHtml(code).size();
          code = 0;
        } else {
          code = code * 10 + (codes[i] - u'0');
        }
      }
    }
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_KernelPageHablarWithLibraryOptions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamlor
