/*
 * Holds the table of languages with their tense layouts and turns a verb into numbered form lists,
 * tense rows and small HTML tables. Selecting a language loads its data into the stochastic
 * engine, and the morphology object runs its reverse lookups on that same engine. SetWord then
 * collects the verb's forms from the engine and hands them, with the layout, to the verb object,
 * whose Fill parses the layout into rows and captions. The numbers in a layout are indexes into
 * the collected forms, so table, engine data and SetWord must agree on them. A new selection does
 * not recompute the verb.
 */
#include "paradigmcore/conjugator.h"

#include <stdexcept>

#include "kernel/tamlor_strings.h"
#include "paradigmcore/flags.h"
#include "paradigmcore/paradigm_resource.h"
#include "platform/versioninfo/version.h"

namespace tamlor::sto {

namespace {

// The thirty groups of Ancient Greek: active, medium and passive.
#define GKO_ACTIVE                                                                       \
  "Active: Present(Indicative:1&Conjunctive:2&Optative:3&Imperative:4)|"                 \
  "Active: Present(Infinitive:5&Participle:6)|Active: Indicative Past(7)|"               \
  "Active: Future(Indicative:8&Optative:9)|Active: Future(Infinitive:10&Participle:11)|" \
  "Active: Aorist(Past:12&Conjunctive:13&Optative:14&Imperative:15)|"                    \
  "Active: Aorist(Infinitive:16&Participle:17)|"                                         \
  "Active: Perfect(Indicative:18&Conjunctive:19&Optative:20)|"                           \
  "Active: Perfect(Infinitive:22&Participle:23)|Active: Indicative Pluperfect(24)|"
// Medium and passive share the form numbers 35 to 41 and 52 to 58; only future and aorist differ
// (medium 42 to 51, passive 25 to 34). This text and the active one end in '|' because the three
// are joined as adjacent literals. The passive one must not, since the number of bars plus one is
// taken as the number of groups.
#define GKO_MEDIUM                                                                         \
  "Medium: Present(Indicative:35&Conjunctive:36&Optative:37&Imperative:38)|"               \
  "Medium: Present(Infinitive:39&Participle:40)|Medium: Indicative Past(41)|"              \
  "Medium: Future(Indicative:42&Optative:43)|Medium: Future(Infinitive:44&Participle:45)|" \
  "Medium: Aorist(Indicative:46&Conjunctive:47&Optative:48&Imperative:49)|"                \
  "Medium: Aorist(Infinitive:50&Participle:51)|"                                           \
  "Medium: Perfect(Indicative:52&Conjunctive:53&Optative:54&Imperative:55)|"               \
  "Medium: Perfect(Infinitive:56&Participle:57)|Medium: Indicative Pluperfect(58)|"
// A number that recurs here needs the caption it has in the medium part, because Fill keeps one
// caption per form number and the first one stays.
#define GKO_PASSIVE                                                                          \
  "Passive: Present(Indicative:35&Conjunctive:36&Optative:37&Imperative:38)|"                \
  "Passive: Present(Infinitive:39&Participle:40)|Passive: Indicative Past(41)|"              \
  "Passive: Future(Indicative:25&Optative:26)|Passive: Future(Infinitive:27&Participle:28)|" \
  "Passive: Aorist(Indicative:29&Conjunctive:30&Optative:31&Imperative:32)|"                 \
  "Passive: Aorist(Infinitive:33&Participle:34)|"                                            \
  "Passive: Perfect(Indicative:52&Conjunctive:53&Optative:54&Imperative:55)|"                \
  "Passive: Perfect(Infinitive:56&Participle:57)|Passive: Indicative Pluperfect(58)"

// SetWord fills this by text replacement, not by printf: each step replaces the first marker left,
// so the order of the markers decides which number lands on which tense.
const char16_t kHebrewGroup[] = u"Binyanim: %s(Present:%d&Past:%d&Future:%d&Imperative:%d)";

std::u16string Wide(const char* text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

std::u16string Number(int n) { return Utf8ToUtf16(std::to_string(n)); }

// The form number of a layout entry ("caption:n" or "n"); 0 when it does not
// parse.
int EntryNumber(std::u16string_view entry) {
  // The last colon splits the entry, so a caption may itself hold one. "Present:12" gives 12 and a
  // bare "7" gives 7.
  const size_t colon = entry.rfind(u':');
  const std::u16string_view digits =
      colon == std::u16string_view::npos ? entry : entry.substr(colon + 1);
  // Six digits keep n at 999999 or below, so it cannot overflow. A genuine form number 0 and a
  // failed parse look the same to the caller.
  if (digits.empty() || digits.size() > 6) return 0;
  int n = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c - u'0');
  }
  return n;
}

}  // namespace

