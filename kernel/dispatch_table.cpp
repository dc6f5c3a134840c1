#include "kernel/dispatch_table.h"

#include <array>

namespace tamlor {
namespace {

// Short names for the marks, so that each row of the table reads as one line.
constexpr uint16_t c = kMarkC, cx = kMarkCx, s = kMarkS, k = kMarkK, m = kMarkM, sm = kMarkSM,
                   n = kMarkN, b = kMarkB, V0 = kMarkV0, V1 = kMarkV1, Mood1 = kMarkMood1;

constexpr DispatchCell R(const char* routine, uint16_t marks = 0, CellPath path = CellPath::None) {
  return {routine, nullptr, marks, path};
}
// Two routines: the first for Mood 0, the second for Mood 1.
constexpr DispatchCell R2(const char* mood0, const char* mood1, uint16_t marks = 0) {
  return {mood0, mood1, marks, CellPath::None};
}
constexpr DispatchCell _{};

using P = CellPath;

// Columns: Present, Past, Preterite, Future, Conditional, Pluperfect,
// Imperative, Infinitive, Gerund, Participle, SecondParticiple,
// InflectedInfinitive.
constexpr DispatchRow kTable[] = {
    {1, "Taiv_esp",
     {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", m, P::P),
      R2("FutureAndConditional", "PreteriteStemTenses"), R("FutureAndConditional", m), _, R("Imperative", s),
      R("Infinitive", c), R("Gerund"), R("Participle"), _, _}},
    {2, "Taiv_Por",
     {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::G),
      R2("FutureAndConditional", "PreteriteStemTenses"), R("FutureAndConditional", m),
      R("PreteriteStemTenses", V0 | m, P::L), R("Imperative", sm), R("Infinitive", c), R("Gerund"),
      R("Participle"), _, R("InflectedInfinitive", m, P::P)}},
    {3, "Taiv_Fra",
     {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m | c),
      R("FutureAndConditional", m | c), R("FutureAndConditional", m | c), _, R("Imperative", sm),
      R("Infinitive", c), _, R("Participle"), R("SecondParticiple", c), _}},
    {4, "Taiv_Ita",
     {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m | c),
      R("FutureAndConditional", m | c), R("FutureAndConditional", m | c), _, R("Imperative", sm),
      R("Infinitive", c), R("Gerund", c), R("Participle"), R("SecondParticiple", c), _}},
    {5, "Taiv_Rom",
     {R("Present"), R("Past"), R("Preterite", sm), R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _, _}},
    {6, "Taiv_Gal",
     {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | s), R("PreteriteStemTenses", V1 | sm),
      R2("FutureAndConditional", "PreteriteStemTenses", s), R("FutureAndConditional", m | s),
      R("PreteriteStemTenses", V0 | sm), R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _,
      R("InflectedInfinitive", m)}},
    {7, "Taiv_Cat",
     {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::P),
      R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), _,
      R("Participle"), R("SecondParticiple"), _}},
    {8, "Taiv_Occ",
     {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::P),
      R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c),
      R("Gerund"), R("Participle"), _, _}},
    {9, "Taiv_Lat",
     {R("Present"), R("Past"), R("Preterite"), R("Future"), _, R("Pluperfect"), R("Imperative", 0, P::T),
      R("Infinitive"), R("Gerund"), R("Participle"), R("SecondParticiple"), _}},
    {10, "Taiv_Suo",
     {R("Present", 0, P::F), R("Past", 0, P::F), _, R("Potential"), R("Conditional"), _,
      R("Imperative", 0, P::F36), R("Infinitive", s, P::I), _, R("Participle", 0, P::J), _, R("Infinitives", s)}},
    {11, "Taiv_set",
     {R("Present", s), R("Past", s), _, _, _, _, _, R("Infinitive", s), _, R("NominalForms", 0, P::Item3), _,
      R("NominalForms", s)}},
    {12, "Taiv_sar",
     {R("Present", c), R("Past", c), R("Preterite", s), R("FutureAndConditional"), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _}},
    {15, "Taiv_Got",
     {R("Present"), R("Past", s), _, R("Passive"), _, _, R("Imperative", sm), R("Infinitive", s), _,
      R("Participle"), R("SecondParticiple"), _}},
    {16, "Taiv_ast",
     {R("Present", c), R("Past", c), R("Preterite", m, P::P), R("FutureAndConditional", m),
      R("FutureAndConditional", m), R("Pluperfect", V0 | sm), R("Imperative", sm), R("Infinitive", c), R("Gerund"),
      R("Participle"), _, _}},
    {17, "Taiv_ono",
     {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), R("Gerund"),
      R("Participle"), _, _}},
    {18, "Taiv_osw",
     {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"),
      R("SecondParticiple"), _}},
    {20, "Taiv_eng",
     {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _}},
    {21, "Taiv_sve",
     {R("Present", c, P::K), R("Past", c, P::Q), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Supine"), R("PastParticiple"), _}},
    {22, "Taiv_ger",
     {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", 0, P::X), R("Gerund"), R("Participle"), _, _}},
    {23, "Taiv_Oen",
     {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"),
      R("SecondParticiple"), _}},
    {24, "Taiv_ned",
     {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), R("SecondParticiple"), _}},
    {25, "Taiv_nor",
     {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _}},
    {26, "Taiv_dan",
     {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _}},
    {27, "Taiv_Mge",
     {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"),
      R("SecondParticiple"), _}},
    {28, "Taiv_ice",
     {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _}},
    {29, "Taiv_wel",
     {R("Present", s), R("Past", s), R("Preterite", s), _, _, R("Pluperfect"), R("Imperative", sm),
      R("Infinitive", s), _, R("Participle"), _, _}},
    {30, "Taiv_ire",
     {R("Present", s), R("Past", s), R("Preterite", s), R("FutureAndConditional", n), R("FutureAndConditional", n),
      _, R("Imperative", sm), R("Infinitive", s), R("VerbalNoun"), R("VerbalAdjective"), _, _}},
    {31, "Taiv_tur", {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _}},
    {32, "Taiv_cab", {R("Present", s), R("Past", s), _, _, _, _, _, R("Infinitive", s), _, _, _, _}},
    {33, "Taiv_hai",
     {R("Present", b), R("Past", s), R("Preterite", sm), R("FutureAndConditional", m), R("FutureAndConditional", m),
      _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {34, "Taiv_stl",
     {R("Present", s), R("Past", s), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {35, "Taiv_mrt",
     {R("Present", m), R("Past", m), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {36, "Taiv_pap",
     {R("Present", k), R("Past", m), _, R("Future", n), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {37, "Taiv_pcb",
     {R("Present"), R("Perfect"), R("Imperfect"), R("FutureAndConditional", n), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", s), _, R("Participle"), _, _}},
    {38, "Taiv_pcp",
     {R("Present", m), R("Past", m), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _}},
    {39, "Taiv_pcc",
     {R("Present", m), R("Perfect", m), R("Imperfect", m), R("FutureAndConditional", m),
      R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _}},
    {40, "Taiv_fcj",
     {R("Present", m), R("Past", m), R("Preterite", m), R("FutureAndConditional", m), R("FutureAndConditional", m),
      _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {41, "Taiv_dcs",
     {R("Present", m), R("Past", m), _, R("FutureAndConditional"), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {44, "Taiv_vla",
     {R("Present", s), R("Past", s), R("Preterite", s), R2("FuturePerfect", "Pluperfect", s), _,
      R("Pluperfect", 0, P::N), R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _}},
    {45, "Taiv_swa",
     {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {46, "Taiv_jiw", {R("ClauseInflections", s), _, _, _, _, _, _, R("Infinitive", s), _, _, _, _}},
    {47, "Taiv_hin", {_, _, _, _, _, _, _, R("Infinitive", s), _, _, _, _}},
    {48, "Taiv_sho",
     {R("Present", s), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {49, "Taiv_urd", {_, _, _, _, _, _, _, R("Infinitive", s), _, _, _, _}},
    {50, "Taiv_tam", {_, _, _, _, _, _, _, R("Infinitive", s), R("Gerund"), _, _, _}},
    {55, "Taiv_ooc",
     {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | s), R("PreteriteStemTenses", s),
      R("FutureAndConditional", m), R("FutureAndConditional", m), R("PreteriteStemTenses", V1 | Mood1),
      R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _}},
    {56, "Taiv_rha",
     {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive"), R("Gerund"),
      R("Participle"), _, _}},
    {65, "Taiv_rmy", {R("Present"), R("Past"), _, _, _, _, _, R("Infinitive"), _, R("Participle"), _, _}},
    {67, "Taiv_afr",
     {R("Present", 0, P::A), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _,
      R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), R("SecondParticiple"), _}},
    {69, "Taiv_wol",
     {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _}},
    {75, "Taiv_far",
     {R("Present"), R("Past"), _, _, _, _, R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _,
      _}},
    {76, "Taiv_tag", {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _}},
    {77, "Taiv_nyn",
     {R("Present"), R("Past"), _, R("FutureAndConditional"), R("FutureAndConditional"), _, R("Imperative", sm),
      R("Infinitive"), _, R("Participle"), _, _}},
    {83, "Taiv_Osc",
     {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, R("Participle"),
      R("SecondParticiple"), _}},
    {86, "Taiv_jam", {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, _, _, _}},
    {87, "Taiv_Rsw",
     {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, R("Participle"), _, _}},
    {91, "Taiv_etr",
     {R2("Active", "Passive"), R("Participles"), _, _, _, _, R("RootAndImperative", m),
      R("RootAndImperative", 0, P::E), _, _, _, _}},
    {96, "Taiv_yid",
     {R("Present"), R("Past"), _, R("FutureAndConditional"), R("FutureAndConditional"), _, R("Imperative", m),
      R("Infinitive"), _, R("Participle"), _, _}},
    {97, "Taiv_pie", {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _}},
    {99, "Taiv_hau",
     {R("Completive"), R("Continuative"), R("Habitual"), R("FutureAndSubjunctive"), R("FutureAndSubjunctive"), _,
      R("Imperative", m), R("Infinitive"), _, R("VerbalNoun"), _, _}},
    {103, "Taiv_alb", {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _}},
    {108, "Taiv_lin",
     {R("Present"), R("Past"), _, R("Future"), _, _, _, R("Infinitive"), _, _, _, _}},
};

constexpr int kMaxId = 120;

// Row index by language id, -1 for a language without a row.
constexpr std::array<int8_t, kMaxId + 1> MakeRowIndex() {
  std::array<int8_t, kMaxId + 1> index{};
  for (auto& i : index) i = -1;
  for (size_t r = 0; r < std::size(kTable); ++r) index[kTable[r].languageId] = static_cast<int8_t>(r);
  return index;
}
constexpr auto kRowIndex = MakeRowIndex();

// Languages whose module analyses verbs but answers its tenses without this
// table: 19 (the second Swedish unit answers its tense requests), 60, and
// 110, whose numbered tenses the tense-code map calls directly.
struct ExtraUnit {
  uint8_t languageId;
  const char* unit;
};
constexpr ExtraUnit kExtraUnits[] = {{19, "Taiv_sve"}, {60, "Taiv_rus"}, {110, "Taiv_hit"}};

}  // namespace

const DispatchRow* FindDispatchRow(int languageId) {
  if (languageId < 0 || languageId > kMaxId) return nullptr;
  int r = kRowIndex[static_cast<size_t>(languageId)];
  return r < 0 ? nullptr : &kTable[r];
}

const DispatchCell* FindDispatchCell(int languageId, Slot slot) {
  const DispatchRow* row = FindDispatchRow(languageId);
  return row ? &row->cells[static_cast<int>(slot)] : nullptr;
}

std::string_view ModuleUnitName(int languageId) {
  if (const DispatchRow* row = FindDispatchRow(languageId)) return row->unit;
  for (const auto& e : kExtraUnits)
    if (e.languageId == languageId) return e.unit;
  return {};
}

}  // namespace tamlor
