// The base of a language's tests beyond its golden table: the shipped verb
// database opened once, the options at their defaults around each test, and
// the forms strings of a verb in UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"

namespace tamlor {

// UTF-8 to the engine's Windows-1252 and back.
inline Text W(const char* utf8) { return Utf8ToWin1252(utf8); }
inline std::string U(const Text& text) { return Win1252ToUtf8(text); }

// A language's analysis routine (its module's AnalyseVerb).
using AnalyseRoutine = void (*)(int languageId, const Text& word, TVerbRecord& rec);

// A joining of stem and ending that a module's JoinStem(stem, ending, class)
// must give (UTF-8, markers included).
struct JoinCase {
  const char* stem;
  const char* ending;
  int cls;
  const char* joined;
};
template <class Join>
void ExpectJoins(Join join, std::span<const JoinCase> cases) {
  for (const JoinCase& c : cases)
    EXPECT_EQ(U(join(W(c.stem), W(c.ending), c.cls)), c.joined) << c.stem << " + " << c.ending;
}

template <int LanguageId, AnalyseRoutine Analyser = nullptr>
class LanguageFormsTest : public ::testing::Test {
 protected:
  // The record the module's analysis makes of an infinitive (UTF-8); for a
  // test that names its module's AnalyseVerb as the second template argument.
  static TVerbRecord Analyse(const char* verb) {
    TVerbRecord rec;
    rec.LanguageId = LanguageId;
    Analyser(LanguageId, W(verb), rec);
    return rec;
  }

  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0)
        << "verb.db is built from the languages' verb lists with the rest of the tree";
  }
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override { ResetOptionsToDefaults(); }

  // The forms string of tense `code` of a verb, without pronouns.
  static std::string Forms(const std::string& verb, int code) {
    uint8_t found = 0;
    return U(GetTenseForms(LanguageId, code, Utf8ToWin1252(verb), false, found));
  }

  // Words the analysis finds no model for: no model, no verb class and no
  // forms, neither the present nor the infinitive.
  static void ExpectNotConjugated(std::initializer_list<const char*> words) {
    for (const char* verb : words) {
      const TVerbRecord rec = Analyse(verb);
      EXPECT_EQ(rec.Model, 0) << verb;
      EXPECT_EQ(rec.VerbClass, 0) << verb;
      EXPECT_EQ(Forms(verb, 0), "") << verb;
      EXPECT_EQ(Forms(verb, 20), "") << verb;
    }
  }

  // A table of verbs, codes and the forms strings they must give.
  struct FormsCase {
    const char* verb;
    int code;
    const char* forms;
  };
  static void ExpectForms(std::span<const FormsCase> cases) {
    for (const FormsCase& c : cases)
      EXPECT_EQ(Forms(c.verb, c.code), c.forms) << c.verb << " " << c.code;
  }

  // Every exemplar of a model table ({model, verb} in Windows-1252) is listed
  // with its model; particle is the language's reflexive particle.
  template <class Exemplars>
  static void ExpectExemplarsListed(const Exemplars& exemplars, const char* particle) {
    for (const auto& exemplar : exemplars) {
      bool found = false;
      Text rule;
      const Text verb(exemplar.verb);
      EXPECT_EQ(LookUpVerb(LanguageId, verb, particle, found, rule), exemplar.model) << U(verb);
      EXPECT_TRUE(found) << U(verb);
    }
  }
};

}  // namespace tamlor
