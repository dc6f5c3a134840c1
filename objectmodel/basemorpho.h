// The analyser of inflected forms behind the morphology objects: it keeps the
// language and the form put last and gives the guess list, each line
//   name "{" tense "." person "}" "[" percentage "%]"
// (the information part is absent on the line of the form itself), CR LF
// after each line, the last line naming the nearest verb of the database.
// One analyser per engine, shared by every morphology object of the root.
// This base analyses nothing; a core library's engine derives its own.
#pragma once

#include <string_view>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

class TBaseMorpho {
 public:
  virtual ~TBaseMorpho() = default;

  // Stores the language; the base implements no language.
  virtual void SetLanguage(int id) {
    LanguageId = id;
    Implemented = 0;
  }
  // The guess lines for LanguageId and Word, each followed by CR LF.
  virtual Text GetGuessList() { return {}; }
  // The form as the morphology object's Inflection puts and reads it; by
  // default Word, converted to and from its 8-bit text.
  virtual void SetInflection(const WideText& form);
  virtual WideText GetInflection();
  // A field of a guess line as a client reads it; by default widened from
  // 8-bit text. An analyser whose lines are not 8-bit converts its own.
  virtual WideText ToWide(const Text& field);
  // A verb of a guess line (its name, the nearest verb) as a client shows it;
  // by default as ToWide. An analyser whose verbs are written in a notation
  // gives them in the language's letters.
  virtual WideText NameToWide(const Text& name) { return ToWide(name); }

  // Number of lines of the guess list without the nearest-verb line.
  int GuessCount();
  // Line index (from 0) of the guess list; empty outside it.
  Text GetGuessLine(int index);
  // The last line of the guess list up to its first "["; empty without lines.
  Text GetNextWord();

  // Fields of one guess line: the text before the first "{" (before the first
  // "[" without one); the text between "{" and the next "}"; the number of at
  // most four characters after "[" cut at "%", 0 when not a number.
  static Text GetGuessName(std::string_view line);
  static Text GetGuessInfo(std::string_view line);
  static int GetGuessPercentage(std::string_view line);

  int Implemented = 1;
  int PartOfSpeech = 0;
  int LanguageId = 0;
  Text Word;  // 8-bit
};

}  // namespace tamlor
