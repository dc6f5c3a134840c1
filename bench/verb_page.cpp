// The cost of one Spanish verb page as the object model asks for it: setting
// the word (analysis, known flag, one conjugation per tense code of the
// layout), then the HTML table of every tense the rows list, each cell of
// which runs the conjugation again. Also the whole page from the template.
// Needs the Spanish list in the built verb.db.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_db.h"
#include "selvan8/verb_object.h"

namespace tamlor {
namespace {

constexpr int kSpanish = 1;
const std::string kDataFolder = std::string(TAMLOR_OUT_DIR) + "/selvan8/";

bool OpenSpanish(benchmark::State& state) {
  if (OpenVerbDatabase(kDataFolder + "verb.db") != 0 || VerbCount(kSpanish) <= 0) {
    state.SkipWithError("verb.db with the Spanish list is missing; build the project first");
    return false;
  }
  return true;
}

// The tense codes of a row: the fourth TAB field, each code followed by "|".
std::vector<int> RowCodes(const Text& row) {
  std::vector<int> codes;
  const Text list = FieldOf(3, "\t", row);
  size_t start = 0;
  for (size_t bar = list.find('|'); bar != Text::npos;
       start = bar + 1, bar = list.find('|', start)) {
    codes.push_back(static_cast<int>(StrToIntDef(list.substr(start, bar - start), -1)));
  }
  return codes;
}

std::vector<Text> SplitRows(const std::u16string& raw) {
  std::vector<Text> rows;
  Text row;
  for (char16_t c : raw) {
    if (c == u'\r') continue;
    if (c == u'\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += static_cast<char>(c);  // the rows are ASCII
    }
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

void BM_SpanishRowsAndTables(benchmark::State& state) {
  if (!OpenSpanish(state)) return;
  TMyVerb verb(kDataFolder);
  size_t bytes = 0;
  for (auto _ : state) {
    verb.SetWord(kSpanish, 0, "hablar");
    for (const Text& row : SplitRows(verb.GetTensesRaw())) {
      for (int code : RowCodes(row)) bytes += verb.TenseHtml(code).size();
    }
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_SpanishRowsAndTables)->Unit(benchmark::kMillisecond);

void BM_SpanishPageFromTemplate(benchmark::State& state) {
  if (!OpenSpanish(state)) return;
  TMyVerb verb(kDataFolder);
  verb.SetWord(kSpanish, 0, "hablar");
  size_t bytes = 0;
  for (auto _ : state) bytes += verb.GetPage().size();
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_SpanishPageFromTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamlor
