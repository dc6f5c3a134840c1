// Mongolian (Khalkha), language 120: a rule table and no module. The table
// answers through the kernel's lookup; a verb set for the language gets no
// model and no forms in any tense of its layout.
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

class MongolianTest : public LanguageFormsTest<120> {};

TEST_F(MongolianTest, RuleTableThroughTheKernel) {
  const struct {
    int model;
    const char* rule;
  } cases[] = {{1, "0s0/0a{>h'u}"}, {2, "0s1/0a{>h\xFC}"}, {0, ""}, {3, ""}, {-1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(GetModelRule(120, static_cast<int16_t>(c.model)), c.rule) << c.model;
}

TEST_F(MongolianTest, TenseLayout) {
  const LanguageDescriptor* d = FindLanguageDescriptor(120);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->layout,
               "Dictionary lookup(100)/Present(101)/Present continuous(102)/Imperfect(103)/"
               "Perfects(104|105|106|107)/Participles(108)/Imperative(109)/Gerunds(110)/");
}

TEST_F(MongolianTest, NoTenseHasForms) {
  for (const char* verb : {"yavah", "\xC3\xBCz\xC3\xBCh", ""})
    for (int code = 0; code <= 244; ++code) EXPECT_EQ(Forms(verb, code), "") << verb << " " << code;
}

}  // namespace
}  // namespace tamlor
