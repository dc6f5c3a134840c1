// Verb lookups against a database of 20000 verbs: each search reads about
// log2(count) records from the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/verb_db.h"
#include "languages/registry.h"

namespace {

constexpr int kWidth = 30;
constexpr int kVerbs = 20000;

// Appends one 43-byte record: a length byte, 30 bytes of zero-padded text, then numbers stored low
// byte first at offsets 31, 37 and 39. Text may have at most 30 bytes; more would run into the
// numbers.
void PutRecord(std::string& out, const std::string& text, int16_t a, int16_t d, int32_t p) {
  std::string rec(kWidth + 13, '\0');
  rec[0] = static_cast<char>(text.size());
  text.copy(rec.data() + 1, text.size());
  auto put = [&](int at, uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
      rec[static_cast<size_t>(at + i)] = static_cast<char>(v >> (8 * i));
  };
  put(kWidth + 1, static_cast<uint16_t>(a), 2);
  put(kWidth + 7, static_cast<uint16_t>(d), 2);
  put(kWidth + 9, static_cast<uint32_t>(p), 4);
  out += rec;
}

// Padding to five digits makes byte order follow i (v00009ar before v00010ar), so the list is
// written already sorted, as a binary search needs.
std::string VerbName(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "v%05dar", i);
  return buf;
}

const std::string& DatabaseFile() {
  static const std::string path = [] {
    std::string bytes;
    PutRecord(bytes, std::string("Verbs") + static_cast<char>(kWidth + 50), 0, 0, 0);
    // The count passes through an int16_t, which limits kVerbs to 32767; 3 is the index, from 0,
    // of the first verb record.
    PutRecord(bytes, std::string(1, '\x01') + "esp", 0, kVerbs, 3);
    PutRecord(bytes, "", 0, 0, 0);
    // The verbs fill records 3 to 20002, so firstPiece is 20003; even verbs get 20004, the index
    // of the last record, odd ones 1000001 and up.
    const int firstPiece = 3 + kVerbs;
    for (int i = 0; i < kVerbs; ++i)
      PutRecord(bytes, VerbName(i), static_cast<int16_t>(1 + i % 90), 0,
                i % 2 ? 1000000 + i : firstPiece + 1);
    PutRecord(bytes, std::string(30, 'r'), 0, 1, 0);
    PutRecord(bytes, "1a{>*}", 0, 0, 0);
    std::string file = (std::filesystem::temp_directory_path() / "tamlor-bench-verb.db").string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }();
  return path;
}

void BM_LookUpListedVerb(benchmark::State& state) {
  tamlor::RegisterBuiltInLanguages();
  tamlor::OpenVerbDatabase(DatabaseFile());
  int i = 0;
  for (auto _ : state) {
    bool found = false;
    tamlor::Text rule;
    benchmark::DoNotOptimize(tamlor::LookUpVerb(1, VerbName(i), "se", found, rule));
    // 7919 and 20000 share no factor, so the steps (0, 7919, 15838, 3757) reach every verb before
    // one repeats.
    i = (i + 7919) % kVerbs;
  }
}
BENCHMARK(BM_LookUpListedVerb);

void BM_LookUpUnlistedVerb(benchmark::State& state) {
  tamlor::RegisterBuiltInLanguages();
  tamlor::OpenVerbDatabase(DatabaseFile());
  for (auto _ : state) {
    bool found = false;
    tamlor::Text rule;
    // Sorts after every v name in the list.
    benchmark::DoNotOptimize(tamlor::LookUpVerb(1, "zampar", "se", found, rule));
  }
}
BENCHMARK(BM_LookUpUnlistedVerb);

void BM_OpenDatabase(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tamlor::OpenVerbDatabase(DatabaseFile()));
}
BENCHMARK(BM_OpenDatabase);

}  // namespace
