// The fuzz entries of the XML definition library: a whole language file,
// compiled and conjugated, and a transliteration table.
#include <exception>
#include <string>

#include "kernel/tamlor_strings.h"
#include "tests/fuzz/fuzz_targets.h"
#include "xmlcore/tamlor_transliterator.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor::fuzz {

// The file, then every listed language selected with its first word class,
// a few words looked up and every tense of the class conjugated.
void XmlDefinition(std::string_view bytes) {
  const std::string file = WriteScratch("definition.xml", bytes);
  TXMLVerb verb;
  try {
    verb.OpenFile(file);
  } catch (const std::exception&) {
    return;  // a file that does not read is refused with its error
  }
  const std::vector<Text> languages = verb.FileLanguages;
  for (size_t i = 0; i < languages.size() && i < 4; ++i) {
    try {
      verb.SelectLanguage(FieldOf(0, "\t", languages[i]), "");
      verb.SelectWordClass(verb.WordClass.empty() ? Text("verbs") : verb.WordClass);
      for (const char* word : {"a", "parlar", "esti", "taberu", ""}) {
        bool found = false;
        verb.SetWord(word, -1, found);
        const std::vector<Text> tenses = verb.TenseLines;
        for (size_t t = 0; t < tenses.size() && t < 64; ++t) {
          const int32_t tense = static_cast<int32_t>(StrToIntDef(FieldOf(1, "\t", tenses[t]), 0));
          verb.ConjugateTense(tense, "", false);
        }
      }
      verb.Ime.Convert("abc");
      verb.ImeNative.Convert("abc");
    } catch (const std::exception&) {
      // The language or a form refused with its error.
    }
  }
}

// Two parts: the table ("key TAB value TAB published" lines), then the
// processor's name and the text to convert.
void TransliterationTable(std::string_view bytes) {
  const std::vector<std::string_view> parts = Parts(bytes, 3);
  TTransliterator table;
  table.LoadTable(parts[0], parts[1]);
  try {
    table.Convert(parts[2].substr(0, 256));
  } catch (const TransliterationError&) {
    // A table that does not come to an end says so.
  }
}

}  // namespace tamlor::fuzz