// Row i is language number i + 1; kHebrew and the bare numbers 2, 6 and 8 in SetWord rely on this
// order, so a row inserted in the middle would shift them. In a layout '|' parts the groups, '&'
// parts the entries of a group, and the text before an entry's last ':' is its caption. ResCode
// completes the resource names that begin with "verb_", "code_" and "flag_".
const LangRec langrec[kLanguageCount] = {
    {"Serbian", "SRP", "Indo-European, Slavic, South, Western",
     "Infinitive(0)|Present(1)|Future(1st:2&2nd:3)|Perfect(4)|Pluperfect(5)|Aorist(6)|Imperfect(7)|"
     "Conditional(1st:8&2nd:9)|Imperative(10)",
     "Serbian verbs.", "src", false},
    {"Polish", "POL", "Indo-European, Slavic, West, Lechitic",
     "Infinitive(1&2)|Present(3&4)|Past(5&6)|Future(7&8)|Conditional(9&10)|Imperative(11&12)|"
     "Present active participle(13&14)|Present passive participle(15&16)|"
     "Past active participle(17&18)|Past passive participle(19&20)|Adverbial participle(21&22)",
     "Polish verbs. Conjugation of listed verbs only.", "pql", false},
    {"Russian", "", "Indo-European, Slavic, East",
     "Present(1)|Past(2&3)|Future(4&5)|Conditional(9&10)|Imperative(11&12)|"
     "Present & Past Active Verbal Adjective(15&16)|Present & Past Passive Verbal Adjective(17&18)|"
     "Verbal adverb(13&14)",
     "Russian verbs.", "rus", false},
    {"Slovak", "SLK", "Indo-European, Slavic, West, Czech-Slovak",
     "Infinitive(0)|Gerund(1)|Present participle(Active:2&Passive:4)|"
     "Indicative(Present:5&Future:6&Past:7)|Conditional(8&9)|Imperative(10)|Verbal noun(11)",
     "Slovak verbs. Conjugation of listed verbs only.", "slo", false},
    {"Croatian", "HRV", "Indo-European, Slavic, South, Western",
     "Infinitive(1)|Present(2)|Future(1st:3&2nd:4)|Perfect(5)|Pluperfect(6)|Aorist(7)|Imperfect(8)|"
     "Conditional(1st:9&2nd:10)|Imperative(11)",
     "Croatian verbs.", "srcc", false},
    {"Czech", "CES", "Indo-European, Slavic, West, Czech-Slovak",
     "Infinitive(0)|Participle(2&3)|Indicative(Present:4&Past:5&Future:6)|Conditional(7&8)|"
     "Imperative(11)",
     "Czech verbs. Conjugation of listed verbs only.", "czc", false},
    {"Ancient Greek", "GRC", "Indo-European, Greek, Attic", GKO_ACTIVE GKO_MEDIUM GKO_PASSIVE,
     "Ancient Greek verbs.", "gko", false},
    {"Greek", "ELL", "Indo-European, Greek, Attic",
     "Present(Indicative:1&Subjunctive:2&Imperative:3&Participle:4)|Imperfect(5)|"
     "Future(Durative:6&Punctual:7)|Aorist(Indicative:8&Subjunctive:9&Imperative:10&Infinitive:11)|"
     "Perfect(Indicative:12&Subjunctive:13&Participle:14)|Pluperfect(15)|Future Perfect(16)",
     "Greek verbs.", "grk", false},
    {"Arabic, Standard", "ARB", "Afro-Asiatic, Semitic, Central, South, Arabic",
     "Nominal forms(Root:2&Masdar:3&Passive participle:4&Active participle:5)|"
     "Active(Perfect:6&Imperfect indicative:7&Imperfect subjunctive:8&Imperfect Jussive:9&"
     "Imperative:14)|Passive(Perfect:10&Imperfect indicative:11&Imperfect subjunctive:12&"
     "Imperfect Jussive:13)",
     "Arabic verbs & inflections", "abv", true},
    {"Farsi, Western", "PES",
     "Indo-European, Indo-Iranian, Iranian, Western, Southwestern, Persian",
     "Active(Present:7&Simple past:8&Perfect:9&Imperfect:10)|Active(Pluperfect:11&Future:13&"
     "Imperative:14)|Active Subjunctive(Present:15&Perfect:16)|Passive(Present:17&Simple past:18&"
     "Perfect:19&Imperfect:20)|Passive(Pluperfect:21&Future:23&Imperative:24)|"
     "Passive Subjunctive(Present:25&Perfect:26)",
     "Farsi verbs & inflections", "pes", true},
    {"Hebrew", "HEB", "Afro-Asiatic, Semitic, Central, South, Canaanite", "",
     "Hebrew verb roots & inflections", "hbr", true},
    {"Sanskrit", "SAN", "Indo-European, Indo-Iranian, Indo-Aryan",
     "Present(Active:1&Middle:2&Passive:3)|Imperfect(Active:4&Middle:5&Passive:6)|"
     "Optative(Active:7&Middle:8&Passive:9)|Imperative(Active:10&Middle:11&Passive:12)|"
     "Future(Active:13&Middle:14&Passive:15)|Perifrastic future(Active:16)|"
     "Perfect(Active:19&Middle:20)|Past participle(Active:23&Passive:22)|"
     "Present participle(Active:24&Middle:25&Passive:26)|"
     "Future participle(Active:27&Middle:28&Passive:29)|Perfect participle(Active:31&Middle:32)",
     "Sanskrit verbs & inflections", "skt", false},
    {"Nepali", "NEP", "Indo-European, Indo-Iranian, Indo-Aryan, Northern zone, Eastern Pahari",
     "Present Tense(Affirmative:1&Negative:2)|Imperative(Affirmative:3&Negative:4)",
     "Nepali verbs & inflections", "nep", false},
    {"Hungarian", "HUN", "Uralic, Finno-Ugric, Ugric, Hungarian",
     "Nominal forms(1)|Indicative, Present(Indefinite:2&Definite:3)|"
     "Indicative, Past(Indefinite:4&Definite:5)|Indicative, Future(Indefinite:6&Definite:7)|"
     "Conditional, Present(Indefinite:8&Definite:9)|Conditional, Past(Indefinite:10&Definite:11)|"
     "Conjunctive/Imperative(Indefinite:12&Definite:13)|Conjugated infinitive(14)",
     "Hungarian verbs & inflections", "hun", false},
};

