/*
 * Answers questions about the current language by taking its id, currentId_, to the language
 * tables, the verb database and the library's named text resources. The constructor fills
 * languages_ with ids as decimal text; callers select by position in that list, and the other
 * methods then work from the id. Book and country lists are parsed from their resources on each
 * call, not cached. Fetching a language's page or flag image also writes files, so those calls
 * depend on the folder settings.
 */
#include "selvan8/conjugator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "kernel/language_registry.h"
#include "kernel/language_tables.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/resources.h"
#include "platform/versioninfo/version.h"
#include "selvan8/accentfinder.h"
#include "selvan8/flag_images.h"
#include "selvan8/verb_object.h"

namespace tamlor {

namespace {

// The descriptor of the current language; an empty one when there is none.
const LanguageDescriptor& DescriptorOf(int id) {
  // Static, so the returned reference stays valid after the call; callers can read a field without
  // a null test and get its default.
  static const LanguageDescriptor kNone{};
  const LanguageDescriptor* d = FindLanguageDescriptor(id);
  return d ? *d : kNone;
}

}  // namespace

TConjugator::TConjugator(std::string dataFolder)
    : TBaseConjugator(std::move(dataFolder),
                      [](const std::string& folder) { return std::make_unique<TMyVerb>(folder); }),
      configuration_(DefaultConfigurationLocation(GetDataFolder())) {
  // The built-in languages are registered before the options are read, since the options go into
  // the language modules' flags.
  RegisterBuiltInLanguages();
  LoadConfiguration();
  if (OpenVerbDatabase(GetDataFolder() + "verb.db") == 0) {
    // Position and id differ once an id is left out: if ids 1 and 3 are the first offered, index 1
    // means id 3.
    for (int id = 1; id <= kMaxLanguageId; ++id) {
      if (IsOfferedLanguage(id)) languages_.push_back(std::to_string(id));
    }
  }
}

void TConjugator::SelectLanguage(int index) {
  if (index < 0 || index >= LanguageCount()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  TBaseConjugator::SelectLanguage(index);
}

int TConjugator::IndexOfCode(const Text& code) {
  Text wanted = UpperAscii(code);
  int found = -1;
  // The loop runs to the end, so if two languages shared a code the later one would be returned;
  // -1 means none matched. ASCII case is ignored on both sides.
  for (int i = 0; i < LanguageCount(); ++i) {
    if (UpperAscii(LanguageCode(std::stoi(languages_[i]))) == wanted) found = i;
  }
  return found;
}

Text TConjugator::GetLanguageName() { return LanguageName(currentId_); }
Text TConjugator::GetSilCode() { return LanguageCode(currentId_); }
Text TConjugator::GetFamily() { return LanguageFamily(currentId_); }

WideText TConjugator::GetSummary() {
  WideText name = AnsiToUnicodeCP(kAnsiCodePage, LanguageName(currentId_));
  return name + (DescriptorOf(currentId_).reverseLookup
                     ? u" verb conjugations and verb form analyzer."
                     : u" verb conjugations.");
}

int TConjugator::GetNlsLangId() { return DescriptorOf(currentId_).nlsId; }

bool TConjugator::IsSorted() { return DescriptorOf(currentId_).sortedVerbList; }

bool TConjugator::IsRightToLeft() { return DescriptorOf(currentId_).rightToLeft; }

// The book list is kept as UTF-8 text; its lines are handed out as 8-bit text.
Text TConjugator::GetReferences() {
  std::optional<std::string_view> books = FindResource("BOOKS");
  if (!books) return {};
  // The tab belongs to the prefix, so id 1 does not match a line that begins with "12".
  const std::string prefix = std::to_string(currentId_) + "\t";
  Text result;
  for (const std::string& line : SplitLines(*books)) {
    if (line.substr(0, prefix.size()) != prefix) continue;
    result += Utf8ToWin1252(line.substr(prefix.size()));
    result += "\r\n";
  }
  return result;
}

namespace {

// The countries of a language's line in the list of places: "id<TAB>a; b; c".
std::vector<Text> PlacesOf(int languageId) {
  std::optional<std::string_view> places = FindResource("PLACES");
  if (!places) return {};
  const std::string prefix = std::to_string(languageId) + "\t";
  std::vector<Text> result;
  for (const std::string& line : SplitLines(*places)) {
    if (line.substr(0, prefix.size()) != prefix) continue;
    std::string rest = line.substr(prefix.size());
    size_t start = 0;
    // With "a; b;" (size 5) the pieces are "a", " b" and an empty one at start 5; start then
    // becomes 6 and the loop ends. Blank pieces are dropped after trimming, which also removes a
    // carriage return left at the line's end.
    while (start <= rest.size()) {
      size_t end = rest.find(';', start);
      if (end == std::string::npos) end = rest.size();
      std::string name = rest.substr(start, end - start);
      const size_t first = name.find_first_not_of(" \t\r");
      const size_t last = name.find_last_not_of(" \t\r");
      if (first != std::string::npos)
        result.push_back(Utf8ToWin1252(name.substr(first, last - first + 1)));
      start = end + 1;
    }
  }
  return result;
}

}  // namespace

int TConjugator::CountryCount() { return static_cast<int>(PlacesOf(currentId_).size()); }

WideText TConjugator::GetCountryName(int index) {
  // The list is parsed again for the language current now, so an index is meaningful only while
  // the language is the one CountryCount was asked about.
  const std::vector<Text> places = PlacesOf(currentId_);
  if (index < 0 || index >= static_cast<int>(places.size())) return {};
  return AnsiToUnicodeCP(kAnsiCodePage, places[static_cast<size_t>(index)]);
}

WideText TConjugator::GetLanguageHtml() {
  std::optional<std::string_view> page = FindResource("html_" + std::to_string(currentId_));
  if (!page) return {};
  Text text;
  for (const std::string& line : SplitLines(*page)) {
    text.append(line);
    text += "\r\n";
  }
  // The pictures are written before the text is returned, so they exist when the caller shows the
  // page. A picture that cannot be written throws, and then no text is returned either.
  ExtractHtmlImages(text);
  return AnsiToUnicodeCP(kAnsiCodePage, text);
}

void TConjugator::ExtractHtmlImages(const Text& html) {
  Text split;
  for (char c : html) {
    // Breaking before each "<" puts every tag at the start of its own line, so several pictures on
    // one source line are all found.
    if (c == '<') split += "\r\n";
    split += c;
  }
  for (const std::string& line : SplitLines(split)) {
    // Upper-casing ASCII keeps the length, so positions found in upper also hold in line, which
    // keeps the name's case. In <img src="a.gif"> the match is at 5, the name starts at 10 and the
    // quote is at 15.
    Text upper = UpperAscii(Text(line));
    if (upper.find("<IMG") == Text::npos) continue;
    size_t src = upper.find("SRC=\"");
    if (src == Text::npos) continue;
    size_t start = src + 5;
    size_t end = line.find('"', start);
    ExtractImageResource(
        Text(line.substr(start, end == std::string_view::npos ? end : end - start)));
  }
}

namespace {
// A picture name from a page is used only when it is a plain file name.
bool IsPlainFileName(const Text& name) {
  // ".." is refused anywhere in the name, so "a..b.gif" is skipped too; the listed characters rule
  // out folders and drive letters.
  return !name.empty() && name != "." && name.find("..") == Text::npos &&
         name.find_first_of("/\\:") == Text::npos;
}
}  // namespace

void TConjugator::ExtractImageResource(const Text& fileName) {
  if (!IsPlainFileName(fileName)) return;
  Text name = fileName;
  // Only the resource name changes: "map.gif" is looked up as "map_gif", while the file keeps the
  // name the page refers to.
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  std::optional<std::string_view> bytes = FindResource(name);
  if (!bytes) return;
  Text folder = HtmlFolder();
  if (htmlFolder_.empty()) {
    // The library's own default folder is made when it is first needed.
    std::error_code ec;
    // An error here is not reported at once; if the folder is still absent, opening the file fails
    // and the exception below names the path. A folder set by the client is not created.
    std::filesystem::create_directories(folder, ec);
  }
  const std::string path = folder + fileName;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  // Closed before the test, so that a failure while flushing the last bytes is noticed as well.
  out.close();
  if (!out) throw std::runtime_error("Cannot create file \"" + path + "\"");
}

Text TConjugator::HtmlFolder() {
  Text folder = GetHtmlFolder();
  // An empty folder stays empty, because adding a slash would turn it into the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void TConjugator::GetFlagBitmap(TBitmap& bitmap) {
  TDataModule1 module;
  module.Flags.Draw(bitmap, currentId_);
}

Text TConjugator::WriteFlagImage() {
  TBitmap bitmap;
  GetFlagBitmap(bitmap);
  return WriteFlagFile(FlagFolder(HtmlFolder(), GetDataFolder()), bitmap, random_);
}

// The part of speech is ignored here and in the next two methods: words come from the verb
// database alone.
int TConjugator::WordCount(int /*partOfSpeech*/) { return VerbCount(currentId_); }

Text TConjugator::GetWordAt(int /*partOfSpeech*/, int position) {
  return GetVerbName(currentId_, position);
}

int TConjugator::GetWordType(int /*partOfSpeech*/, int position) {
  return GetVerbModel(currentId_, position);
}

WideText TConjugator::WordToUnicode(const Text& word) {
  return TranscriptionToUnicode(currentId_, word);
}

WideText TConjugator::GetWordName() {
  // The accent file is opened only for a word that is not a known verb, and anew on each call. A
  // missing file gives an empty lookup, so the typed word is returned.
  if (Verb().VerbExists()) return word_;
  TAccentFinder accents(GetDataFolder() + "accent.db");
  Text accented = accents.Lookup(currentId_, internalWord_);
  return accented.empty() ? word_ : TranscriptionToUnicode(currentId_, accented);
}

WideText TConjugator::GetWordNameW() { return TranscriptionToUnicode(currentId_, internalWord_); }

// The namespace prefix is needed: without it the name would mean this member function, which hides
// the free one.
WideText TConjugator::GetConfiguration() { return tamlor::GetConfiguration(configuration_); }

void TConjugator::SetConfiguration(const WideText& text) {
  tamlor::SetConfiguration(configuration_, text);
}

void TConjugator::LoadConfiguration() { tamlor::LoadConfiguration(configuration_); }

WideText TConjugator::GetCopyright() {
  return u"\u00A9 tamlor 2026\t\t" + Utf8ToUtf16(TAMLOR_CONTACT_PAGE) + u"\t" +
         Utf8ToUtf16(TAMLOR_WEB_SITE);
}

}  // namespace tamlor
