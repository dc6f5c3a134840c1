/*
 * Answers a client's questions about the languages of one opened definition file. Control runs
 * downward: SetStringData opens the file, SelectLanguage picks one of its languages,
 * SelectPartOfSpeech loads a word class, and the getters read what the XML engine xml_ holds at
 * that moment. loadedClass_ and wordList_ cache the class last loaded, so a change of file or
 * language has to reset both. Tables arrive as lines of tab-separated fields in 8-bit text and are
 * widened on the way out; TypedWord goes the other way, from typed UTF-16 to the file's spelling.
 */
#include "xmlcore/conjugator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "kernel/tamlor_strings.h"
#include "kernel/typing.h"
#include "xmlcore/tamlor_xmlhelpers.h"
#include "xmlcore/verb.h"

namespace tamlor::xmllib {

namespace fs = std::filesystem;

namespace {

WideText Widen(const Text& text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

std::vector<std::string> Lines(const Text& text) { return SplitLines(text); }

// The folder files are written to, created when missing.
fs::path OutputFolder(const Text& folder) {
  fs::path path = fs::path(folder);
  // The error code only keeps create_directories from throwing; the is_directory test below
  // decides, so a folder that already exists passes.
  std::error_code error;
  fs::create_directories(path, error);
  if (!fs::is_directory(path))
    throw std::runtime_error("The folder \"" + folder + "\" cannot be created");
  return path;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // Binary mode keeps line-end bytes inside picture data from being translated.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("The file \"" + file.string() + "\" cannot be written");
}

}  // namespace

TConjugator::TConjugator(std::string dataFolder)
    : TBaseConjugator(std::move(dataFolder),
                      [](const std::string& folder) { return std::make_unique<TMyVerb>(folder); }),
      xml_(std::make_unique<TXMLVerb>()) {
  // The base class is constructed before xml_, so the verb can get its engine only here in the
  // body. The cast holds because the factory above makes a TMyVerb.
  static_cast<TMyVerb&>(Verb()).SetEngine(xml_.get());
}

void TConjugator::SetStringData(const WideText& path) {
  const fs::path file = fs::path(Utf16ToUtf8(path));
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    languages_.clear();
    return;
  }
  // Opening comes before any clearing: if it throws, the language list, the selection and the word
  // cache are still those of the previous file.
  xml_->OpenFile(file);
  languages_.clear();
  // The base list gets only positions as text, "0", "1" and so on; the real names stay in
  // FileLanguages, where GetLanguageName looks them up.
  for (size_t i = 0; i < xml_->FileLanguages.size(); ++i) languages_.push_back(std::to_string(i));
  // With -1 here, selecting language 0 of the new file is not mistaken for a repeat of the old
  // selection.
  currentIndex_ = -1;
  loadedClass_ = -1;
  wordList_.clear();
  Verb().SetTypeId(-1);
}

void TConjugator::SelectLanguage(int index) {
  if (index == currentIndex_) return;
  if (index < 0 || index >= LanguageCount())
    throw std::out_of_range("language index " + std::to_string(index) + " is outside the list of " +
                            std::to_string(LanguageCount()) + " languages");
  // The engine goes first, so a definition that does not read throws before the base selection and
  // the cache are touched.
  xml_->SelectLanguage(xml_->FileLanguages.at(static_cast<size_t>(index)), "");
  TBaseConjugator::SelectLanguage(index);
  // The cached position belonged to the previous language; kept, it would make SelectPartOfSpeech
  // return early for the same id and serve the old words.
  loadedClass_ = -1;
  wordList_.clear();
}

// Codes are known only after a language is loaded, so the search really selects one language after
// another. The match stays selected; without a match, the last language that could be read does.
// Case is ignored for ASCII letters.
int TConjugator::IndexOfCode(const Text& code) {
  for (int i = 0; i < LanguageCount(); ++i) {
    try {
      SelectLanguage(i);
    } catch (const std::exception&) {
      continue;  // a language that does not read has no code
    }
    if (UpperAscii(xml_->Info.Code) == UpperAscii(code)) return i;
  }
  return -1;
}

Text TConjugator::GetLanguageName() {
  // A negative id becomes a huge size_t, so at() raises instead of reading outside the list.
  return xml_->FileLanguages.at(static_cast<size_t>(GetLanguageId()));
}

WideText TConjugator::GetSummary() {
  Text summary;
  // A "Summary" line replaces whatever was found before it, while "Comments" only fills a gap, so
  // the summary wins in either order.
  for (const std::string& line : Lines(xml_->Info.ExtraInfo)) {
    const Text name = FieldOf(0, "\t", line);
    if (name == "Summary")
      summary = FieldOf(1, "\t", line);
    else if (name == "Comments" && summary.empty())
      summary = FieldOf(1, "\t", line);
  }
  if (summary.empty())
    summary = "File \"" +
              UnicodeToAnsi(Utf8ToUtf16(xml_->Document.FileName().filename().string())) +
              "\": " + xml_->FileInfo.Description;
  return Widen(summary);
}

std::optional<double> TConjugator::GetLanguageDate() {
  double latest = std::max(xml_->Info.Modified, xml_->Info.Created);
  for (const Text* text : {&xml_->FileInfo.Modified, &xml_->FileInfo.Created}) {
    double date = 0;
    if (ParseDmyDate(*text, date)) latest = std::max(latest, date);
  }
  // When neither file text parses, this is the later of the language's own two dates.
  return latest;
}

// Each book becomes nine fields: the first six, a fixed "0", then fields 6 and 7. A book a..h thus
// reads a b c d e f 0 g h, separated by tabs. Books end with CR LF; without books the text is
// empty.
Text TConjugator::GetReferences() {
  Text out;
  for (const Text& book : xml_->Info.BookLines) {
    if (!out.empty()) out += "\r\n";
    for (int field = 0; field < 6; ++field) out += FieldOf(field, "\t", book) + "\t";
    out += "0\t" + FieldOf(6, "\t", book) + "\t" + FieldOf(7, "\t", book);
  }
  return out.empty() ? out : out + "\r\n";
}

WideText TConjugator::GetLanguageHtml() {
  Text page;
  const std::vector<std::string> extra = Lines(xml_->Info.ExtraInfo);
  if (!extra.empty()) {
    page += "<h2>Additional information</h2>";
    for (const std::string& line : extra) {
      // The summary has its own getter, GetSummary, so the page leaves it out.
      if (FieldOf(0, "\t", line) == "Summary") continue;
      page += "\r\n<h3>" + FieldOf(0, "\t", line) + "</h3><p>" + FieldOf(1, "\t", line) + "</p>";
    }
    page += "<hr>";
  }
  if (xml_->Info.HasPicture && xml_->Info.PictureCount > 0) {
    page += "<h2>Images</h2>";
    const int count = xml_->Info.PictureCount;
    fs::path folder;
    for (int i = 0; i < count; ++i) {
      // ReadPicture replaces xml_->Image, so each picture must be written and described before the
      // next one is read.
      xml_->ReadPicture(std::to_string(i));
      if (xml_->Image.Data.empty()) continue;
      // The folder is made at the first picture with data, so a page without such pictures creates
      // none.
      if (folder.empty()) folder = OutputFolder(GetHtmlFolder());
      // The format was checked to be a short run of letters and digits.
      const Text name = "xmlverb" + std::to_string(i) + "." + xml_->Image.Format;
      WriteBytes(folder / name, HexBytes(xml_->Image.Data));
      page += "<p><img src=\"" + name + "\"><br>" + xml_->Image.Description + "</p>";
    }
    page += "<hr>";
  }
  return Widen(page);
}

Text TConjugator::WriteFlagImage() {
  xml_->ReadPicture("flag");
  if (xml_->Image.Picture.Empty() || xml_->Image.Kind != "flag") return {};
  fs::path folder = fs::path(GetHtmlFolder());
  // The HTML folder is only tested here, not created; the data folder is the one created on
  // demand.
  if (!fs::is_directory(folder)) folder = OutputFolder(GetDataFolder());
  // A free name, looked for a bounded number of times.
  static std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 1234; ++attempt) {
    // The remainder is 0 to 1233, so a draw of 7 tries "tamlor57.$$$". Draws can repeat, which
    // means the loop may give up while a name is still free.
    const fs::path file = folder / ("tamlor5" + std::to_string(random() % 1234) + ".$$$");
    if (fs::exists(file)) continue;
    WriteBytes(file, xml_->Image.Picture.Bytes);
    return file.string();
  }
  throw std::runtime_error("No free file name for the flag in \"" + folder.string() + "\"");
}