// ---------------------------------------------------------------------------
// TParadigmVerb

void TParadigmVerb::Fill(std::vector<std::u16string> forms, const std::u16string& layout,
                         int typeId, const std::u16string& word, bool known, bool rightToLeft) {
  forms_ = std::move(forms);
  word_ = word;
  known_ = known;
  typeId_ = typeId;
  rightToLeft_ = rightToLeft;
  // The loop below only adds, so the previous verb's captions and rows must go first; a stale
  // caption would otherwise win over the new one in emplace.
  captions_.clear();
  tensesRaw_.clear();
  wideRows_.clear();
  const int groups = CountWideChar(u'|', layout) + 1;
  // An empty text would still count as one group; without the second test a word with no layout
  // would get one nameless row.
  for (int g = 0; g < groups && !layout.empty(); ++g) {
    const std::u16string group = WideFieldOf(g, u'|', layout);
    // For example "Future(1st:2&2nd:3)" gives the name "Future", the entries "1st:2&2nd:3", the
    // captions 2 = "1st" and 3 = "2nd", and a row of the tab-separated fields 0, Future, 2 and
    // 2|3|. A group without a bracket is all name and gets a count of 0.
    const size_t open = group.find(u'(');
    const std::u16string name = group.substr(0, open);
    std::u16string entries;
    // The size test keeps the subtraction from wrapping below zero when the bracket is the last
    // character. The 2 takes off both brackets; the closing one is dropped without being looked
    // at.
    if (open != std::u16string::npos && group.size() > open + 1) {
      entries = group.substr(open + 1, group.size() - open - 2);
    }
    Text codes;
    const int count = entries.empty() ? 0 : CountWideChar(u'&', entries) + 1;
    for (int e = 0; e < count; ++e) {
      const std::u16string entry = WideFieldOf(e, u'&', entries);
      const int number = EntryNumber(entry);
      const size_t colon = entry.rfind(u':');
      if (colon != std::u16string::npos) captions_.emplace(number, entry.substr(0, colon));
      codes += std::to_string(number) + "|";
    }
    // The shared 8-bit rows count the groups; the wide rows keep names such as
    // the Hebrew binyanim, which Windows-1252 cannot hold.
    tensesRaw_.push_back("0\t" + UnicodeToAnsi(name) + "\t" + std::to_string(count) + "\t" + codes);
    wideRows_.push_back(u"0\t" + name + u"\t" + Number(count) + u"\t" + Wide(codes.c_str()));
  }
}

