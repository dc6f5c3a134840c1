#include "kernel/verb_db.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kernel/constinit.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"

namespace tamlor {
namespace {

namespace layout = verbdb_layout;

// A rule never needs more pieces than this: each piece adds at least one
// character and the joined text is cut to kDbRuleLen anyway.
constexpr int kMaxContinuationRecords = kDbRuleLen + 1;

// The file's whole records in memory: mapped read-only where the file system
// allows it (only the pages a lookup touches are ever read), otherwise read
// into a buffer. verb.db is replaced by renaming a new file over it, never
// rewritten in place, so a mapping keeps the bytes of the file it was made of.
class DbBytes {
 public:
  DbBytes() = default;
  DbBytes(const DbBytes&) = delete;
  DbBytes& operator=(const DbBytes&) = delete;
  ~DbBytes() { Clear(); }

  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

  // Maps or reads the first n bytes of fd; false when neither works.
  bool Load(int fd, size_t n) {
    Clear();
    if (n == 0) return true;
    void* map = mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
      data_ = static_cast<const unsigned char*>(map);
      size_ = n;
      mapped_ = true;
      return true;
    }
    try {
      buffer_.reset(new unsigned char[n]);
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (!ReadAt(fd, 0, buffer_.get(), static_cast<int64_t>(n))) {
      buffer_.reset();
      return false;
    }
    data_ = buffer_.get();
    size_ = n;
    return true;
  }

  void Clear() {
    if (mapped_) munmap(const_cast<unsigned char*>(data_), size_);
    buffer_.reset();
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
  }

