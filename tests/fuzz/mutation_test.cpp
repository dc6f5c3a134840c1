// Every fuzz entry over its seeds and seeded random mutations of them, so
// that a reader that crashes, reads outside its file or loops on damaged
// input fails the suite without clang's fuzzer. The mutations are the fixed
// series of one random seed: a failure repeats.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "tests/fuzz/fuzz_targets.h"
#include "tests/fuzz/seeds.h"

namespace tamlor::fuzz {
namespace {

// One mutation of the kinds a fuzzer tries: changed, inserted and deleted
// bytes, boundary values, a copied block, a cut end.
std::string Mutate(std::string bytes, std::mt19937& rng) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
  const int steps = 1 + static_cast<int>(rng() % 6);
  for (int s = 0; s < steps; ++s) {
    switch (rng() % 7) {
      case 0:
        if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<char>(rng() & 0xFF);
        break;
      case 1:
        bytes.insert(pick(bytes.size() + 1), 1 + pick(8), static_cast<char>(rng() & 0xFF));
        break;
      case 2:
        if (!bytes.empty()) {
          const size_t at = pick(bytes.size());
          bytes.erase(at, 1 + pick(std::min<size_t>(64, bytes.size() - at)));
        }
        break;
      case 3: {
        static const char kEdges[] = {'\0', '\x01', '\x7F', '\x80', '\xFF', '/',  '\\',
                                      '<',  '>',    '"',    '&',    '\n',   '\t', '='};
        if (!bytes.empty()) bytes[pick(bytes.size())] = kEdges[pick(sizeof kEdges)];
        break;
      }
      case 4:
        if (bytes.size() >= 4) {  // a little-endian word set to a boundary
          const size_t at = pick(bytes.size() - 3);
          const uint32_t values[] = {0,          1,          0x7FFF,      0x8000,     0xFFFF,
                                     0x7FFFFFFD, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
          const uint32_t v = values[pick(std::size(values))];
          for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
        }
        break;
      case 5:
        if (!bytes.empty() && bytes.size() < (1u << 20)) {
          const size_t from = pick(bytes.size());
          const std::string block = bytes.substr(from, 1 + pick(256));
          bytes.insert(pick(bytes.size() + 1), block);
        }
        break;
      default: bytes.resize(pick(bytes.size() + 1)); break;
    }
  }
  return bytes;
}

}  // namespace

// Names the reader in test output.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

class ReaderMutations : public ::testing::TestWithParam<Target> {};

TEST_P(ReaderMutations, SeedsAndTheirMutationsNeverCrash) {
  const Target& target = GetParam();
  static const auto seeds = SeedInputs(TAMLOR_SOURCE_DIR, TAMLOR_OUT_DIR);
  ASSERT_TRUE(seeds.count(target.name)) << target.name;
  const std::vector<std::string>& inputs = seeds.at(target.name);
  for (const std::string& seed : inputs) {
    ASSERT_FALSE(seed.empty()) << "no shipped seed for " << target.name;
    target.entry(seed);
  }
  std::mt19937 rng(20261217);
  for (int round = 0; round < 250; ++round) {
    const std::string input = Mutate(inputs[round % inputs.size()], rng);
    SCOPED_TRACE(round);
    target.entry(input);
  }
  target.entry("");
}

INSTANTIATE_TEST_SUITE_P(EveryReader, ReaderMutations, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tamlor::fuzz