WideText TParadigmVerb::GetTensesRaw() const {
  // The type id is the class plus one, so 0 marks a verb without a class. It reports no rows, even
  // if Fill built some from the layout.
  if (typeId_ <= 0) return {};
  WideText joined;
  for (const std::u16string& row : wideRows_) joined += row + u"\r\n";
  return joined;
}

// The engine is not asked: the word alone becomes form 0, with no layout and type id 0, so there
// are no tense rows. The reading direction of the last Fill is kept.
void TParadigmVerb::SetWord(int, int, const Text& word) {
  Fill({AnsiToUnicodeCP(kAnsiCodePage, word) + u"/"}, {}, 0, AnsiToUnicodeCP(kAnsiCodePage, word),
       false, rightToLeft_);
}

std::u16string TParadigmVerb::FormList(int formNumber) const {
  // A layout may name a form that the verb's data does not reach. Such a number yields an empty
  // list, and so zero rows, instead of a read past the end.
  if (formNumber < 0 || formNumber >= static_cast<int>(forms_.size())) return {};
  return forms_[static_cast<size_t>(formNumber)];
}

int TParadigmVerb::TenseRowCount(int formNumber) {
  // Each item ends with a slash, so the slashes count the rows: "a/b/" has two. Text after the
  // last slash would not be counted.
  return CountWideChar(u'/', FormList(formNumber));
}

// The HTML of one item of a form list: a blank for an empty item, "N/A" for
// a form not in use ("_"), else the form.
std::u16string CellHtml(const std::u16string& item) {
  if (item.empty()) return u"&nbsp;";
  if (item == u"_") return u"<font size=-1>N/A</font>";
  return u"<span class=\"normal\">" + item + u"</span>";
}

// A form list has one column: cell (row, 0) is its row-th "/"-item (rows
// count from 1), as it stands; other cells are empty.
WideText TParadigmVerb::TenseCell(int formNumber, int row, int column) {
  // Row 2 of "a/b/" reads field 1, "b". The upper limit shuts out the empty field behind the last
  // slash.
  if (column != 0 || row < 1 || row > TenseRowCount(formNumber)) return {};
  return WideFieldOf(row - 1, u'/', FormList(formNumber));
}