 private:
  // Reads exactly n bytes at offset; false on a short read or an error.
  static bool ReadAt(int fd, int64_t offset, unsigned char* buf, int64_t n) {
    int64_t done = 0;
    while (done < n) {
      ssize_t got = pread(fd, buf + done, static_cast<size_t>(n - done), offset + done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      done += got;
    }
    return true;
  }

  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::unique_ptr<unsigned char[]> buffer_;
};

// The unit's process-wide state: the file's bytes, read once at opening, and
// the per-language index.
struct VerbDb {
  DbBytes bytes;  // whole records only
  bool open = false;
  uint64_t generation = 0;  // changes with every opening and emptying
  Text fileName;
  Text openError;
  int textWidth = 0;        // L
  int recordLength = 0;     // layout::RecordLength(L)
  int64_t recordCount = 0;  // whole records in the file
  std::array<int16_t, kMaxLanguageId + 1> verbCount{};
  std::array<int32_t, kMaxLanguageId + 1> firstRecord{};  // counted from 1; 0 = none
};

// Built before any code runs, so that reaching it costs no guard.
TAMLOR_CONSTINIT VerbDb g_db;
VerbDb& Db() { return g_db; }

// One record as it lies in the file.
struct RawRecord {
  Text text;
  int16_t a = 0;
  int16_t d = 0;
  int32_t p = 0;
};

// The bytes of record n (counted from 0), or null outside the file.
const unsigned char* RecordAt(const VerbDb& db, int64_t n) {
  if (!db.open || n < 0 || n >= db.recordCount) return nullptr;
  return db.bytes.data() + n * db.recordLength;
}
const unsigned char* RecordAt(int64_t n) { return RecordAt(Db(), n); }

// The text of a record in place. A text length above L gives L characters.
std::string_view RecordText(const VerbDb& db, const unsigned char* r) {
  const int L = db.textWidth;
  const int stored = r[layout::kTextLengthOffset];
  return {reinterpret_cast<const char*>(r + layout::kTextOffset),
          static_cast<size_t>(stored < L ? stored : L)};
}
std::string_view RecordText(const unsigned char* r) { return RecordText(Db(), r); }

// Reads record n (counted from 0).
bool ReadRecord(int64_t n, RawRecord& rec) {
  const unsigned char* r = RecordAt(n);
  if (!r) return false;
  const int L = Db().textWidth;
  rec.text.assign(RecordText(r));
  rec.a = layout::Int16At(r + layout::ModelOffset(L));
  rec.d = layout::Int16At(r + layout::CountOffset(L));
  rec.p = layout::Int32At(r + layout::PointerOffset(L));
  return true;
}

// Joins the continuation records from record first (counted from 1).
Text ReadContinuedRule(int32_t first) {
  Text rule;
  RawRecord rec;
  int64_t n = static_cast<int64_t>(first) - 1;
  for (int pieces = 0; pieces < kMaxContinuationRecords; ++pieces, ++n) {
    if (!ReadRecord(n, rec)) break;
    rule += rec.text;
    if (rec.d == layout::kLastPiece || Length(rule) >= kDbRuleLen) break;
  }
  return Cut(rule, kDbRuleLen);
}

bool ValidLanguage(int language) { return language >= 1 && language <= kMaxLanguageId; }

// Unsigned byte order, a prefix sorting first.
int CompareBytes(std::string_view a, std::string_view b) {
  int c = a.compare(b);  // char_traits<char> compares as unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Binary search of a language's list for Name. Returns the matched position,
// or 0; Lo receives the last lower bound. Only a verb actually read from the
// list can match, so an empty list or an empty name finds nothing.
int SearchVerb(int language, const Text& name, int& lo, TVerbDbEntry* hit) {
  lo = 0;
  if (!ValidLanguage(language)) return 0;
  const VerbDb& db = Db();
  const int count = db.verbCount[static_cast<size_t>(language)];
  const int32_t first = db.firstRecord[static_cast<size_t>(language)];
  int hi = count + 1;
  do {
    int mid = (lo + hi) / 2;
    // The probe compares the name in place; a position outside the list (or
    // the file) reads as the empty name.
    const unsigned char* r = (mid >= 1 && mid <= count && first > 0)
                                 ? RecordAt(db, static_cast<int64_t>(first) + mid - 2)
                                 : nullptr;
    const std::string_view probe = r ? RecordText(db, r) : std::string_view();
    const int order = CompareBytes(name, probe);
    if (order == 0 && r && !name.empty()) {
      if (hit) ReadVerbDbRecord(count, first, mid, *hit);
      return mid;
    }
    if (order < 0)
      hi = mid;
    else
      lo = mid;
  } while (hi - lo > 1);
  return 0;
}

// The second and third spellings of an infinitive, as the language's
// descriptor gives them.
Text SecondCandidate(int language, const Text& inf, const Text& particle) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  switch (d ? d->reflexiveSpelling : ReflexiveSpelling::None) {
    case ReflexiveSpelling::Appended: return inf + particle;
    case ReflexiveSpelling::Prefixed: return particle + inf;
    case ReflexiveSpelling::ReplacesLast: return Copy(inf, 1, Length(inf) - 1) + particle;
    case ReflexiveSpelling::PrefixedSpaced: return particle + " " + inf;
    case ReflexiveSpelling::Marked: return inf + "###";
    case ReflexiveSpelling::None: break;
  }
  return Text();
}

Text ThirdCandidate(int language, const Text& inf) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  return (d && d->elidedReflexive) ? "s'" + inf : Text("###");
}

// What LookUpVerb answered, per language, infinitive and particle; forgotten
// when the database or the registered languages change (the guessed model and
// the reflexive spellings come from the descriptors).
struct LookUpAnswer {
  int model = 0;
  bool found = false;
  Text rule;
};
struct LookUpMemo {
  uint64_t dbGeneration = 0;
  uint64_t registryGeneration = 0;
  std::unordered_map<Text, LookUpAnswer> answers;
};
// Enough for every verb of a page and its auxiliaries many times over; a
// batch run over a whole list starts afresh now and then.
constexpr size_t kMaxRememberedLookUps = 4096;

LookUpMemo& Memo() {
  static LookUpMemo memo;
  const uint64_t db = Db().generation, registry = RegistryGeneration();
  if (memo.dbGeneration != db || memo.registryGeneration != registry ||
      memo.answers.size() >= kMaxRememberedLookUps) {
    memo.answers.clear();
    memo.dbGeneration = db;
    memo.registryGeneration = registry;
  }
  return memo;
}

// The memo's key: the language and the infinitive's length, a byte each
// (the caller keeps ids to a byte; infinitives are cut to 30 characters), so
// that no two (infinitive, particle) pairs share a key.
Text LookUpKey(int language, const Text& inf, const Text& particle) {
  Text key;
  key.reserve(inf.size() + particle.size() + 2);
  key.push_back(static_cast<char>(language));
  key.push_back(static_cast<char>(inf.size()));
  key.append(inf).append(particle);
  return key;
}

bool HasPrefixRuleItem(const Text& rule) {
  return Pos("N", rule) > 0 || Pos("0c", rule) > 0 || Pos("0d", rule) > 0 || Pos("0e", rule) > 0;
}

}  // namespace

void ClearVerbDbIndex() {
  VerbDb& db = Db();
  ++db.generation;
  db.bytes.Clear();
  db.open = false;
  db.textWidth = 0;
  db.recordLength = 0;
  db.recordCount = 0;
  db.verbCount.fill(0);
  db.firstRecord.fill(0);
}

const Text& VerbDbOpenError() { return Db().openError; }

uint64_t VerbDbGeneration() { return Db().generation; }

bool LoadVerbDbIndex(const Text& FileName) {
  ClearVerbDbIndex();
  VerbDb& db = Db();
  db.fileName = FileName;
  db.openError.clear();

  int fd = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    db.openError = "cannot open " + FileName + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    db.openError = FileName + " is not a regular file";
    close(fd);
    return false;
  }
  unsigned char probe[layout::kWidthOffset + 1] = {};
  ssize_t got = pread(fd, probe, sizeof probe, 0);
  if (got < static_cast<ssize_t>(sizeof probe)) {
    db.openError = FileName + ": file too short for a header";
    close(fd);
    return false;
  }
  const int L = static_cast<int>(probe[layout::kWidthOffset]) - layout::kWidthBias;
  if (L < 1) {
    db.openError = FileName + ": bad header (text width " + IntToStr(L) + ")";
    close(fd);
    return false;
  }
  // The whole records of the file, mapped (or read) once: every lookup
  // searches memory.
  const int recordLength = layout::RecordLength(L);
  const int64_t recordCount = static_cast<int64_t>(st.st_size) / recordLength;
  const bool loaded = db.bytes.Load(fd, static_cast<size_t>(recordCount * recordLength));
  close(fd);
  if (!loaded) {
    db.openError = FileName + ": the file could not be read whole";
    ClearVerbDbIndex();
    return false;
  }
  db.open = true;
  db.textWidth = L;
  db.recordLength = recordLength;
  db.recordCount = recordCount;
  RawRecord rec;
  if (!ReadRecord(0, rec)) {
    db.openError = FileName + ": file too short for its header record";
    ClearVerbDbIndex();
    return false;
  }

