// The options view: every registered descriptor's section, read, reset,
// saved and put back without the engine knowing any of them.
#include "kernel/language_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "languages/germanic/english/options.h"
#include "languages/germanic/swedish/options.h"
#include "languages/other/finnish/options.h"
#include "languages/other/jiwarli/options.h"
#include "languages/romance/portuguese/options.h"
#include "languages/romance/spanish/options.h"

namespace tamlor {
namespace {

// The returned function holds a reference to the map, so the map must outlive it. A missing key
// gives nullopt, which is distinct from a key with an empty value.
OptionLookup LookupIn(const std::map<std::pair<std::string, std::string>, std::string>& ini) {
  return [&ini](std::string_view section, std::string_view key) -> std::optional<std::string> {
    auto it = ini.find({std::string(section), std::string(key)});
    if (it == ini.end()) return std::nullopt;
    return it->second;
  };
}

TEST(LanguageOptions, AllZeroBeforeReadingThenDefaultsThenWhatTheFileSays) {
  // The options are shared by the whole process, so the test clears them first instead of relying
  // on what ran before.
  ClearOptions();
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 0);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 0);

  ResetOptionsToDefaults();
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 1);
  EXPECT_EQ(SpanishOptions().voseo, 0);
  EXPECT_EQ(PortugueseOptions().archaicVos, 1);
  EXPECT_EQ(EnglishOptions().norm, 1);
  EXPECT_EQ(FinnishOptions().imperativeFirstPlural, 2);
  // The Finnish infinitives keep a transformed value, also for defaults.
  EXPECT_EQ(FinnishOptions().secondInfinitive, 7);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 4);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 8);

  const std::map<std::pair<std::string, std::string>, std::string> ini = {
      {{"all languages", "alltenses.showarcaic"}, "0"},
      {{"spanish", "voseo"}, "258"},  // kept modulo 256
      {{"spanish", "subj.imperfecto"}, "-1"},
      {{"swedish", "Konjunktiv"}, "5"},  // a Boolean is 0 or 1
      {{"english", "Norm"}, "abc"},      // not a number: the default
      {{"finnish", "Infinitiv.II"}, "0"},
      {{"finnish", "Infinitiv.III"}, "255"},
      {{"finnish", "Infinitiv.IV"}, " 3 "},
      {{"jiwarli", "Suffix"}, "$10"},
  };
  // Numbers are cut to one byte: 258 becomes 258 - 256 = 2, and -1 becomes 255. The "$" marks
  // hexadecimal, so "$10" is 16. The Boolean given as 5 is stored as 1.
  LoadOptions(LookupIn(ini));
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 0);
  EXPECT_EQ(SpanishOptions().voseo, 2);
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 255);
  EXPECT_EQ(SwedishOptions().subjunctive, 1);
  EXPECT_EQ(EnglishOptions().norm, 1);
  EXPECT_EQ(FinnishOptions().secondInfinitive, 2);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 1);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 8);
  EXPECT_EQ(JiwarliOptions().suffix, 16);
  EXPECT_EQ(SpanishOptions().archaicFutureSubjunctive, 1);  // missing: default
  // Leaves defaults behind, not the values of this map, for whatever test runs next.
  ResetOptionsToDefaults();
}

// A language of the test with a section of its own, declared as a folder
// declares it.
struct TestishOptionValues {
  uint8_t level = 0;
  uint8_t hidden = 0;
};
// Has static storage because the constexpr table below takes the addresses of its members, which
// must be constant expressions.
TestishOptionValues g_testish;
// Runs on the number read before it is stored, so a stored level differs visibly from the text:
// "2" ends up as 4.
int Doubled(int read) { return read * 2; }
constexpr OptionDefinition kTestishOptions[] = {
    {.key = "Level",
     .kind = OptionKind::Integer,
     .defaultValue = 3,
     .value = &g_testish.level,
     .store = &Doubled,
     .caption = "Level",
     .choices = "a/b/c/d"},
    {.key = "hidden", .kind = OptionKind::Boolean, .defaultValue = 1, .value = &g_testish.hidden},
};
constexpr OptionSection kTestishSection{
    .name = "testish", .category = "Testish", .order = 55, .options = kTestishOptions};

// Keeps the order of the view and copies the names, so lists taken before and after a registration
// can be compared.
std::vector<std::string> SectionNames() {
  std::vector<std::string> names;
  for (const OptionSection* s : OptionSections()) names.emplace_back(s->name);
  return names;
}

TEST(LanguageOptions, TheViewIsTheRegisteredDescriptorsSections) {
  // Two ids, one descriptor: the section once.
  static const LanguageDescriptor kTestish{
      .ids = {117, 118}, .folder = "tests/testish", .options = &kTestishSection};
  // The values survive the test body, so a repeated run would otherwise start with those of the
  // previous one.
  g_testish = {};
  ASSERT_EQ(FindOption("testish", "Level"), nullptr);
  const std::vector<std::string> before = SectionNames();
  // Stops the test here if the list is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.front(), "all languages");

  RegisterLanguage(kTestish);
  const std::vector<std::string> with = SectionNames();
  EXPECT_EQ(std::count(with.begin(), with.end(), "testish"), 1);
  // By order: after English (50), before Swedish (60).
  const auto at = std::find(with.begin(), with.end(), "testish");
  EXPECT_EQ(*(at - 1), "english");
  EXPECT_EQ(*(at + 1), "swedish");
  ASSERT_NE(FindOption("testish", "Level"), nullptr);
  // The view points at the section's own variable, so a load writes straight into g_testish.
  EXPECT_EQ(FindOption("testish", "Level")->value, &g_testish.level);
  EXPECT_EQ(FindOption("testish", "nothing"), nullptr);

  const std::map<std::pair<std::string, std::string>, std::string> ini = {
      {{"testish", "Level"}, "2"}, {{"spanish", "voseo"}, "1"}};
  LoadOptions(LookupIn(ini));
  EXPECT_EQ(g_testish.level, 4);
  // The map has no "hidden" key, so this is the default.
  EXPECT_EQ(g_testish.hidden, 1);
  EXPECT_EQ(SpanishOptions().voseo, 1);

  // Saved values compare and come back, the section's with the others.
  const OptionValues saved = OptionValues::Current();
  EXPECT_TRUE(saved.AreCurrent());
  // Only the test section differs from the saved values here. The level then goes back to 4 before
  // voseo changes, so each comparison depends on one difference alone.
  g_testish.level = 9;
  EXPECT_FALSE(saved.AreCurrent());
  g_testish.level = 4;
  SpanishOptions().voseo = 2;
  EXPECT_FALSE(saved.AreCurrent());
  // Wipes everything first, so the values checked after Restore can only come from the saved copy.
  ClearOptions();
  EXPECT_EQ(g_testish.hidden, 0);
  saved.Restore();
  EXPECT_TRUE(saved.AreCurrent());
  // Restore puts back the stored value without passing it through Doubled again, which would have
  // made it 8.
  EXPECT_EQ(g_testish.level, 4);
  EXPECT_EQ(SpanishOptions().voseo, 1);

  UnregisterLanguage(kTestish);
  // Compares the whole list, so both the removal and the order of the remaining sections are
  // checked.
  EXPECT_EQ(SectionNames(), before);
  EXPECT_EQ(FindOption("testish", "Level"), nullptr);
  // Read no more once the descriptor is gone.
  ResetOptionsToDefaults();
  // A reset that still reached the section would have replaced the 4 with a value made from the
  // default 3.
  EXPECT_EQ(g_testish.level, 4);
}

}  // namespace
}  // namespace tamlor