WideText TParadigmVerb::TenseCellHtml(int formNumber, int row, int column) {
  if (column != 0 || row < 1 || row > TenseRowCount(formNumber)) return {};
  return CellHtml(WideFieldOf(row - 1, u'/', FormList(formNumber)));
}

WideText TParadigmVerb::TenseHtml(int formNumber) {
  const std::u16string list = FormList(formNumber);
  const int rows = CountWideChar(u'/', list);
  // Without rows there is no table at all, so a caption cannot appear on its own.
  if (rows == 0) return {};
  std::u16string html = rightToLeft_ ? u"<table dir=rtl>" : u"<table>";
  // The heading is the table's first row, so that it stands over its column
  // whichever way the table runs (a caption is laid out apart from the cells).
  if (auto it = captions_.find(formNumber); it != captions_.end() && !it->second.empty()) {
    html += u"<tr><th><span class=\"normal\"><b>" + it->second + u"</b></span></th></tr>";
  }
  for (int i = 0; i < rows; ++i) {
    const std::u16string item = WideFieldOf(i, u'/', list);
    html += u"<tr><td>" + CellHtml(item) + u"</td></tr>";
  }
  return html + u"</table>";
}

// ---------------------------------------------------------------------------
// TConjugator

TConjugator::TConjugator(std::string dataFolder, TStochasticConjugator::ResourceLookup lookup)
    : dataFolder_(std::move(dataFolder)),
      lookup_(lookup),
      engine_(std::move(lookup)),
      verb_(dataFolder_) {}

// The resource name is built from ResCode, such as "flag_pql" for Polish. If DrawFlag rejects the
// text, its exception passes through to the caller.
void TConjugator::GetFlagBitmap(TBitmap& bitmap) const {
  if (!Current()) return;
  const std::optional<std::string_view> text = lookup_(std::string("flag_") + Current()->ResCode);
  if (text) DrawFlag(*text, bitmap);
}

// The bitmap goes to WriteFlagFile even when GetFlagBitmap drew nothing into it.
Text TConjugator::WriteFlagImage() {
  TBitmap bitmap;
  GetFlagBitmap(bitmap);
  return WriteFlagFile(FlagFolder(htmlFolder_, dataFolder_), bitmap, random_);
}

// Tests the range first because SelectLanguage throws outside it. A failure to load a language
// that is in range still throws.
void TConjugator::SelectItem(int index) {
  if (index >= 0 && index < kLanguageCount) SelectLanguage(index);
}

bool TConjugator::IsListedInXml() { return Current() && Current()->Code[0] != '\0'; }

// Loads nothing: lookups run on the engine shared with TConjugator, so the language selected there
// decides the guesses, not this id.
void TParadigmMorpho::SetLanguage(int id) {
  LanguageId = id;
  Implemented = 1;
}

// Lemmas "a/b/" become the lines "a[100%]" and "b[100%]" and a blank line. Each call replaces the
// former list, and a form without lemmas leaves it wholly empty, without the blank line.
void TParadigmMorpho::SetInflection(const WideText& form) {
  const std::u16string lemmas = engine_.Lemmatize(form);
  guesses_.clear();
  for (int i = 0; i < CountWideChar(u'/', lemmas); ++i) {
    guesses_ += Utf16ToUtf8(WideFieldOf(i, u'/', lemmas)) + "[100%]\r\n";
  }
  if (!guesses_.empty()) guesses_ += "\r\n";
}

// Numbers start at 1, so the initial 0 gives null; callers test for it before they read a field.
const LangRec* TConjugator::Current() const {
  return number_ >= 1 && number_ <= kLanguageCount ? &langrec[number_ - 1] : nullptr;
}