int TConjugator::PartOfSpeechCount() {
  return static_cast<int>(Lines(xml_->Info.PublishedClasses).size());
}

Text TConjugator::GetPartOfSpeechName(int id) {
  const std::vector<std::string> lines = Lines(xml_->Info.PublishedClasses);
  return id >= 0 && id < static_cast<int>(lines.size())
             ? FieldOf(0, "\t", lines[static_cast<size_t>(id)])
             : Text();
}

void TConjugator::SelectPartOfSpeech(int id) {
  if (id == loadedClass_) return;
  loadedClass_ = id;
  xml_->SelectWordClass(GetPartOfSpeechName(id));
  // The empty entry at position 0 makes word positions start at 1: the words "a" and "b" are found
  // at 1 and 2.
  wordList_ = {Text()};
  for (const std::string& word : Lines(xml_->ListWords(0))) wordList_.push_back(word);
}

bool TConjugator::IsHeuristic(int id) {
  SelectPartOfSpeech(id);
  return xml_->Heuristic;
}

int TConjugator::WordCount(int partOfSpeech) {
  // Forgetting the loaded class forces a fresh load, so the count comes from the engine and not
  // from the cache.
  loadedClass_ = -1;
  SelectPartOfSpeech(partOfSpeech);
  return static_cast<int>(wordList_.size()) - 1;
}

