/*
 * Registers a module with a single routine, then checks lookup by id and name, null for whatever
 * is unknown, and removal.
 */
#include "kernel/language_module.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

Text FakePresent(const TVerbRecord& rec, int) { return rec.Stem + "o/"; }

TEST(LanguageModule, RegisteredRoutinesAreFoundByNameAndUnknownOnesAreNull) {
  LanguageModule m;
  m.unit = "Taiv_fake";
  m.routines = {{"Present", &FakePresent}};
  RegisterLanguageModule(119, m);
  TenseRoutine r = FindTenseRoutine(119, "Present");
  ASSERT_NE(r, nullptr);
  TVerbRecord rec;
  rec.Stem = "habl";
  EXPECT_EQ(r(rec, 0), "hablo/");
  EXPECT_EQ(FindTenseRoutine(119, "Past"), nullptr);
  EXPECT_EQ(FindLanguageModule(0), nullptr);
  EXPECT_EQ(FindLanguageModule(121), nullptr);
  // The registry outlives the test body, so the id is given back here for other tests that use it.
  UnregisterLanguageModule(119);
  EXPECT_EQ(FindLanguageModule(119), nullptr);
}

}  // namespace
}  // namespace tamlor
