// Words typed as the pages show them: every language's input table against its
// display converters over its verb list, the refusal of letters a notation has
// no place for, and pages without "?" or letters of the wrong script.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_options.h"
#include "kernel/language_registry.h"
#include "kernel/language_tables.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/tense_codes.h"
#include "kernel/typing.h"
#include "kernel/verb_db.h"

namespace tamlor {
namespace {

class Typing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0);
  }
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override { ResetOptionsToDefaults(); }

  static Text Typed(int id, const std::string& utf8) { return TypedToInternalUtf8(id, utf8); }
};

// The languages with a verb list, each id once.
std::vector<int> ListedLanguages() {
  std::set<int> ids;
  for (const LanguageDescriptor* d : RegisteredDescriptors())
    for (int id : d->ids)
      if (VerbCount(id) > 0) ids.insert(id);
  return {ids.begin(), ids.end()};
}

// Every listed verb shown in the language's letters and in its own script
// comes back as itself; and the input table alone (the way an unlisted word
// goes) gives a word that the page shows the same way.
TEST_F(Typing, EveryListedVerbTypedAsThePageShowsItComesBack) {
  int checked = 0;
  for (int id : ListedLanguages()) {
    const LanguageDescriptor* d = FindLanguageDescriptor(id);
    ASSERT_NE(d, nullptr);
    const std::string name = Win1252ToUtf8(LanguageName(id));
    int wrong = 0;
    for (int i = 1; i <= VerbCount(id) && wrong < 5; ++i) {
      const Text verb = GetVerbName(id, i);
      for (const bool script : {false, true}) {
        if (script && !d->transcribeScript) continue;
        const WideText shown =
            script ? TranscriptionToUnicodeAlt(id, verb) : TranscriptionToUnicode(id, verb);
        ++checked;
        Text typed;
        try {
          typed = TypedToInternal(id, shown);
        } catch (const TypingError& e) {
          ADD_FAILURE() << name << " " << Win1252ToUtf8(verb) << ": " << e.what();
          ++wrong;
          continue;
        }
        // A script that leaves letters out may show two listed verbs alike:
        // either is right.
        const bool alike =
            typed != verb && VerbExists(id, typed) &&
            Decomposed(script ? TranscriptionToUnicodeAlt(id, typed)
                              : TranscriptionToUnicode(id, typed)) == Decomposed(shown);
        if (typed != verb && !alike) {
          ADD_FAILURE() << name << ": " << Utf16ToUtf8(shown) << " gives " << Win1252ToUtf8(typed)
                        << ", listed " << Win1252ToUtf8(verb);
          ++wrong;
        }
        if (!d->typing) continue;
        Text byTable;
        try {
          byTable = ConvertTyped(d->typing, shown, name);
        } catch (const TypingError& e) {
          ADD_FAILURE() << name << " " << Win1252ToUtf8(verb) << ", the table: " << e.what();
          ++wrong;
          continue;
        }
        const WideText again =
            script ? TranscriptionToUnicodeAlt(id, byTable) : TranscriptionToUnicode(id, byTable);
        // Urdu letters leave most vowels out: an unlisted word gets its
        // consonants and long vowels, which need not show alike.
        if (Decomposed(again) != Decomposed(shown) && !(script && id == 49)) {
          ADD_FAILURE() << name << ": the table makes " << Win1252ToUtf8(byTable) << " of "
                        << Utf16ToUtf8(shown) << ", shown " << Utf16ToUtf8(again);
          ++wrong;
        }
      }
    }
  }
  EXPECT_GT(checked, 50000);
}

// The words of the reports: the alphabet and the notation give the same
// verb; a letter the notation has no place for is refused with the letter
// and how the language is typed, never turned into "?".
TEST_F(Typing, TheAlphabetAndTheNotationAreTheSameWord) {
  struct Case {
    int id;
    const char* typed;
    const char* internal;  // UTF-8 of the 8-bit notation
  };
  const Case cases[] = {
      {5, "spăla", "spåla"},        {5, "se spăla", "se spåla"},     {5, "spåla", "spåla"},
      {5, "învăța", "învåTa"},  // comma below
      {5, "învăţa", "învåTa"},  // cedilla
      {31, "çalışmak", "çalISmak"}, {31, "okumak", "okumak"},        {60, "читать", "chitat'"},
      {60, "chitat'", "chitat'"},   {60, "чита́ть", "chita\u00B4t'"}, {47, "करना", "karnaa"},
      {47, "karnā", "karnaa"},      {47, "समझना", "samaJnaa"},       {47, "पढ़ना", "paRwnaa"},
      {49, "بولنا", "bolnaa"},      {96, "מאַכן", "machn"},           {50, "படி", "padi"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Win1252ToUtf8(Typed(c.id, c.typed)), c.internal) << c.typed;
    } catch (const TypingError& e) {
      ADD_FAILURE() << c.typed << ": " << e.what();
    }
  }
  // Not listed: the table alone.
  EXPECT_EQ(Win1252ToUtf8(Typed(47, "गपकना")), "gapaknaa");
  EXPECT_EQ(Win1252ToUtf8(Typed(60, "жрать")), "zhrat'");
}