Text TConjugator::GetWordAt(int partOfSpeech, int position) {
  SelectPartOfSpeech(partOfSpeech);
  return position >= 0 && position < static_cast<int>(wordList_.size())
             ? wordList_[static_cast<size_t>(position)]
             : Text();
}

int TConjugator::GetWordType(int partOfSpeech, int position) {
  SelectPartOfSpeech(partOfSpeech);
  // Position 0 is the empty entry and not a word. The engine counts from 0, hence position - 1
  // below.
  if (position < 1 || position >= static_cast<int>(wordList_.size())) return 0;
  bool found = false;
  return xml_->SetWord(wordList_[static_cast<size_t>(position)], position - 1, found);
}

bool TConjugator::IsListedWord(const Text& word) {
  // The search starts after the empty entry, so an empty word does not match it; the size test
  // keeps the start inside a list not yet filled. Only the loaded class is searched.
  return std::find(wordList_.begin() + (wordList_.empty() ? 0 : 1), wordList_.end(), word) !=
         wordList_.end();
}

WideText TConjugator::WordToUnicode(const Text& word) {
  const WideText roman = xml_->FormatAlternative(word, false).second;
  // Without a native-script table the romanised form stands alone.
  const WideText native =
      xml_->ImeNative.EntryCount() > 0 ? xml_->FormatAlternative(word, true).second : WideText();
  // The roman form is added in parentheses only when the native one says something different:
  // native X and roman y give "X (y)", two equal forms give one.
  return !native.empty() && native != roman ? native + u" (" + roman + u")" : roman;
}

int TConjugator::CountryCount() { return static_cast<int>(Lines(xml_->Info.WhereSpoken).size()); }

WideText TConjugator::GetCountryName(int index) {
  const std::vector<std::string> lines = Lines(xml_->Info.WhereSpoken);
  return index >= 0 && index < static_cast<int>(lines.size())
             ? Widen(lines[static_cast<size_t>(index)])
             : WideText();
}

WideText TConjugator::GetCopyright() {
  const TFileInfo& f = xml_->FileInfo;
  // Two missing names give an empty field rather than the single space that would join them.
  const Text name =
      f.FirstName.empty() && f.LastName.empty() ? Text() : f.FirstName + " " + f.LastName;
  return Widen("\t" + name + "\t" + f.Email + "\t" + f.Web);
}

}  // namespace tamlor::xmllib

namespace tamlor::xmllib {

Text TConjugator::TypedWord(const WideText& word) {
  // The display tables come with the word class: load it before reading them.
  if (xml_) SelectPartOfSpeech(GetPartOfSpeech());
  const std::vector<std::pair<Text, WideText>> entries =
      xml_ ? xml_->Ime.PlainEntries() : std::vector<std::pair<Text, WideText>>();
  std::vector<std::string> shown;
  shown.reserve(entries.size());
  for (const auto& entry : entries) shown.push_back(Utf16ToUtf8(entry.second));
  std::vector<TypedSpelling> rows;
  std::string how = "its letters";
  for (size_t i = 0; i < entries.size(); ++i) {
    rows.push_back({shown[i], entries[i].first});
    // Builds the wording that goes with the table: entries "ae" for æ and "oe" for œ give "its
    // letters, or with ae for æ, oe for œ".
    how += (i == 0 ? ", or with " : ", ") + Win1252ToUtf8(entries[i].first) + " for " + shown[i];
  }
  const TypingTable table{rows, how};
  const std::string name = xml_ ? Win1252ToUtf8(GetLanguageName()) : std::string("This language");
  return ConvertTypedOnce(table, word, name.empty() ? "This language" : name);
}

void TXmlMorpho::SetInflection(const WideText& form) { Word = owner_.TypedWord(form); }

WideText TXmlMorpho::GetInflection() {
  // Word holds the file's spelling, so it is formatted for display as in WordToUnicode; without an
  // engine it is merely widened.
  return owner_.xml_ ? owner_.xml_->FormatAlternative(Word, false).second : ToWide(Word);
}

}  // namespace tamlor::xmllib