void TConjugator::SelectLanguage(int index) {
  if (index < 0 || index >= kLanguageCount) throw std::out_of_range("no language at this position");
  const int n = index + 1;
  // Selecting the current language again keeps the loaded data and skips the lookups.
  if (n == number_) return;
  const std::string code = langrec[index].ResCode;
  try {
    // Both resources must be absent for a language to count as having no data. If just one exists,
    // LoadLanguage is still called, so half a pair is not silently taken for an empty language.
    if (!lookup_("verb_" + code) && !lookup_("code_" + code)) {
      engine_.Clear();  // a language this build has no data for: no verbs
    } else {
      engine_.LoadLanguage(code);
    }
  } catch (const ParadigmResourceError& e) {
    // Puts the language's name in front of the resource error. Exceptions of other types pass
    // through unchanged.
    throw std::runtime_error(std::string(langrec[index].Name) + " cannot be loaded: " + e.what());
  }
  // Set last, so that a throw above leaves the old number in place. The word, class and forms of
  // the previous verb stay until the next SetWord.
  number_ = n;
}

// Folds ASCII letters only, whatever the locale: "hrv" finds "HRV" at position 4. The result is a
// 0-based list position as SelectLanguage takes it, not a language number, and -1 when no row
// matches.
int TConjugator::IndexOfCode(const Text& code) {
  Text upper = code;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (int i = 0; i < kLanguageCount; ++i) {
    if (upper == langrec[i].Code) return i;
  }
  return -1;
}

Text TConjugator::GetLanguageName() { return Current() ? Current()->Name : ""; }
Text TConjugator::GetSilCode() { return Current() ? Current()->Code : ""; }
// The search goes by code, and several rows share an id: Serbian and Croatian have 0x1A, both
// Greek rows 0x08.
int TConjugator::GetNlsLangId() {
  struct Nls {
    const char* code;
    int id;
  };
  static constexpr Nls kIds[] = {{"SRP", 0x1A}, {"POL", 0x15}, {"SLK", 0x1B}, {"HRV", 0x1A},
                                 {"CES", 0x05}, {"GRC", 0x08}, {"ELL", 0x08}, {"ARB", 0x01},
                                 {"PES", 0x29}, {"HEB", 0x0D}, {"SAN", 0x4F}, {"NEP", 0x61},
                                 {"HUN", 0x0E}};
  const Text code = GetSilCode();
  for (const Nls& n : kIds)
    if (code == n.code) return n.id;
  // Russian is recognised by its name because the list above has no entry for it. Wrapping the
  // name in Text compares characters; two plain char pointers would compare addresses.
  return Current() && Text(Current()->Name) == "Russian" ? 0x19 : 0;
}
Text TConjugator::GetFamily() { return Current() ? Current()->Family : ""; }
WideText TConjugator::GetSummary() { return Current() ? Wide(Current()->Description) : WideText(); }
bool TConjugator::IsRightToLeft() { return Current() && Current()->RightToLeft; }

int TConjugator::WordCount(int) { return Current() ? engine_.VerbCount() : 0; }

// Positions count from 1 here and from 0 in the engine, hence the minus one, as in GetWideWordAt
// and GetWordType.
Text TConjugator::GetWordAt(int, int position) {
  return Current() ? Utf16ToUtf8(engine_.VerbAt(position - 1)) : Text();
}

WideText TConjugator::GetWideWordAt(int, int position) {
  return Current() ? engine_.VerbAt(position - 1) : WideText();
}

int TConjugator::GetWordType(int, int position) {
  return Current() ? engine_.ClassOfVerbAt(position - 1) : 0;
}

WideText TConjugator::GetCopyright() {
  return u"\tParadigm tables: the tamlor authors\t" + Utf8ToUtf16(TAMLOR_CONTACT_PAGE) + u"\t" +
         Utf8ToUtf16(TAMLOR_WEB_SITE);
}