  // The index: stored pointer per id (aliases still negative), count per id.
  std::array<bool, kMaxLanguageId + 1> listed{};
  std::array<int64_t, kMaxLanguageId + 1> pointer{};
  std::array<int, kMaxLanguageId + 1> count{};
  for (int64_t n = 1; ReadRecord(n, rec) && !rec.text.empty(); ++n) {
    int id = static_cast<unsigned char>(rec.text[0]);
    if (!ValidLanguage(id)) continue;
    listed[static_cast<size_t>(id)] = true;
    count[static_cast<size_t>(id)] = rec.d > 0 ? rec.d : 0;
    pointer[static_cast<size_t>(id)] =
        layout::IsAliasPointer(rec.p) ? rec.p : static_cast<int64_t>(rec.p) + 1;
  }

  for (int id = 1; id <= kMaxLanguageId; ++id) {
    if (!listed[static_cast<size_t>(id)]) continue;
    // Follow aliases to a language with a list of its own; a chain longer
    // than the number of ids is a cycle.
    int target = id;
    int steps = 0;
    while (layout::IsAliasPointer(pointer[static_cast<size_t>(target)]) &&
           steps <= kMaxLanguageId) {
      int64_t next = layout::AliasTarget(pointer[static_cast<size_t>(target)]);
      if (next > kMaxLanguageId || !listed[static_cast<size_t>(next)]) {
        target = 0;
        break;
      }
      target = static_cast<int>(next);
      ++steps;
    }
    if (target == 0 || layout::IsAliasPointer(pointer[static_cast<size_t>(target)])) continue;
    int64_t first = pointer[static_cast<size_t>(target)];
    int64_t verbs = count[static_cast<size_t>(target)];
    // Keep the list inside the file.
    if (first > db.recordCount) continue;
    if (first + verbs - 1 > db.recordCount) verbs = db.recordCount - first + 1;
    if (verbs <= 0) continue;
    db.firstRecord[static_cast<size_t>(id)] = static_cast<int32_t>(first);
    db.verbCount[static_cast<size_t>(id)] = static_cast<int16_t>(verbs);
  }
  return true;
}

