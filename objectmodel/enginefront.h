// What the object model asks of a core library's engine. The automation
// classes (root, language, words, books, ...) are the same in every core
// library; each library's TConjugator implements this front over its own
// engine. One engine exists per root object and every object made from that
// root, directly or through other objects, shares it (std::shared_ptr keeps
// it alive until the last of them goes).
//
// Per-language members answer for the language selected last; none checks
// that a language was selected. Texts marked 8-bit are Windows-1252.
//
// The active word is the engine's too: one word per root, put through any
// IActiveWord of it; its verb object holds everything computed for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kernel/baseverb.h"
#include "kernel/code_pages.h"
#include "kernel/text.h"
#include "objectmodel/basemorpho.h"

namespace tamlor {

class TEngineFront {
 public:
  virtual ~TEngineFront() = default;

  // Language list and selection. Positions are 0-based.
  virtual int LanguageCount() = 0;
  // Makes list position `index` current; does nothing when it already is.
  // Throws std::out_of_range for a position outside the list (the selection
  // then stays as it was).
  virtual void SelectLanguage(int index) = 0;
  // The selection ILanguages.Item makes: SelectLanguage. A library whose
  // Item outside the list keeps the language selected before overrides it.
  virtual void SelectItem(int index) { SelectLanguage(index); }
  // The current language id (internal number), 0 before any selection.
  virtual int GetLanguageId() = 0;
  // The list position of a language code, case ignored; -1 when none has it.
  virtual int IndexOfCode(const Text& code) = 0;

  // The current language.
  virtual Text GetLanguageName() = 0;  // 8-bit
  virtual Text GetSilCode() = 0;       // upper case, as stored
  virtual Text GetFamily() = 0;        // 8-bit, possibly empty
  virtual WideText GetSummary() = 0;
  virtual int GetNlsLangId() = 0;
  virtual int GetNlsSubLangId() { return 0; }
  virtual int GetNlsSortId() { return 0; }
  virtual bool IsSorted() = 0;
  virtual bool IsRightToLeft() { return false; }
  virtual int GetPopulation() { return 0; }
  // Whether the language list document names the current language; a
  // library leaves out a language its clients cannot find by code.
  virtual bool IsListedInXml() { return true; }
  // The latest date of the language's data as an automation date; none in a
  // library that keeps no dates.
  virtual std::optional<double> GetLanguageDate() { return std::nullopt; }
  // The reference-book lines (8-bit), each followed by CR LF.
  virtual Text GetReferences() = 0;
  // The description page; empty when the language has none.
  virtual WideText GetLanguageHtml() = 0;

  // Parts of speech and word lists of the current language. Word positions
  // are 1-based; a position outside the list gives empty text and type 0.
  virtual int PartOfSpeechCount() { return 1; }
  virtual Text GetPartOfSpeechName(int /*id*/) { return "Verbs"; }  // 8-bit
  virtual int GetPartOfSpeechId(int id) { return id; }
  virtual bool IsHeuristic(int /*id*/) { return true; }
  virtual int WordCount(int partOfSpeech) = 0;
  virtual Text GetWordAt(int partOfSpeech, int position) = 0;  // 8-bit as stored
  // The word at a position as a list item's Name; a library whose words do
  // not fit 8 bits answers it itself.
  virtual WideText GetWideWordAt(int partOfSpeech, int position) {
    return AnsiToUnicodeCP(kAnsiCodePage, GetWordAt(partOfSpeech, position));
  }
  // Signed type (model) number: the absolute value is the type, a positive
  // value marks a common word.
  virtual int GetWordType(int partOfSpeech, int position) = 0;
  // The display form of an 8-bit word of the current language.
  virtual WideText WordToUnicode(const Text& word) = 0;

  // Countries where the current language is spoken.
  virtual int CountryCount() { return 0; }
  virtual WideText GetCountryName(int /*index*/) { return {}; }

  // Library-wide settings and texts.
  virtual void SetStringData(const WideText& /*text*/) {}
  // The folder pictures and flags are written to (a UTF-8 path); file names
  // are appended to it directly.
  virtual void SetHtmlFolder(const Text& folder) = 0;
  virtual WideText GetConfiguration() = 0;
  virtual void SetConfiguration(const WideText& text) = 0;
  // The file filter of language files the library opens; empty for none.
  virtual WideText GetFilter() { return {}; }
  // Four TAB-separated fields: notice, empty, contact page, web site.
  virtual WideText GetCopyright() = 0;
  // The colour a host shows the library's languages in (blue, green, red as
  // the platform writes colours); none when the library gives none.
  virtual std::optional<int32_t> GetListColor() { return std::nullopt; }
  // Whether the library keeps flag pictures; when it does, WriteFlagImage
  // writes the current language's flag as a bitmap file and returns its path
  // (UTF-8; the caller deletes the file), or empty text when it has none.
  virtual bool HasFlagImages() { return false; }
  virtual Text WriteFlagImage() { return {}; }

  // The active word. SetPartOfSpeech gives the part of speech the next
  // SetWord passes on; SetWord stores the word (kept even when the analysis
  // then fails) and analyses it for the current language.
  virtual void SetPartOfSpeech(int id) = 0;
  virtual void SetWord(const WideText& word) = 0;
  // The word as shown back: as put when it is a known verb, else its accented
  // spelling when the language's accent list knows one, else as put.
  virtual WideText GetWordName() = 0;
  // The word as put, in the current language's transcription.
  virtual WideText GetWordNameW() = 0;
  // The verb object of the word put last: type id, rows, tense cells and
  // tables, same-type and related words, the verb page.
  virtual TBaseverb& WordVerb() = 0;

  // The analyser of inflected forms (reverse lookup), one per engine; by
  // default one that implements no language.
  virtual TBaseMorpho& Morpho() { return noMorpho_; }

 private:
  TBaseMorpho noMorpho_;
};

using EnginePtr = std::shared_ptr<TEngineFront>;

}  // namespace tamlor
