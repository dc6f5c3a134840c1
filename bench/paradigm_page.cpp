// The paradigm-class engine on the shipped Polish data: a whole page (the
// word set, then the table of every tense of the layout) for 1,000 verbs, and
// the reverse lookup of 10,000 inflected forms. Reads the packed resources
// the build writes beside the library's sources.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "paradigmcore/conjugator.h"

namespace tamlor::sto {
namespace {

std::map<std::string, std::string> ReadPacked() {
  std::map<std::string, std::string> bytes;
  for (const char* name : {"verb_pql", "code_pql"}) {
    std::ifstream in(std::string(TAMLOR_PARADIGM_DIR) + "/" + name + ".z", std::ios::binary);
    bytes[name] = std::string((std::istreambuf_iterator<char>(in)), {});
  }
  return bytes;
}

struct Polish {
  std::map<std::string, std::string> bytes = ReadPacked();
  TConjugator engine{"/tmp/", [this](std::string_view name) -> std::optional<std::string_view> {
                       auto it = bytes.find(std::string(name));
                       if (it == bytes.end() || it->second.empty()) return std::nullopt;
                       return std::string_view(it->second);
                     }};
  bool ok = false;
  Polish() {
    try {
      engine.SelectLanguage(engine.IndexOfCode("POL"));
      ok = engine.WordCount(0) > 0;
    } catch (const std::exception&) {
    }
  }
};

// Every form number of the layout, as the tense classes ask for them.
std::vector<int> LayoutNumbers() {
  std::vector<int> numbers;
  const std::u16string layout = Utf8ToUtf16(langrec[1].Layout);
  int n = 0;
  bool digits = false;
  for (char16_t c : layout) {
    if (c >= u'0' && c <= u'9') {
      n = n * 10 + (c - u'0');
      digits = true;
    } else {
      if (digits) numbers.push_back(n);
      n = 0;
      digits = false;
    }
  }
  return numbers;
}

void BM_PolishPageFor1000Verbs(benchmark::State& state) {
  Polish polish;
  if (!polish.ok) {
    state.SkipWithError("build the selvan8sto library first (the packed Polish data is missing)");
    return;
  }
  TConjugator& engine = polish.engine;
  const std::vector<int> numbers = LayoutNumbers();
  const int verbs = engine.WordCount(0);
  for (auto _ : state) {
    size_t size = 0;
    for (int i = 0; i < 1000; ++i) {
      engine.SetWord(engine.GetWideWordAt(0, i % verbs + 1));
      for (int n : numbers) size += engine.WordVerb().TenseHtml(n).size();
    }
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(BM_PolishPageFor1000Verbs)->Unit(benchmark::kMillisecond);

void BM_ReverseLookupOf10000Forms(benchmark::State& state) {
  Polish polish;
  if (!polish.ok) {
    state.SkipWithError("build the selvan8sto library first (the packed Polish data is missing)");
    return;
  }
  TStochasticConjugator& engine = polish.engine.Engine();
  std::vector<std::u16string> forms;
  for (int i = 0; forms.size() < 10000; ++i) {
    const std::u16string verb = engine.VerbAt(i % engine.VerbCount());
    const std::u16string list = engine.GetForm(3 + i % 4, verb);
    size_t start = 0;
    for (size_t end = list.find(u'/'); end != std::u16string::npos;
         start = end + 1, end = list.find(u'/', start)) {
      forms.push_back(list.substr(start, end - start));
    }
  }
  forms.resize(10000);
  engine.Lemmatize(u"x");  // the inverse rules are built on the first lookup
  for (auto _ : state) {
    int found = 0;
    for (const std::u16string& form : forms) found += !engine.Lemmatize(form).empty();
    state.counters["found"] = found;
  }
}
BENCHMARK(BM_ReverseLookupOf10000Forms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamlor::sto