int OpenVerbDatabase(const Text& FileName) { return LoadVerbDbIndex(FileName) ? 0 : -1; }

bool ReadVerbDbRecord(int Count, int32_t FirstRecord, int Position, TVerbDbEntry& Entry) {
  if (Position < 1 || Position > Count || FirstRecord <= 0) return false;
  RawRecord rec;
  if (!ReadRecord(static_cast<int64_t>(FirstRecord) + Position - 2, rec)) return false;
  Entry.Name = rec.text;
  Entry.Model = rec.a;
  Entry.Position = Position;
  Entry.RulePointer = rec.p;
  if (rec.p >= kRulePointerNumberBase)
    Entry.Rule = "F" + IntToStr(rec.p - kRulePointerNumberBase);
  else if (rec.p > 0)
    Entry.Rule = ReadContinuedRule(rec.p);
  else
    Entry.Rule.clear();
  return true;
}

int16_t VerbCount(int Language) {
  return ValidLanguage(Language) ? Db().verbCount[static_cast<size_t>(Language)] : 0;
}

Text GetVerbEntry(int Language, int Position, Text& Rule, int32_t& Model) {
  if (!ValidLanguage(Language)) return Text();
  TVerbDbEntry entry;
  if (!ReadVerbDbRecord(Db().verbCount[static_cast<size_t>(Language)],
                        Db().firstRecord[static_cast<size_t>(Language)], Position, entry))
    return Text();
  Rule = Cut(entry.Rule, kRuleLen);
  Model = entry.Model;
  return entry.Name;
}

Text GetVerbName(int Language, int Position) {
  Text rule;
  int32_t model = 0;
  return GetVerbEntry(Language, Position, rule, model);
}

int32_t GetVerbModel(int Language, int Position) {
  Text rule;
  int32_t model = 0;
  GetVerbEntry(Language, Position, rule, model);
  return model;
}

int LookUpVerb(int Language, const Text& Infinitive, const Text& Particle, bool& Found,
               Text& Rule) {
  const Text inf = Short30(Infinitive);
  const Text particle = Short30(Particle);
  CurrentLanguage = static_cast<uint8_t>(Language);
  LookUpMemo& memo = Memo();
  // An id outside a byte names no language and is not remembered.
  const bool remembered = Language >= 0 && Language <= 255;
  const Text key = remembered ? LookUpKey(Language, inf, particle) : Text();
  if (auto known = remembered ? memo.answers.find(key) : memo.answers.end();
      known != memo.answers.end()) {
    Found = known->second.found;
    Rule = known->second.rule;
    return known->second.model;
  }

  // Each spelling is searched on its own, the infinitive first; the other
  // two are spelt only when it is not listed.
  TVerbDbEntry hit;
  auto listed = [&](const Text& candidate) {
    int lo = 0;
    return !candidate.empty() && SearchVerb(Language, candidate, lo, &hit) > 0;
  };
  const bool matched = listed(inf) || listed(SecondCandidate(Language, inf, particle)) ||
                       listed(ThirdCandidate(Language, inf));

  int model = 0;
  if (matched) {
    Found = true;
    Rule = hit.Rule;
    model = hit.Model < 0 ? -static_cast<int>(hit.Model) : hit.Model;
    if (model == 0) model = GuessModel(static_cast<uint32_t>(Language), inf);
  } else {
    Found = false;
    Rule.clear();
    model = GuessModel(static_cast<uint32_t>(Language), inf);
  }

  if (!HasPrefixRuleItem(Rule)) Rule += GetPrefixRule(Language, inf);
  Rule = Cut(Rule, kRuleLen);
  if (remembered) memo.answers.emplace(key, LookUpAnswer{model, Found, Rule});
  return model;
}

Text FindNearestVerb(int Language, const Text& Name) {
  int lo = 0;
  TVerbDbEntry hit;
  if (SearchVerb(Language, Name, lo, &hit) > 0) return hit.Name;
  // Position 0 stands before the first verb.
  if (lo == 0) return GetVerbName(Language, 1);
  Text atLo = GetVerbName(Language, lo);
  if (CompareBytes(atLo, Name) < 0) return GetVerbName(Language, lo + 1);
  return atLo;
}

bool VerbExists(int Language, const Text& Name) {
  int lo = 0;
  return SearchVerb(Language, Name, lo, nullptr) > 0;
}

}  // namespace tamlor
