/*
 * Writes the binary files the verb-object tests read and supplies a fake language module. The
 * writers build their bytes in memory, with offsets and record numbers computed as they go, and
 * hand them to WriteFile. The fake module's routines and analysis answer from one shared state,
 * which a test fills through Fake() while a FakeModules object is alive; destroying that object
 * resets the state for the next test.
 */
#include "fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tamlor::testing_vo {

TempDir::TempDir() {
  // mkdtemp replaces the X characters in place, so it needs a writable string and not a literal.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tamlor-vo-XXXXXX").string();
  folder_ = std::string(mkdtemp(tmpl.data())) + "/";
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failed deletion there and does not throw a filesystem
  // error out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Lowest byte first, whatever the host's byte order: 0x1234 in 2 bytes gives 34 12.
std::string Le(uint32_t v, int size) {
  std::string s;
  for (int i = 0; i < size; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

constexpr int kWidth = 30;

// One database record: length, text, A, B, C, D, P.
std::string DbRecord(const std::string& text, int16_t a, int16_t d, int32_t p) {
  // The text field is padded with zeros to 31 bytes including its length, and 12 bytes of numbers
  // follow, so a record takes 43 bytes.
  std::string rec(1, static_cast<char>(text.size()));
  rec += text;
  rec.resize(kWidth + 1, '\0');
  rec += Le(static_cast<uint16_t>(a), 2) + Le(0, 2) + Le(0, 2) + Le(static_cast<uint16_t>(d), 2) +
         Le(static_cast<uint32_t>(p), 4);
  return rec;
}

}  // namespace

void WriteVerbDb(const std::string& path, const std::map<int, std::vector<DbVerb>>& lists) {
  std::string header = "Verbs";
  header += static_cast<char>(kWidth + 50);
  std::string bytes = DbRecord(header, 0, 0, 0);
  // Records count from 0: the header, one per language, then an empty one. With two languages the
  // first verb is record 4.
  int next = 1 + static_cast<int>(lists.size()) + 1;  // first verb record
  for (const auto& [id, verbs] : lists) {
    // The language id is the first byte of the text, D holds the number of verbs and P the record
    // where they begin.
    bytes += DbRecord(std::string(1, static_cast<char>(id)) + "lang", 0,
                      static_cast<int16_t>(verbs.size()), next);
    next += static_cast<int>(verbs.size());
  }
  bytes += DbRecord("", 0, 0, 0);
  // This must walk the map in the same order as the loop above, or the start records would point
  // at another language's verbs.
  for (const auto& [id, verbs] : lists) {
    for (const DbVerb& v : verbs) bytes += DbRecord(v.name, v.model, 0, 0);
  }
  WriteFile(path, bytes);
}

void WriteExtraInfo(const TempDir& dir,
                    const std::vector<std::pair<int, std::vector<std::string>>>& verbs) {
  // The text begins with a filler byte, so the first piece is at offset 1 and no piece has offset
  // 0.
  std::string key, text(1, '\0');
  for (const auto& [number, pieces] : verbs) {
    for (const std::string& piece : pieces) {
      // The offset is taken before the piece is appended, so it points at the piece's length byte.
      key += Le(static_cast<uint32_t>(number), 4) + Le(0, 2) +
             Le(static_cast<uint32_t>(text.size()), 4);
      text += static_cast<char>(piece.size()) + piece;
    }
  }
  WriteFile(dir.File("extra.key"), key);
  WriteFile(dir.File("extra.txt"), text);
}

void WriteTranslations(const TempDir& dir, const std::vector<TransRecord>& records) {
  constexpr int width = 20;
  // The leading block is 2 + 26 = 28 bytes, the same size as each record below: 22 for the key
  // field, 2 for the target and 4 for the offset.
  std::string key = Le(width, 2) + std::string(width + 6, '\0');
  std::string text(1, '\0');
  for (const TransRecord& r : records) {
    // The source goes high byte first, unlike the other numbers: 258 becomes 01 02, so comparing
    // keys as bytes follows the numeric order.
    std::string k = std::string(1, static_cast<char>(r.source >> 8)) +
                    static_cast<char>(r.source & 0xFF) + r.word;
    std::string field = static_cast<char>(k.size()) + k;
    field.resize(width + 2, '\0');
    key +=
        field + Le(static_cast<uint16_t>(r.target), 2) + Le(static_cast<uint32_t>(text.size()), 4);
    text += static_cast<char>(r.entry.size()) + r.entry;
  }
  WriteFile(dir.File("trans.key"), key);
  WriteFile(dir.File("trans.txt"), text);
}

FakeState& Fake() {
  static FakeState state;
  return state;
}

namespace {

const char* const kRoutineNames[] = {
    "Present",    "Past",   "PreteriteStemTenses", "FutureAndConditional", "Imperative",
    "Infinitive", "Gerund", "Participle",          "SecondParticiple",     "InflectedInfinitive",
    "Preterite",  "Future", "Conditional",         "Pluperfect",
};
constexpr int kRoutineCount = sizeof(kRoutineNames) / sizeof(kRoutineNames[0]);

template <int I>
Text Routine(const TVerbRecord&, int) {
  ++Fake().calls;
  auto it = Fake().forms.find(kRoutineNames[I]);
  return it == Fake().forms.end() ? Text() : it->second;
}

template <int... I>
void AddRoutines(FakeModule& module, std::integer_sequence<int, I...>) {
  (module.routines.emplace_back(kRoutineNames[I], &Routine<I>), ...);
}

void Analyse(int languageId, const Text& word, TVerbRecord& rec) {
  ++Fake().analyses;
  ++Fake().analysedWords[word];
  rec.SetStem(word);
  rec.LanguageId = static_cast<uint8_t>(languageId);
  // The word is already counted and stored as the stem here; model 0 alone marks it as no verb.
  if (StartsWith(word, "x")) {
    rec.Model = 0;
    return;
  }
  auto it = Fake().words.find(word);
  // An unlisted word gets the defaults, model 7 and an empty rule.
  const FakeWord w = it == Fake().words.end() ? FakeWord{} : it->second;
  rec.Model = w.model;
  rec.SetRule(w.rule);
  if (w.auxiliary != 0) rec.Auxiliary = w.auxiliary;
}

}  // namespace

FakeModules::FakeModules(std::vector<int> ids) {
  for (int id : ids) {
    FakeModule module;
    module.analyse = &Analyse;
    AddRoutines(module, std::make_integer_sequence<int, kRoutineCount>{});
    modules_.push_back(std::make_unique<ScopedModule>(id, std::move(module)));
  }
}

FakeModules::~FakeModules() {
  // The modules go first, while the state their routines answer from is still filled.
  modules_.clear();
  Fake() = FakeState{};
}

}  // namespace tamlor::testing_vo