TEST_F(Typing, ALetterWithoutAPlaceIsRefusedByName) {
  struct Case {
    int id;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {60, "читаtь\u0436ĝ",
       "\"ĝ\" is not a letter of Russian: Russian is typed in Latin "
       "transcription or Cyrillic: \"chitat'\" or \"читать\""},
      {5, "spăłą", "\"ł\" is not a letter of Romanian"},
      {1, "manĝar", "\"ĝ\" is not a letter of Spanish: Spanish is typed in Latin letters"},
      {31, "читать", "\"ч\" is not a letter of Turkish"},
      {47, "ĝ", "Hindi is typed in Devanagari or its transcription"},
  };
  for (const Case& c : cases) {
    try {
      const Text t = Typed(c.id, c.typed);
      ADD_FAILURE() << c.typed << " gives " << Win1252ToUtf8(t);
    } catch (const TypingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Typed(1, "\xC3"), TypingError);  // not UTF-8
}

// A "?" that is no question mark: one that does not end an alternative of
// several words ("ak?", "sp?la"; not "okur musun?").
bool HasLetterQuestionMark(const std::string& shown) {
  for (size_t q = shown.find('?'); q != std::string::npos; q = shown.find('?', q + 1)) {
    const size_t start = shown.find_last_of("/;", q);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    const bool last = q + 1 == shown.size() || shown[q + 1] == '/' || shown[q + 1] == ';';
    if (!last || shown.substr(from, q - from).find(' ') == std::string::npos) return true;
  }
  return false;
}

// One verb per model of every language, every code that yields forms: no
// "?" on the page, and a form of the own script holds no Latin letter.
TEST_F(Typing, NoPageShowsAQuestionMark) {
  std::vector<int> codes(kFirstUnusedTenseCode);
  std::iota(codes.begin(), codes.end(), 0);
  int pages = 0;
  for (int id : ListedLanguages()) {
    const LanguageDescriptor* d = FindLanguageDescriptor(id);
    const std::string name = Win1252ToUtf8(LanguageName(id));
    std::set<int> models;
    int wrong = 0;
    for (int i = 1; i <= VerbCount(id) && wrong < 3; ++i) {
      if (!models.insert(GetVerbModel(id, i)).second) continue;
      const Text verb = GetVerbName(id, i);
      ++pages;
      uint8_t found = 0;
      try {
        ForEachTenseForms(
            id, codes, verb, false, found, [&](int code, const Text& forms, const Text&) {
              if (forms.empty() || wrong >= 3) return;
              const std::string shown = DisplayForms(id, forms);
              if (HasLetterQuestionMark(shown)) {
                ADD_FAILURE() << name << " " << Win1252ToUtf8(verb) << " " << code << ": " << shown;
                ++wrong;
              }
              if (!d || !d->transcribeScript || id == 60) return;
              for (size_t s = forms.find("\\\\"); s != Text::npos; s = forms.find("\\\\", s + 2)) {
                size_t end = forms.find('/', s);
                Text own = forms.substr(s + 2, end - s - 2);
                ClassifyFormMarkers(own);
                const WideText script = TranscriptionToUnicodeAlt(id, own);
                for (char16_t c : script)
                  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                      (c >= 0xC0 && c <= 0xFF)) {
                    ADD_FAILURE() << name << " " << Win1252ToUtf8(verb) << " " << code << ": "
                                  << Utf16ToUtf8(script);
                    ++wrong;
                    break;
                  }
              }
            });
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << " " << Win1252ToUtf8(verb) << ": " << e.what();
        ++wrong;
      }
    }
  }
  EXPECT_GT(pages, 1000);
}

}  // namespace
}  // namespace tamlor