// The Hebrew layout belongs to the verb, not to the language, so it changes with each SetWord,
// which has to build verbLayout_ before it reads the layout back through this method.
std::u16string TConjugator::CurrentLayout() const {
  if (!Current()) return {};
  return number_ == kHebrew ? verbLayout_ : Wide(Current()->Layout);
}

// Separators plus one: the single '|' of the Nepali layout gives 2 groups.
int TConjugator::TenseGroupCount() const {
  if (!Current()) return 0;
  return CountWideChar(u'|', CurrentLayout()) + 1;
}

// Groups count from 0, so group 1 of Nepali is "Imperative(Affirmative:3&Negative:4)".
std::u16string TConjugator::GetTenseGroup(int i) const {
  if (!Current()) return {};
  return WideFieldOf(i, u'|', CurrentLayout());
}

void TConjugator::SetWord(const WideText& word) {
  std::vector<std::u16string> forms;
  // Cleared for every word, so that a Hebrew word without a class does not keep the groups of the
  // verb before it.
  verbLayout_.clear();
  if (number_ == kHebrew) {
    // Field 0 of the class holds the number of binyanim. Names and forms then advance by six per
    // binyan: the name is field 6 * i + 1, the four forms are 6 * i + 4 to 6 * i + 7.
    const int c = engine_.ClassOf(word);
    const std::u16string count = engine_.ClassField(c, 0);
    const int binyanim = EntryNumber(count);
    if (c >= 0 && !count.empty() && binyanim >= 0) {
      for (int i = 0; i < binyanim; ++i) {
        if (i > 0) verbLayout_ += u'|';
        std::u16string group = kHebrewGroup;
        group.replace(group.find(u"%s"), 2, engine_.ClassField(c, 6 * i + 1));
        // The numbers descend because the pattern names the tenses in the reverse of their stored
        // order. For i = 1 the group reads Present:7, Past:6, Future:5, Imperative:4.
        for (int n : {4 * i + 3, 4 * i + 2, 4 * i + 1, 4 * i})
          group.replace(group.find(u"%d"), 2, Number(n));
        verbLayout_ += group;
        // Adds exactly four lists per binyan, which keeps the 4 * i numbering above true: for i =
        // 1, engine forms 10 to 13 land at indexes 4 to 7.
        for (int k = 4; k <= 7; ++k) forms.push_back(engine_.GetForm(6 * i + k, word));
      }
    }
  } else {
    // The word itself takes index 0, so engine form k lands at index k, and "Infinitive(0)" in a
    // layout shows the word as typed. The slash makes it a list of one item.
    forms.push_back(word + u"/");
    const int count = engine_.FormCount(word);
    for (int k = 1; k <= count; ++k) forms.push_back(engine_.GetForm(k, word));
  }
  // Fix-ups of the data of three languages.
  if (number_ == 2 && forms.size() > 7) forms[7] = WideReplaceLast(forms[7], u";/", u"/");
  // Czech: in the two participle lists a semicolon becomes a slash, so that the parts it separates
  // count as rows of their own.
  if (number_ == 6 && forms.size() > 3) {
    forms[2] = WideReplaceCharBySlash(u';', forms[2]);
    forms[3] = WideReplaceCharBySlash(u';', forms[3]);
  }
  // Greek: only the first item of the present participle (4) and the aorist infinitive (11) is
  // kept, "a/b/" becoming "a/". The slash is put back because rows are counted by slashes.
  if (number_ == 8 && forms.size() > 11) {
    for (size_t k : {4u, 11u}) forms[k] = WideFieldOf(0, u'/', forms[k]) + u"/";
  }
  word_ = word;
  class_ = engine_.ClassOf(word);
  known_ = engine_.IsKnownVerb(word);
  // Comes last because GetTypeId reads class_ and CurrentLayout may read verbLayout_, both set
  // above.
  verb_.Fill(std::move(forms), CurrentLayout(), GetTypeId(), word, known_, IsRightToLeft());
}

}  // namespace tamlor::sto
