/*
 * Gathers what is known of one word and renders it as rows, cells, tables and a page. SetWord must
 * run first, because the other requests read the language, word and type it stores. Forms travel
 * from the engine through Build, which keeps them in paradigm_, to Forms, which first checks that
 * the paradigm still holds, and from there to the cell and table methods. GetPage makes that check
 * once and then lets the template filler call Build for each tense.
 */
#include "selvan8/verb_object.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "kernel/engine.h"
#include "kernel/language_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/tamlor_tensenames.h"
#include "selvan8/extra_info.h"
#include "selvan8/tamlor_translationreader.h"
#include "selvan8/verb_page.h"

namespace tamlor {

namespace {

WideText Wide(std::string_view text) { return AnsiToUnicode(kAnsiCodePageIndex, text); }

// Every "<hr>" in any letter case becomes "<hr size=1>".
Text WidenRules(const Text& html) {
  Text out;
  size_t i = 0;
  while (i < html.size()) {
    // Only the bare tag matches: "a<HR>b" becomes "a<hr size=1>b", while "<hr size=2>" stays as it
    // is because its fourth character is a space.
    if (i + 4 <= html.size() && SameTextAscii(std::string_view(html).substr(i, 4), "<hr>")) {
      out += "<hr size=1>";
      i += 4;
    } else {
      out += html[i++];
    }
  }
  return out;
}

// Adapts the engine call to the signature PageSources expects and drops the found value, which no
// caller here needs.
Text TenseForms(int languageId, int tenseCode, const Text& verb, bool pronouns) {
  uint8_t found = 0;
  return GetTenseForms(languageId, tenseCode, verb, pronouns, found);
}

PageSources EngineSources() {
  PageSources sources;
  sources.forms = TenseForms;
  sources.html = [](int languageId, const Text& item) {
    return FormsToHtmlSpans(languageId, item);
  };
  return sources;
}

}  // namespace

// The verb object conjugates through the built-in languages.
TMyVerb::TMyVerb(std::string dataFolder) : TBaseverb(std::move(dataFolder)) {
  RegisterBuiltInLanguages();
}

void TMyVerb::SetWord(int languageId, int partOfSpeech, const Text& word) {
  RequestScope request;  // the verb analysed once for the whole paradigm
  // Clearing first forces a rebuild even when the same word is set again. UseParadigm must follow
  // before any Build, which takes its language and word from paradigm_.
  paradigm_ = Paradigm{};
  UseParadigm(languageId, word);
  known_ = ::tamlor::VerbExists(languageId, word);
  tensesRaw_.clear();
  relatedWords_.clear();
  typeId_ = AnalyseVerb(languageId, word);

  Text extra = LoadExtraInfo(languageId, word);
  if (!extra.empty()) {
    extra = WidenRules(extra) + "<hr size=1>";
    // Byte 0xAC is the not sign in Windows-1252, but is shown here as a left arrow, so it is
    // replaced before the text is widened.
    extra = ReplaceAll(extra, "\xAC", "&#8592;");
  }
  extraInfo_ = Wide(extra);

  // Zero and negative results all become -1, and such a word gets no tense rows and no related
  // words.
  if (typeId_ <= 0) {
    typeId_ = -1;
  } else {
    const Text layout = TTenseNames().GetLayout(languageId);
    std::vector<int> codes;
    tensesRaw_ = LayoutToTenseRows(
        layout, languageId, word, [&](int id, int code, const Text& verb, bool pronouns) {
          codes.push_back(code);
          // A layout may ask for another verb or language. The paradigm holds one word only, so
          // those requests go straight to the engine. Forms cannot be used here, as languageId_
          // and word8_ are still those of the previous word.
          return id == languageId && verb == word ? Build(code, pronouns)
                                                  : TenseForms(id, code, verb, pronouns);
        });
    // The cells and tables show the pronoun column too; one that fails is
    // left to the request that asks for it.
    for (const int code : codes) {
      try {
        // Pronouns are built only for a tense whose forms text is not empty. The try is inside the
        // loop so that one failing tense does not stop the others.
        if (!Build(code, false).empty()) Build(code, true);
      } catch (const std::exception&) {
      }
    }
  }

  languageId_ = languageId;
  partOfSpeech_ = partOfSpeech;
  word_ = Wide(word);
  word8_ = word;
  // This comes last because it reads languageId_ and word8_, set just above.
  if (typeId_ > 0) LoadTranslations();
}

// A failed number lookup counts as no extra information, but an exception from reading the text
// itself reaches the caller.
Text TMyVerb::LoadExtraInfo(int languageId, const Text& word) {
  int number = 0;
  try {
    number = GetExtraInfoNumber(languageId, word);
  } catch (const std::exception&) {
    number = 0;
  }
  return number > 0 ? ReadExtraInfo(dataFolder_, number) : Text();
}

// Rows are appended, so relatedWords_ must have been cleared beforehand, as SetWord does.
void TMyVerb::LoadTranslations() {
  TTranslationReader reader(dataFolder_);
  if (!reader.Usable()) return;

  std::vector<Text> lines;
  reader.ListTranslations(languageId_, word8_, lines);
  for (const Text& line : lines) {
    if (line.empty()) continue;
    // The cast keeps ids above 127 positive where char is signed: byte 0xC8 gives 200, not -56.
    const int target = static_cast<unsigned char>(line[0]);
    const Text translation = line.substr(1);
    relatedWords_.push_back(Wide(LanguageCode(target)) + u"\t" + Wide(translation) + u"\t" +
                            TranscriptionToUnicode(target, translation));
  }

  // Synonyms, then antonyms, each under the meaning heading last read.
  WideText meaning;
  for (const bool synonyms : {true, false}) {
    lines.clear();
    reader.ListMeaningItems(languageId_, word8_, synonyms, lines);
    for (const Text& line : lines) {
      if (StartsWith(line, "<b>")) {
        // Positions count from 1, and 7 is the length of "<b>" plus "</b>": "<b>1. house</b>" has
        // 15 characters, so 8 are copied from the fourth, giving "1. house".
        const Text heading = Copy(line, 4, Length(line) - 7);
        meaning = Wide(heading) + u"\t" + TranscriptionToUnicode(languageId_, heading);
      } else {
        relatedWords_.push_back(WideText(synonyms ? u"+" : u"-") + u"\t" + Wide(line) + u"\t" +
                                TranscriptionToUnicode(languageId_, line) + u"\t" + meaning);
      }
    }
  }
}

void TMyVerb::UseParadigm(int languageId, const Text& word) {
  if (paradigm_.languageId == languageId && paradigm_.word == word &&
      paradigm_.database == VerbDbGeneration() && paradigm_.registry == RegistryGeneration() &&
      paradigm_.options.AreCurrent())
    return;
  // Replacing the paradigm destroys both maps, so references returned earlier by Build or Forms
  // are no longer valid.
  paradigm_ = Paradigm{
      languageId, word, OptionValues::Current(), VerbDbGeneration(), RegistryGeneration(), {}, {}};
}

// Does not check that the paradigm is current; callers run UseParadigm first. Adding to a map
// leaves its other elements in place, so a returned reference lasts until the paradigm is
// replaced.
const Text& TMyVerb::Build(int tenseCode, bool pronouns) {
  std::map<int, Text>& kept = pronouns ? paradigm_.pronouns : paradigm_.forms;
  const auto at = kept.find(tenseCode);
  if (at != kept.end()) return at->second;
  // An exception leaves nothing kept: the next request tries again.
  Text built = TenseForms(paradigm_.languageId, tenseCode, paradigm_.word, pronouns);
  return kept.emplace(tenseCode, std::move(built)).first->second;
}

const Text& TMyVerb::Forms(int tenseCode, bool pronouns) {
  UseParadigm(languageId_, word8_);
  return Build(tenseCode, pronouns);
}

WideText TMyVerb::DisplayCell(const Text& item) const {
  // Two leading backslashes mark an item for the alternative transcription; copying from position
  // 3 skips them.
  if (StartsWith(item, "\\\\")) return TranscriptionToUnicodeAlt(languageId_, CopyFrom(item, 3));
  return TranscriptionToUnicode(languageId_, item);
}

int TMyVerb::TenseRowCount(int tenseCode) {
  // A tense whose every person is empty (in either script) has no rows: the
  // page shows no empty table for it.
  const Text forms = Forms(tenseCode, false);
  const int rows = CountSlashItems(forms);
  for (int r = 1; r <= rows; ++r) {
    const Text item = GetSlashItem(forms, r);
    // One filled item makes every row count, so row numbers keep matching item numbers: "a//b/"
    // gives 3 and "///" gives 0.
    if (!item.empty() && item != "\\\\") return rows;
  }
  return 0;
}

int TMyVerb::TenseColumnCount(int /*tenseCode*/) { return 2; }

WideText TMyVerb::GetPronounCell(int tenseCode, int row) {
  return DisplayCell(GetSlashItem(Forms(tenseCode, true), row));
}

WideText TMyVerb::GetFormCell(int tenseCode, int row) {
  return DisplayCell(GetSlashItem(Forms(tenseCode, false), row));
}

WideText TMyVerb::TenseCell(int tenseCode, int row, int column) {
  if (column == 0) return GetPronounCell(tenseCode, row);
  if (column == 1) return GetFormCell(tenseCode, row);
  return {};
}

WideText TMyVerb::TenseCellHtml(int tenseCode, int row, int column) {
  if (column != 0 && column != 1) return {};
  // The comparison doubles as the pronoun flag. Without the guard above, any other column would
  // show the forms.
  return FormsToHtmlSpans(languageId_, GetSlashItem(Forms(tenseCode, column == 0), row));
}

WideText TMyVerb::TenseHtml(int tenseCode) {
  RequestScope request;  // every cell of the table from one conjugation
  const int rows = TenseRowCount(tenseCode);
  if (rows == 0) return {};
  WideText html = u"<table cellspacing=0 cellpadding=0>";
  for (int r = 1; r <= rows; ++r) {
    // A row in a script written right to left reads from the right: pronoun,
    // then form.
    const bool rtl = IsRightToLeftText(GetFormCell(tenseCode, r));
    const std::u16string_view cell = rtl ? u"<td dir=\"rtl\"><p dir=\"rtl\">" : u"<td><p>";
    html += rtl ? u"<tr dir=\"rtl\">" : u"<tr>";
    for (int column = 0; column <= 1; ++column) {
      html += cell;
      // The table has no spacing or padding, so this space is what keeps pronoun and form apart.
      html += TenseCellHtml(tenseCode, r, column) + u"&nbsp;</p></td>";
    }
    html += u"</tr>\r\n";
  }
  return html + u"</table>";
}

void TMyVerb::FillSameTypes() {
  sameTypes_.clear();
  if (typeId_ < 0) return;
  const int count = VerbCount(languageId_);
  for (int i = 1; i <= count && static_cast<int>(sameTypes_.size()) < kMaxSameTypes; ++i) {
    // The sign of a stored model is ignored: with typeId_ 12, verbs stored as 12 and as -12 are
    // both listed.
    if (std::abs(GetVerbModel(languageId_, i)) != typeId_) continue;
    const Text name = GetVerbName(languageId_, i);
    sameTypes_.push_back(Wide(name) + u"\t" + TranscriptionToUnicode(languageId_, name));
  }
}

bool TMyVerb::PageExists(int partOfSpeech) {
  return partOfSpeech == 0 && PageTemplateExists(languageId_);
}

WideText TMyVerb::GetPage() {
  RequestScope request;
  UseParadigm(languageId_, word8_);
  PageSources sources = EngineSources();
  // Replacing the engine's source lets the page share the forms already kept for the cells. The
  // lambda holds this, so sources must not outlive the object.
  sources.forms = [this](int id, int code, const Text& verb, bool pronouns) {
    return id == languageId_ && verb == word8_ ? Build(code, pronouns)
                                               : TenseForms(id, code, verb, pronouns);
  };
  return FillTemplatePage(languageId_, word8_, sources);
}

// The qualifier is needed: the plain name would find this member again and recurse without end.
void TMyVerb::RemoveAddThisBlock(std::vector<Text>& lines) { ::tamlor::RemoveAddThisBlock(lines); }

}  // namespace tamlor
