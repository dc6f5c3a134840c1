/*
 * Turns a Finnish infinitive into a record and builds the verb's forms from it. AnalyseVerb fixes
 * the model, the verb type (VerbClass), the vowel harmony (SubClass, 1 for front vowels) and the
 * shortened stem, so it has to run before the form routines. BasicsOf then makes the present and
 * the pieces shared by other forms once for a record; the active past and conditional, the
 * imperative and the inflected infinitives cut those finished forms and put new endings on. In the
 * results "/" ends an item and ";" parts alternatives.
 */
#include "languages/other/finnish/taiv_suo.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/request_memo.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"
#include "languages/other/finnish/options.h"

// The rule items the routines read ({a>b}: the last a becomes b). Of the
// model's rule (c_suo.cpp): 1c{a>b} an alternative form in the present, the
// past and the passives (the present puts the changed form first, the others
// the unchanged one). Of the verb's own rule: 0x{a>b} the stem of the shown
// infinitive; 3b{a>b} a second past of persons 3 and 6; 3c{a1,..,a6>b} a
// second past per person and old forms of persons 3 and 6; 3d{a>b1,..,b6}
// the past per person, the regular one kept as an old form; 4b{>b} a second
// past participle b.
namespace tamlor::Taiv_suo {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

// One byte of the code page, so a letter is one char and positions in a word can be counted in
// chars.
constexpr char kAe = U'ä'_cp;  // ä
constexpr char kOe = U'ö'_cp;  // ö
constexpr int kMaxSyllabified = 60;

// Models with behaviour of their own.
constexpr int kOlla = 1;
// These numbers must agree with the rows of c_suo.cpp. Further models with special handling stand
// as plain numbers in StrongGrade, AnalyseAfresh and PresentPersons.
constexpr int kTSBecomesS = 19;
constexpr int kTehda = 20;
constexpr int kKayda = 24;
constexpr int kTavata = 27;
constexpr int kAueta = 33;
constexpr int kAddO = 41;
constexpr int kDropO = 42;
constexpr int kHiukoa = 43;
constexpr int kLiukua = 44;
constexpr int kRvota = 45;
constexpr int kHylkia = 46;
constexpr int kSeista = 47;
constexpr int kIljeta = 49;
constexpr int kLjToLk = 52;
constexpr int kDoubled = 53;

bool OneOf(char c, std::string_view letters) {
  return c != '\0' && letters.find(c) != std::string_view::npos;
}
bool Vowel(char c) { return c != '\0' && IsVowel(c); }
int Len(std::string_view s) { return static_cast<int>(s.size()); }

// Letter i (1-based) of the word; a position outside the word holds no
// letter ('\0'), which counts as a consonant and equals no letter.
char At(std::string_view s, int i) {
  return i >= 1 && i <= Len(s) ? s[static_cast<size_t>(i - 1)] : '\0';
}
char Last(std::string_view s) { return At(s, Len(s)); }

// Cutting as many letters as there are, or more, gives an empty text; the test keeps the unsigned
// subtraction from wrapping around.
Text DropLast(std::string_view s, int n) {
  return n >= Len(s) ? Text() : Text(s.substr(0, s.size() - static_cast<size_t>(n)));
}
// The word followed by its own last letter (puhu: puhuu).
Text Lengthen(const Text& s) { return s.empty() ? s : s + Last(s); }

char HarmonyVowel(const TVerbRecord& r) { return r.SubClass ? kAe : 'a'; }
// a/ä, o/ö, u/y by the harmony flag.
Text Hv(const TVerbRecord& r, std::string_view back, std::string_view front) {
  return Text(r.SubClass ? front : back);
}
// Personal ending of person i.
Text E(const TVerbRecord& r, int i) { return GetEnding(kLanguage, r.SubClass ? i + 6 : i); }
// Case ending of the infinitives (slots 25 to 32), "a" turned into "ä" for
// front verbs.
Text CaseEnding(bool front, int slot) {
  Text e = GetEnding(kLanguage, slot);
  return front ? ReplaceLast(e, "a", "ä"_cp) : e;
}
constexpr int kFirstCaseSlot = 25;

Text First(const Text& forms, int item) { return GetAlternative(GetSlashItem(forms, item), 1); }

Text ModelRule(const TVerbRecord& r) {
  return GetModelRule(kLanguage, static_cast<int16_t>(r.Model));
}

// The two sides of a {from>to} rule item. Use them only after Read has returned true.
struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
};

// Element 0 of Persons is left unused so that the index equals the person; subspan(1) skips it
// here.
Text JoinActive(const Persons& p) { return JoinPersons(std::span(p).subspan(1)); }
// The passive has two items, the affirmative and the negative form: "on/ei ole/".
Text JoinPassive(std::string_view p1, std::string_view p2) {
  Text out;
  out.reserve(p1.size() + p2.size() + 2);
  out += p1;
  out += '/';
  out += p2;
  out += '/';
  return out;
}

// Shares its name with the letter reader above but checks no bounds: the index must lie between 0
// and 6.
Text& At(Persons& p, int i) { return p[static_cast<size_t>(i)]; }
const Text& At(const Persons& p, int i) { return p[static_cast<size_t>(i)]; }

// Only the last syllable boundary may change grade, so the other hyphens go first: anta, an-ta,
// *an-na, *anna.
Text WeakForm(std::string_view f) { return RemoveHyphens(WeakGrade(KeepLastHyphen(Syllabify(f)))); }
Text StrongForm(std::string_view f, const TVerbRecord& r) {
  return RemoveHyphens(StrongGrade(KeepLastHyphen(Syllabify(f)), r.Model, r.VerbClass));
}

// The passive of every tense: "1c" read backwards as a second form marked
// irregular (the past and the moods).
void AddBackwardOneC(const TVerbRecord& r, Text& p1, Text& p2) {
  // With 1c{h>hk} the past passive "lohkottiin" gains ";*lohottiin". The markers are stripped
  // first so that they neither hide a match nor appear twice.
  Sub c;
  if (!c.Read("1c", ModelRule(r))) return;
  p1 = p1 + ";*" + ReplaceLast(StripFormMarkers(p1), c.to, c.from);
  p2 = p2 + ";*" + ReplaceLast(StripFormMarkers(p2), c.to, c.from);
}

}  // namespace

// ---------------------------------------------------------------------------
// Letters, syllables and gradation.

bool IsConsonant(char c) { return !Vowel(c); }
bool IsKPT(char c) { return c == 'k' || c == 'p' || c == 't'; }

char FirstVowel(std::string_view word) {
  for (char c : word.substr(0, std::min<size_t>(word.size(), kMaxSyllabified)))
    if (Vowel(c)) return c;
  // No vowel among the first 60 letters gives the "no letter" value, which compares equal to no
  // vowel.
  return '\0';
}

Text Syllabify(std::string_view word) {
  // The later passes insert hyphens into this copy, so the result is cut to the same limit again
  // at the end.
  Text s = Cut(word, kMaxSyllabified);
  auto at = [&s](int i) { return At(s, i); };
  auto insertBefore = [&s](int i) { s.insert(static_cast<size_t>(i - 1), 1, '-'); };
  int L = Len(s);
  // First pass: a hyphen between two neighbouring consonants (anta: an-ta). It runs from right to
  // left so that an insertion does not shift the positions still to be visited.
  for (int i = L - 1; i >= 3; --i)
    if (IsConsonant(at(i)) && IsConsonant(at(i - 1))) insertBefore(i);
  L = Len(s);
  // Second pass: a single consonant after a vowel opens a syllable (puhu: pu-hu). The test for a
  // following hyphen spares a consonant that the first pass made the end of a syllable; without it
  // an-ta would become a-n-ta.
  for (int i = L - 1; i >= 2; --i)
    if (IsConsonant(at(i)) && Vowel(at(i - 1)) && at(i + 1) != '-') insertBefore(i);
  L = Len(s);
  // Third pass: two different vowels at the very end are split, equal ones are not. So puhua
  // counts three syllables (pu-hu-a) and antaa two (an-taa), a difference Past relies on.
  if (Vowel(at(L)) && Vowel(at(L - 1)) && at(L) != at(L - 1)) insertBefore(L);
  L = Len(s);
  // Last pass: in a run of three vowels the third starts a new syllable (auet: au-et).
  for (int i = L - 1; i >= 2; --i)
    if (Vowel(at(i - 1)) && Vowel(at(i)) && Vowel(at(i + 1))) insertBefore(i + 1);
  return Cut(s, kMaxSyllabified);
}

int SyllableCount(std::string_view syllabified) {
  // Starting at 1 means that a word without a hyphen, even an empty one, counts as one syllable.
  int n = 1;
  for (char c : syllabified) n += c == '-' ? 1 : 0;
  return n;
}

Text KeepLastHyphen(std::string_view syllabified) {
  Text s(syllabified);
  const int n = SyllableCount(s);
  // n syllables have n-1 hyphens, so removing the first n-2 leaves the last; with one or two
  // syllables nothing is removed.
  for (int k = 0; k < n - 2; ++k) s.erase(s.find('-'), 1);
  return s;
}

Text RemoveHyphens(std::string_view word) {
  Text s;
  for (char c : word)
    if (c != '-') s.push_back(c);
  return s;
}

namespace {

// FirstEntry takes the first row found in the word, so a longer pattern must stand before a
// shorter one it contains: "t-t" before "-t", "l-ke" before "-k". WeakGrade and StrongGrade also
// name rows by index, so a row added or moved means renumbering their tests.
struct GradePair {
  std::string_view from, to;
};
// clang-format off
constexpr GradePair kWeakGrades[] = {
    {"k-k", "-k"}, {"p-p", "-p"}, {"t-t", "-t"}, {"n-k", "n-g"}, {"m-p", "m-m"}, {"l-t", "l-l"}, {"n-t", "n-n"},
    {"r-t", "r-r"}, {"-t", "-d"}, {"r-ke", "r-je"}, {"-p", "-v"}, {"l-ke", "l-je"}, {"h-ke", "h-je"}, {"-k", "-"}};
constexpr GradePair kStrongGrades[] = {
    {"r-je", "r-ke"}, {"h-je", "h-ke"}, {"l-je", "l-ke"}, {"n-g", "n-k"}, {"m-m", "m-p"}, {"l-l", "l-t"},
    {"n-n", "n-t"}, {"r-r", "r-t"}, {"-k", "k-k"}, {"-p", "p-p"}, {"-t", "t-t"}, {"-d", "-t"}, {"-v", "-p"},
    {"-", "-k"}};
// clang-format on

// The letter before the "-" of the entry's last occurrence in the word.
char LetterBeforeHyphen(std::string_view word, std::string_view from) {
  // Looks from the right to reach the same occurrence that ReplaceLast changes. The caller must
  // know that the pattern occurs, since a failed search is not handled here.
  const size_t pos = word.rfind(from);
  const size_t hyphen = pos + from.find('-');
  return hyphen == 0 ? '\0' : word[hyphen - 1];
}

// The first entry whose left side occurs in the word, or -1.
template <size_t N>
int FirstEntry(const GradePair (&table)[N], std::string_view word) {
  for (size_t k = 0; k < N; ++k)
    if (word.find(table[k].from) != std::string_view::npos) return static_cast<int>(k);
  return -1;
}

// Counts from the end of the word and leaves a word shorter than that alone: "maat" with 2 gives
// "ma*kat", "juos" with 1 gives "juo*ks".
Text InsertMarkedK(std::string_view word, int fromEnd) {
  const int L = Len(word);
  if (L < fromEnd) return Text(word);
  Text s(word);
  s.insert(static_cast<size_t>(L - fromEnd), "*k");
  return s;
}

}  // namespace

Text WeakGrade(std::string_view word) {
  const int k = FirstEntry(kWeakGrades, word);
  if (k < 0) return Text(word);
  const GradePair& e = kWeakGrades[k];
  const char before = LetterBeforeHyphen(word, e.from);
  // Row 8 (t to d) needs a vowel or h before the hyphen; "os-ta" therefore keeps its t.
  if (k == 8 && !(Vowel(before) || before == 'h')) return Text(word);
  // Row 13 (k lost) does not apply after k, p, t or s: "las-ke" stays, while "loh-ko" becomes
  // "*loh-o".
  if (k == 13 && OneOf(before, "kpts")) return Text(word);
  return "*" + ReplaceLast(word, e.from, e.to);
}

Text StrongGrade(std::string_view word, int model, int verbType) {
  // The model is asked before the letters are. The first group has no gradation, the next ones
  // insert a k at a fixed place, and the remaining models go on to the table.
  switch (model) {
    case 21:
    case 30:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40: return Text(word);
    case 22:
    case 25:
    case 32:
    case 33:
    case 48:
    case 51: return InsertMarkedK(word, 2);
    case 31: return InsertMarkedK(word, 1);
    case kLjToLk:
      // hyljätä: hyl-jään -> hyl-kään.
      return word.find("l-j") == std::string_view::npos ? Text(word)
                                                        : "*" + ReplaceLast(word, "l-j", "l-k");
    case kDoubled: {
      // Loans whose strong grade doubles the consonant: lo-baan -> lob-baan.
      const size_t hyphen = word.rfind('-');
      // Doubling needs a consonant right after the last hyphen; a word without a hyphen or with a
      // vowel there is returned unchanged.
      if (hyphen == std::string_view::npos || hyphen + 1 >= word.size() || Vowel(word[hyphen + 1]))
        return Text(word);
      Text s(word);
      s.insert(hyphen, 1, word[hyphen + 1]);
      return "*" + s;
    }
    default: break;
  }
  const int k = FirstEntry(kStrongGrades, word);
  if (k < 0) return Text(word);
  const GradePair& e = kStrongGrades[k];
  const char before = LetterBeforeHyphen(word, e.from);
  bool applies = true;
  switch (k) {
    // A single k doubles only after a vowel: "ha-kat" gives "*hak-kat", from which the present
    // makes hakkaan.
    case 8: applies = Vowel(before); break;
    case 10: applies = before != 's'; break;
    // "ta-vat" becomes "*ta-pat". Type 3, model 28 and a preceding r block the change, but model
    // 45 overrides all three: "tur-vot" gives "*tur-pot".
    case 12: applies = (verbType != 3 && model != 28 && before != 'r') || model == kRvota; break;
    // The bare hyphen matches any split word and is refused, so in this function a k appears out
    // of nothing only for the models sent to InsertMarkedK above.
    case 13: applies = false; break;
    default: break;
  }
  return applies ? "*" + ReplaceLast(word, e.from, e.to) : Text(word);
}

// ---------------------------------------------------------------------------
// Analysis.

int ClassifyInfinitive(const TVerbRecord& rec, int& harmony, int& model) {
  // Needs the full infinitive in Stem, so it must be called before AnalyseAfresh cuts the stem.
  const std::string_view w = rec.Stem;
  const int L = Len(w);
  auto s = [&](int i) { return At(w, i); };
  auto ends = [&](std::string_view e) { return EndsWith(w, e); };
  struct Test {
    std::string_view ending;
    int type, model;
  };
  // clang-format off
  static constexpr Test kTests[] = {
      {"rvota", 4, 45}, {"etä"_cp, 6, 18}, {"eta", 6, 17}, {"itä"_cp, 5, 14}, {"ita", 5, 13}, {"ätä"_cp, 4, 12},
      {"ata", 4, 11}, {"stä"_cp, 3, 9}, {"sta", 3, 8}, {"tä"_cp, 4, 12}, {"ta", 4, 11}, {"llä"_cp, 3, 5},
      {"lla", 3, 4}, {"nnä"_cp, 3, 7}, {"nna", 3, 6}, {"rrä"_cp, 3, 10}, {"rra", 3, 10}, {"dä"_cp, 2, 16},
      {"da", 2, 15}};
  // clang-format on
  int type = 0;
  model = 0;
  // The first matching ending wins, hence the order of the table: "sta" stands before "ta", or
  // nousta would be taken for type 4 instead of type 3.
  for (const Test& t : kTests) {
    if (ends(t.ending)) {
      type = t.type, model = t.model;
      break;
    }
  }
  // A final a or ä counts as type 1 only after another vowel (puhua). If nothing fits, type and
  // model both stay 0.
  if (type == 0 && Vowel(s(L - 1))) {
    if (ends("ä"_cp))
      type = 1, model = 3;
    else if (ends("a"))
      type = 1, model = 2;
  }
  auto vowels = [&](int i, int j) { return Vowel(s(i)) && Vowel(s(j)); };
  switch (model) {
    case 2:
    case 3:
      // After n, r or l the verb gets the model whose past turns t into s: kiertää has r before
      // "tää", and its past is built on "kier*si".
      if ((ends("tää"_cp) || ends("taa")) && OneOf(s(L - 3), "nrl")) model = 19;
      break;
    case 4:
    case 5:
      // Model 34 blocks gradation in StrongGrade. It is chosen for a vowel before "illa", or for e
      // after k, p or t that itself follows a consonant, as in opiskella; ajatella has a vowel
      // before its t and keeps model 4.
      if ((s(L - 3) == 'i' && Vowel(s(L - 4))) ||
          (s(L - 3) == 'e' && IsKPT(s(L - 4)) && IsConsonant(s(L - 5))))
        model = 34;
      break;
    case 8:
      // juosta has u and o before "sta" and gets model 31, which inserts the k of juoksen.
      if (s(L - 4) == 'u' && s(L - 3) == 'o') model = 31;
      break;
    case 9:
      if ((s(L - 4) == 'y' && s(L - 3) == kOe) || (s(L - 4) == 'i' && s(L - 3) == 'e')) model = 31;
      break;
    case 11:
    case 12:
      // Either two vowels before "ta" (maata, ma*kaan) or a k after n, r or l (vinkata, vink*kaan)
      // calls for an added k.
      if (vowels(L - 2, L - 3) || (s(L - 3) == 'k' && OneOf(s(L - 4), "nrl"))) model = 22;
      if (IsKPT(s(L - 3)) && s(L - 4) == 's') model = 35;
      break;
    case 17:
    case 18:
      if (vowels(L - 3, L - 4)) model = 22;
      break;
    default: break;
  }
  // Tests model 12 alone, so only front-vowel verbs are caught: hylätä moves to model 22
  // (hyl*kään), while palata keeps model 11.
  if (model == 12 && s(L - 3) == 'l' && Vowel(s(L - 4))) model = 22;
  harmony = Last(w) == kAe ? 1 : 0;
  return type;
}

// Refuses certain letter groups before the final letter, and words whose last harmonic vowel
// disagrees with that letter: "puhuä" has u before ä. The vowels e and i are passed over as
// neutral. SubClass must be set already.
bool IsRejectedInfinitive(const TVerbRecord& rec) {
  const std::string_view w = rec.Stem;
  const int L = Len(w);
  if (L >= 4) {
    const std::string_view three = w.substr(static_cast<size_t>(L - 4), 3);
    for (std::string_view bad : {"sid", "lid", "ind", "säd"_cp, "sad", "isa", "isä"_cp})
      if (three == bad) return true;
  }
  for (int i = L - 1; i >= 1; --i) {
    const char c = At(w, i);
    if (OneOf(c, "auo")) return rec.SubClass == 1;
    if (OneOf(c, "äyö"_cp)) return rec.SubClass == 0;
  }
  return false;
}

namespace {

// What AnalyseVerb puts in the record.
struct Analysis {
  Text stem, rule;
  uint8_t model = 0, verbClass = 0, subClass = 0, foundInDatabase = 0;
};

// The order matters: the list lookup, the classification and the harmony test all need the whole
// infinitive, so the stem is cut last.
void AnalyseAfresh(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  const int listed = common::LookUpListedVerb(languageId, rec.Stem, "", rule, found);
  // Model is one byte. A list number outside 1 to 255 becomes 0 and is replaced by the guessed
  // model below.
  rec.Model = static_cast<uint8_t>(listed > 0 && listed < 256 ? listed : 0);
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  int harmony = 0, guessed = 0;
  // The type comes from the ending even for a listed verb; the list supplies only the model and
  // the rule.
  rec.VerbClass = static_cast<uint8_t>(ClassifyInfinitive(rec, harmony, guessed));
  rec.SubClass = static_cast<uint8_t>(harmony);
  if (rec.Model == 0) rec.Model = static_cast<uint8_t>(guessed);
  // Overrides a model from the list as well as a guessed one.
  if (IsRejectedInfinitive(rec)) rec.Model = 0;
  rec.Reflexive = 0;
  // The verb is inflected with k, while the added "0x" item lets Infinitive show the g again. This
  // has to precede the cut, which would leave "gais" and miss the test.
  if (EndsWith(rec.Stem, "gaista")) {
    rec.SetRule(rec.Rule + "/0x{kai>*gai}");
    rec.SetStem(ReplaceLast(rec.Stem, "gaista", "kaista"));
  }
  // These models inflect as another type than their ending suggests: selvitä ends like type 5 but
  // as type 4 gives selviän, not a form in "tse".
  switch (rec.Model) {
    case 21:
    case 26:
    case 32:
    case 48:
    case 49: rec.VerbClass = 4; break;
    case 23: rec.VerbClass = 6; break;
    default: break;
  }
  // Types 1, 4, 5 and 6 lose one letter (puhua: puhu, haluta: halut), types 2 and 3 two (syödä:
  // syö, tulla: tul). The t kept by types 4 to 6 is what the tense routines later replace. Type 0
  // keeps the whole word.
  switch (rec.VerbClass) {
    case 1:
    case 4:
    case 5:
    case 6: rec.SetStem(DropLast(rec.Stem, 1)); break;
    case 2:
    case 3: rec.SetStem(DropLast(rec.Stem, 2)); break;
    default: break;
  }
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  // The auxiliary of the compound tenses is analysed again for each of
  // them: the request keeps the analysis of a word (it reads the word, the
  // language and the verb list only).
  static RequestMemo<Analysis, 2> memo;
  // A language number that does not fit the key's byte bypasses the memo, or it would share an
  // entry with another language.
  if (languageId < 0 || languageId > 255) return AnalyseAfresh(languageId, word, rec);
  // A fresh record with only word and language set, so that whatever the caller left in rec cannot
  // affect the search.
  TVerbRecord key;
  key.Stem = word;
  key.LanguageId = static_cast<uint8_t>(languageId);
  if (const Analysis* kept = memo.Find(key)) {
    CurrentLanguage = static_cast<uint8_t>(languageId);  // as the verb list's lookup leaves it
    rec.Stem = kept->stem;
    rec.Rule = kept->rule;
    rec.Model = kept->model;
    rec.VerbClass = kept->verbClass;
    rec.SubClass = kept->subClass;
    rec.FoundInDatabase = kept->foundInDatabase;
    rec.Reflexive = 0;
    return;
  }
  AnalyseAfresh(languageId, word, rec);
  memo.Keep(key, Analysis{rec.Stem, rec.Rule, rec.Model, rec.VerbClass, rec.SubClass,
                          rec.FoundInDatabase});
}

// ---------------------------------------------------------------------------
// Finite tenses.

namespace {

// Persons 1-6 of the active present up to their personal endings: the stem
// with the changes of the verb type and of the model.
Persons PresentPersons(const TVerbRecord& rec) {
  Persons p;
  for (int i = 1; i <= 6; ++i) At(p, i) = rec.Stem;
  const int model = rec.Model;
  const char hv = HarmonyVowel(rec);
  // Every person holds the stem until the type has changed it: one graded
  // stem serves them all.
  auto setAll = [&p](const Text& s) {
    for (int i = 1; i <= 6; ++i) At(p, i) = s;
  };
  switch (rec.VerbClass) {
    case 1:
      // Persons 1, 2, 4 and 5 take the weak grade, 3 and 6 keep the strong one: *annan beside
      // antaa and antavat. Models 34 to 40 have no gradation, and model 46 gets its own change
      // further down.
      if (!((model >= 34 && model <= 40) || model == kHylkia)) {
        const Text weak = WeakForm(rec.Stem);
        for (int i : {1, 2, 4, 5}) At(p, i) = weak;
      }
      At(p, 3) = Lengthen(At(p, 3));
      break;
    case 3:
      // The dictionary stem of these verbs is weak, so all six persons are strengthened: ajatel
      // becomes *ajattel and then *ajattelen.
      if (model == 4 || model == 5 || model == 31 || model == 51) setAll(StrongForm(rec.Stem, rec));
      for (int i = 1; i <= 6; ++i) At(p, i) += "e";
      At(p, 3) = Lengthen(At(p, 3));
      break;
    case 4:
      // The t is exchanged for the harmony vowel: halut gives halua. Person 3 gets one more vowel
      // unless it already ends in a long one, so haluaa but not a third a in hakkaa.
      setAll(DropLast(StrongForm(rec.Stem, rec), 1) + hv);
      if (!EndsWith(At(p, 3), rec.SubClass ? "ää"_cp : "aa")) At(p, 3) += hv;
      break;
    case 5:
      for (int i = 1; i <= 6; ++i) At(p, i) += "se";
      At(p, 3) = Lengthen(At(p, 3));
      break;
    case 6:
      // The last t becomes "ne": vanhet gives vanhene, and vanhenee in person 3.
      setAll(ReplaceLast(StrongForm(rec.Stem, rec), "t", "ne"));
      At(p, 3) = Lengthen(At(p, 3));
      break;
    default: break;
  }
  switch (model) {
    case kOlla:
      // The stem "ole" gives "olee" and "ole" here; the cuts leave "o*n" and, with the ending
      // added below, "o*vat".
      At(p, 3) = ReplaceLast(At(p, 3), "lee", "*n");
      At(p, 6) = ReplaceLast(At(p, 6), "le", "*");
      break;
    case kTehda:
      // From "teh" the loop makes "*tee"; persons 3 and 6 then get their k back as "*tekee" and
      // "*teke".
      for (int i = 1; i <= 6; ++i) At(p, i) = "*" + ReplaceLast(At(p, i), "h", "e");
      At(p, 3) = ReplaceLast(At(p, 3), "e", "kee");
      At(p, 6) = ReplaceLast(At(p, 6), "e", "ke");
      break;
    case kLiukua: {
      // The weak form "*liuu" has lost its k, and an apostrophe parts the two vowels: "*li+u'u".
      // The length test guards the two index reads.
      const Text a = RightChars(At(p, 1), 2);
      if (Len(a) == 2) {
        const Text b = Text("+") + a[0] + "'" + a[1];
        for (int i : {1, 2, 4, 5}) At(p, i) = ReplaceLast(At(p, i), a, b);
      }
      break;
    }
    case kHylkia:
      for (int i : {1, 2, 4, 5}) At(p, i) = "*" + ReplaceLast(At(p, i), "lk", "lj");
      break;
    default: break;
  }
  // Endings come last because the changes above look at the final letters of the bare stem.
  for (int i = 1; i <= 6; ++i) At(p, i) += E(rec, i);
  return p;
}

// The active present from its persons: the second forms of the models and
// of the model's "1c" (null when it has none).
Text ActivePresent(const TVerbRecord& rec, Persons p, const Sub* oneC) {
  const int model = rec.Model;
  const char hv = HarmonyVowel(rec);
  if (model == kTavata)
    for (int i = 1; i <= 6; ++i)
      At(p, i) += ";" + ReplaceLast(StripFormMarkers(At(p, i)), "p", "v");
  // Adds the second paradigm, aukean beside aukenen: "auet" less t, with the k inserted and a put
  // on, is "au*kea". Person 3 has no ending and takes one more a.
  if (model == kAueta) {
    Text stem = DropLast(rec.Stem, 1);
    stem = InsertMarkedK(stem, 1) + hv;
    for (int i = 1; i <= 6; ++i) At(p, i) += ";" + stem + E(rec, i);
    At(p, 3) += hv;
  }
  if (model == kSeista) {
    // Replaces the persons whole, endings included, whatever PresentPersons has built.
    static constexpr const char* kSeiso = "n/t/o/mme/tte/vat/";
    for (int i = 1; i <= 6; ++i) At(p, i) = "*seiso" + GetSlashItem(kSeiso, i);
  }
  if (model == kIljeta) {
    // Person 3 needs two steps: "ilkeää" first becomes "ilkeneä", then the last ä of the string
    // turns into e, giving "ilkenee".
    for (int i = 1; i <= 6; ++i) At(p, i) += ";" + ReplaceLast(At(p, i), "eä"_cp, "ene");
    At(p, 3) = ReplaceLast(At(p, 3), "ä"_cp, "e");
  }
  // The changed form goes first (lohkon;*lohon). BuildBasics takes the first alternative of each
  // person, so this order decides which stem the other forms grow from.
  if (oneC)
    for (int i : {1, 2, 4, 5})
      At(p, i) = ReplaceLast(StripFormMarkers(At(p, i)), oneC->from, oneC->to) + ";" + At(p, i);
  return JoinActive(p);
}

// The passive present of a simple tense: person1 is person 1 of
// PresentPersons, base the passive base, word item 1 of the first
// infinitive without the verb rule.
Text PassivePresent(const TVerbRecord& rec, const Text& person1, const Text& base, const Text& word,
                    const Sub* oneC) {
  Text p1 = person1;
  // Type 1 adds to the base (puhu, puhutaan), types 2 to 6 to the whole infinitive (tulla,
  // tullaan); type 0 keeps person 1 as it is.
  if (rec.VerbClass == 1)
    p1 = base + Hv(rec, "taan", "tään"_cp);
  else if (rec.VerbClass >= 2 && rec.VerbClass <= 6)
    p1 = word + Hv(rec, "an", "än"_cp);
  // The base comes from the changed active form, so "1c" is read backwards
  // here as in every other passive (lohkotaan;*lohotaan).
  if (oneC) p1 += ";*" + ReplaceLast(StripFormMarkers(p1), oneC->to, oneC->from);
  // The negative drops the final "an" or "än" from each alternative, after "ei " has been put once
  // in front: "ei lohkota;*lohota".
  Text p2 = ReplaceInAlternatives("ei " + p1, Hv(rec, "an", "än"_cp), "");
  return JoinPassive(p1, p2);
}

// Item 1 of the passive present participle on the passive base.
Text PassivePresentParticiple(const TVerbRecord& rec, const Text& base) {
  Text f;
  if (rec.VerbClass == 1)
    f = base + Hv(rec, "ttava", "ttävä"_cp);
  else if (rec.VerbClass >= 2 && rec.VerbClass <= 6)
    f = Cut(rec.Stem + Hv(rec, "tava", "tävä"_cp), 34);
  else
    f = rec.Stem;
  Sub c;
  if (c.Read("1c", ModelRule(rec))) f += ";*" + ReplaceLast(StripFormMarkers(f), c.to, c.from);
  return f + "/";
}

// What the tenses and nominal forms of one verb build on, made once for a
// record and kept for the request. None of it reads an option, the Mood,
// the TenseVariant or Compound.
struct Basics {
  Text active;        // the active present
  Text passive;       // the passive present of a simple tense
  Persons first;      // the first alternative of each person of the active present
  Text passiveBase;   // the base of the passive of a type-1 verb (PassiveBase)
  Text word;          // item 1 of the first infinitive, without the verb rule
  int syllables = 0;  // of the word
  // The inflected infinitives (Infinitives): item 2 and item 3 less their
  // case endings, the harmony of those of items 3 and 4, item 5 whole and
  // the whole forms string of the passive.
  Text second, third, fifth, passiveInfinitives;
  bool thirdFront = false;
  // The case endings of slots 25 to 32, back and front, made when first
  // asked for.
  mutable std::array<std::array<std::optional<Text>, 8>, 2> cases;
};

Basics BuildBasics(const TVerbRecord& rec) {
  Basics b;
  const int model = rec.Model;
  Persons p = PresentPersons(rec);
  // Copied now, because p is moved from below and the passive wants person 1 without the second
  // forms ActivePresent adds.
  const Text person1 = At(p, 1);
  Sub oneC;
  const Sub* c = oneC.Read("1c", ModelRule(rec)) ? &oneC : nullptr;
  b.active = ActivePresent(rec, std::move(p), c);
  for (int i = 1; i <= 6; ++i) At(b.first, i) = First(b.active, i);
  // Person 1 less its ending, a final a/ä turned into e (puhun: puhu,
  // annan: anne).
  b.passiveBase = DropLast(At(b.first, 1), 1);
  const char last = Last(b.passiveBase);
  if (last == 'a' || last == kAe) b.passiveBase.back() = 'e';
  // Asked for without the "0x" change, so that letter positions and syllables are those of the
  // stem being inflected, not of the shown spelling.
  b.word = GetSlashItem(Infinitive(rec, 0), 1);
  b.syllables = SyllableCount(Syllabify(b.word));
  b.passive = PassivePresent(rec, person1, b.passiveBase, b.word, c);

  // The second infinitive puts e in place of the final vowel, and an e already there becomes i:
  // puhua gives puhue, lukea gives *lukie.
  Text second = DropLast(b.word, 1);
  if (Last(second) == 'e') second = "*" + ReplaceLast(second, "e", "i");
  b.second = second + "e";
  // Seistä builds these forms on "seiso", which takes back vowels although its infinitive has
  // front ones.
  b.thirdFront = model != kSeista && rec.SubClass != 0;
  const Text& p6 = At(b.first, 6);
  b.third = model == kOlla ? "*" + ReplaceLast(p6, "vat", "lema")
                           : DropLast(p6, 3) + (b.thirdFront ? "mä"_cp : "ma");
  b.fifth = b.third + (b.thirdFront ? "isilläni"_cp : "isillani");
  const Text plain = StripFormMarkers(b.fifth);
  if (model == kTavata) b.fifth += ";" + ReplaceLast(plain, "p", "v");
  if (model == kAueta) b.fifth += ";" + ReplaceLast(plain, "ene", "ea*");
  if (model == kIljeta) b.fifth += ";" + ReplaceLast(plain, "eä"_cp, "ene*");

  // The passive participle less its last two letters carries the endings: puhuttava, puhutta, then
  // puhuttaessa and puhuttaman.
  const Text ps =
      DropLast(GetAlternative(GetSlashItem(PassivePresentParticiple(rec, b.passiveBase), 1), 1), 2);
  Persons passive;
  At(passive, 2) = ps + Hv(rec, "essa", "essä"_cp);
  At(passive, 3) = ps + Hv(rec, "man", "män"_cp);
  if (c)
    for (int i : {2, 3})
      At(passive, i) += ";*" + ReplaceLast(StripFormMarkers(At(passive, i)), c->to, c->from);
  b.passiveInfinitives = JoinActive(passive);
  return b;
}

// The basics of a record: kept while the request lasts, else made afresh.
// The reference holds until the next call.
const Basics& BasicsOf(const TVerbRecord& rec) {
  static RequestMemo<Basics> memo;
  // The auxiliary of a compound tense comes with Compound set; the basics do
  // not read it and are kept for the simple record.
  if (rec.Compound != 0) {
    // Clearing Compound lets both uses share one entry and also ends the recursion after one step.
    TVerbRecord simple = rec;
    simple.Compound = 0;
    return BasicsOf(simple);
  }
  if (const Basics* kept = memo.Find(rec)) return *kept;
  return memo.Keep(rec, BuildBasics(rec));
}

// The base the passive of a type-1 verb is built on (puhu, anne).
Text PassiveBase(const TVerbRecord& r) { return BasicsOf(r).passiveBase; }

// Person 6 of the active present, first alternative (puhuvat).
Text ThirdPlural(const TVerbRecord& r) { return At(BasicsOf(r).first, 6); }

}  // namespace

Text Present(const TVerbRecord& rec) {
  // Compound passives need only the fixed forms of olla, whatever verb the record holds.
  if (rec.Mood == 1 && rec.Compound == 1) return JoinPassive("on", "ei ole");
  const Basics& b = BasicsOf(rec);
  return rec.Mood == 1 ? b.passive : b.active;
}

namespace {

// The passive past (Past with Mood 1).
Text PastPassive(TVerbRecord rec) {
  if (rec.Compound == 1) return JoinPassive("oli", "ei ollut");
  // The passive past keeps the front vowel of the infinitive: "ei seisty".
  if (rec.Model == kSeista) rec.SubClass = 1;
  Text p1, p2;
  if (rec.VerbClass == 1) {
    p1 = PassiveBase(rec) + "ttiin";
    p2 = "ei " + ReplaceLast(p1, "iin", Hv(rec, "u", "y"));
  } else {
    p1 = Cut(rec.Stem + "tiin", 34);
    p2 = "ei " + Cut(rec.Stem + Hv(rec, "tu", "ty"), 34);
  }
  AddBackwardOneC(rec, p1, p2);
  return JoinPassive(p1, p2);
}

}  // namespace

Text Past(TVerbRecord rec) {
  if (rec.Mood == 1) return PastPassive(std::move(rec));
  rec.Mood = 0;
  const int model = rec.Model;
  const int type = rec.VerbClass;
  char c3 = '\0';
  int n = 0;
  Persons p;
  {
    // The block limits the life of the reference: another BasicsOf call may replace what it points
    // to, so the values needed are copied out here.
    const Basics& b = BasicsOf(rec);
    c3 = At(b.word, Len(b.word) - 2);
    n = b.syllables;
    // Letters to cut per person: n and t are one letter, nothing for person 3, and mme, tte and
    // vat are three.
    static constexpr int kBackEnding[] = {0, 1, 1, 0, 3, 3, 3};
    for (int i = 1; i <= 6; ++i) At(p, i) = DropLast(At(b.first, i), kBackEnding[i]);
  }
  // Removes the vowel that lengthened person 3 in the present (puhuu: puhu). Type 4 is left out
  // because its extra vowel is handled after the s has been added.
  if (type == 1 || type == 3 || type > 4) At(p, 3) = DropLast(At(p, 3), 1);
  for (int i = 1; i <= 6; ++i) {
    Text& f = At(p, i);
    if (type == 1) {
      // In words of three or more syllables the a simply disappears: kirjoitan leads to kirjoitin.
      // Model 41 is exempt because it needs the a to turn it into o below.
      if ((n >= 3 && Last(f) == 'a' && model != kAddO) || model == kDropO) f = DropLast(f, 1);
    } else if (type == 4 && !f.empty()) {
      // The vowel after the stem gives way to s: halua becomes halus, and halusi once i is added.
      f.back() = 's';
    }
  }
  for (int i = 1; i <= 6; ++i) {
    Text& f = At(p, i);
    // The order of these tests decides the result, since only the first that fits is used. Vowel
    // pairs come first (juo: j*o), then a lost final ä, e or i (tule: tul), and the rules for a
    // follow.
    if (EndsWith(f, "uo")) {
      f = ReplaceLast(f, "uo", "*o");
    } else if (EndsWith(f, "yö"_cp)) {
      f = ReplaceLast(f, "yö"_cp, "*ö"_cp);
    } else if (EndsWith(f, "ie")) {
      f = ReplaceLast(f, "ie", "*e");
    } else if (OneOf(Last(f), "äei"_cp)) {
      f = DropLast(f, 1);
    } else if (Last(f) == 'a' && n == 2 && FirstVowel(f) == 'a' && type == 1 && model != kDropO) {
      // Two syllables with a as first vowel turn the final a into o (*anna: *ann*o, so annoin);
      // with another first vowel the a is dropped in the last test (osta: ostin).
      f = ReplaceLast(f, "a", "*o");
    } else if (model == kAddO) {
      f = ReplaceLast(f, "a", "*o");
    } else if (Vowel(Last(f)) && Last(f) == At(f, Len(f) - 1)) {
      f = DropLast(f, 1);
    } else if (Last(f) == 'a' && n == 2 && FirstVowel(f) != 'a') {
      f = DropLast(f, 1);
    }
    f += "i";
  }
  switch (model) {
    case kOlla:
      // The cuts leave only "o*i" of the irregular persons 3 and 6, so the l is put back to give
      // "*oli".
      At(p, 3) = "*" + ReplaceLast(StripFormMarkers(At(p, 3)), "i", "li");
      At(p, 6) = "*" + ReplaceLast(StripFormMarkers(At(p, 6)), "i", "li");
      break;
    case kTSBecomesS:
      // Discards the forms made above and starts again from the stem, because the s stands in all
      // six persons: kiertä gives "kier*si".
      for (int i = 1; i <= 6; ++i) At(p, i) = DropLast(ReplaceLast(rec.Stem, "t", "*s"), 1) + "i";
      break;
    // Type 2 did not lose the long vowel of tekee above, so "*tekei" drops an e here and becomes
    // "*teki".
    case kTehda: At(p, 3) = ReplaceLast(At(p, 3), "e", ""); break;
    case kKayda:
      for (int i = 1; i <= 6; ++i) At(p, i) = ReplaceLast(At(p, i), "y", "*v");
      break;
    case kHiukoa:
      // The weak stem "hiuo" was shortened by the "uo" test above; its u belongs to the stem and
      // is restored for hiuoin.
      for (int i : {1, 2, 4, 5}) At(p, i) = ReplaceLast(At(p, i), "o", "uo");
      break;
    case kSeista: rec.SubClass = 0; break;
    default: break;
  }
  // Person 3 of haluta stands at "haluasi" and loses its a to give halusi. When the infinitive has
  // a or ä before "ta", as in hakata, the vowel belongs to the stem and stays: hakkasi.
  if (type == 4 && c3 != 'a' && c3 != kAe)
    At(p, 3) = ReplaceLast(At(p, 3), Text(1, HarmonyVowel(rec)), "");
  for (int i = 1; i <= 6; ++i) At(p, i) += E(rec, i);

  Sub oneC;
  const bool hasOneC = oneC.Read("1c", ModelRule(rec));
  if (model == kTavata)
    for (int i = 1; i <= 6; ++i)
      At(p, i) += ";" + ReplaceLast(StripFormMarkers(At(p, i)), "p", "v");
  if (model == kAueta)
    for (int i = 1; i <= 6; ++i) At(p, i) += ";" + ReplaceLast(At(p, i), "ni", "si");
  if (model == kIljeta)
    for (int i = 1; i <= 6; ++i) At(p, i) += ";" + ReplaceLast(At(p, i), "si", "ni");
  if (hasOneC)
    for (int i : {1, 2, 4, 5})
      At(p, i) += ";*" + ReplaceLast(StripFormMarkers(At(p, i)), oneC.to, oneC.from);
  Sub own;
  // At most one of "3b", "3c" and "3d" takes effect, tried in this order.
  if (own.Read("3b", rec.Rule)) {
    for (int i : {3, 6})
      At(p, i) += ";" + ReplaceLast(StripFormMarkers(At(p, i)), own.from, own.to);
  } else if (own.Read("3c", rec.Rule)) {
    for (int i = 1; i <= 6; ++i)
      At(p, i) +=
          ";" + ReplaceLast(StripFormMarkers(At(p, i)), GetField(i - 1, ',', own.from), own.to);
    At(p, 3) += ";" + ReplaceLast(rec.Stem, "a", "\xBDi");
    At(p, 6) += ";" + ReplaceLast(rec.Stem, "a", "\xBDivat");
  } else if (own.Read("3d", rec.Rule)) {
    for (int i = 1; i <= 6; ++i)
      At(p, i) = ReplaceLast(StripFormMarkers(At(p, i)), own.from, GetField(i - 1, ',', own.to)) +
                 ";\xBD" + At(p, i);
  }
  return JoinActive(p);
}

Text Conditional(TVerbRecord rec) {
  const int model = rec.Model;
  if (rec.Mood == 1) {
    if (rec.Compound == 1) return JoinPassive("olisi", "ei olisi");
    Text p1;
    if (rec.VerbClass == 1)
      p1 = PassiveBase(rec) + Hv(rec, "ttaisiin", "ttäisiin"_cp);
    else
      p1 = Cut(rec.Stem + Hv(rec, "taisiin", "täisiin"_cp), 37);
    Text p2 = "ei " + DropLast(p1, 2);
    AddBackwardOneC(rec, p1, p2);
    return JoinPassive(p1, p2);
  }
  // Person 6 less "vat" is the stem with its strong grade: antavat gives anta and so antaisi, not
  // the weak anna of person 1.
  const Text stem = Cut(DropLast(ThirdPlural(rec), 3), kShortLen);
  Persons p;
  for (int i = 1; i <= 6; ++i) {
    Text f = stem;
    if (EndsWith(f, "uo")) {
      f = ReplaceLast(f, "uo", "*o");
    } else if (EndsWith(f, "yö"_cp)) {
      f = ReplaceLast(f, "yö"_cp, "*ö"_cp);
    } else if (EndsWith(f, "ie")) {
      f = ReplaceLast(f, "ie", "*e");
    } else if (Last(f) == 'e' || Last(f) == 'i') {
      // A final e or i is lost before "isi" (tule: tulisi), but unlike in the past a single a
      // stays (antaisi).
      f = DropLast(f, 1);
    } else if (Vowel(Last(f)) && Last(f) == At(f, Len(f) - 1)) {
      f = DropLast(f, 1);
    }
    At(p, i) = f + "isi";
  }
  switch (model) {
    case kOlla:
      for (int i = 1; i <= 6; ++i) At(p, i) = ReplaceLast(At(p, i), "o", "*ol");
      break;
    case kKayda:
      for (int i = 1; i <= 6; ++i) At(p, i) = ReplaceLast(At(p, i), "y", "*v");
      break;
    case kSeista: rec.SubClass = 0; break;
    case kIljeta:
      for (int i = 1; i <= 6; ++i) At(p, i) += ";" + ReplaceLast(At(p, i), "eä"_cp, "en");
      break;
    default: break;
  }
  // Model 49 already has two alternatives without endings at this point, so the ending must go on
  // each one and not just at the end of the text.
  for (int i = 1; i <= 6; ++i)
    At(p, i) = MapAlternatives(At(p, i), [&](std::string_view a) { return Text(a) + E(rec, i); });
  if (model == kTavata)
    for (int i = 1; i <= 6; ++i)
      At(p, i) += ";" + ReplaceLast(StripFormMarkers(At(p, i)), "p", "v");
  if (model == kAueta)
    for (int i = 1; i <= 6; ++i) At(p, i) += ";" + ReplaceLast(At(p, i), "ni", "ai");
  return JoinActive(p);
}

Text Potential(TVerbRecord rec) {
  const int model = rec.Model;
  if (rec.Mood == 1) {
    if (rec.Compound == 1) return JoinPassive("lienee", "ei liene");
    Text p1;
    if (rec.VerbClass == 1)
      p1 = PassiveBase(rec) + Hv(rec, "ttaneen", "ttäneen"_cp);
    else
      p1 = Cut(rec.Stem + Hv(rec, "taneen", "täneen"_cp), 36);
    Text p2 = "ei " + DropLast(p1, 2);
    AddBackwardOneC(rec, p1, p2);
    return JoinPassive(p1, p2);
  }
  Text stem = rec.Stem;
  switch (rec.VerbClass) {
    case 1:
    case 2: stem += "ne"; break;
    // The last consonant doubles: tul gives tulle, nous gives nousse.
    case 3: stem += Text(1, Last(stem)) + "e"; break;
    case 4:
    case 5:
    case 6: stem = ReplaceLast(stem, "t", "nne"); break;
    default: break;
  }
  Persons p;
  for (int i = 1; i <= 6; ++i) At(p, i) = stem;
  const bool ownShortForms = model == kOlla && rec.Compound == 0;
  if (model == kOlla) {
    // "olle" becomes "*liene", whose front vowels need front endings, hence the SubClass set
    // below: "*lienevät".
    for (int i = 1; i <= 6; ++i) At(p, i) = "*" + ReplaceLast(At(p, i), "oll", "lien");
    rec.SubClass = 1;
    if (ownShortForms) {
      for (int i = 1; i <= 6; ++i) {
        const Text f = At(p, i) + E(rec, i);
        // The old short form drops "en": "*lienen;" is followed by "*lien", and person 6 gets
        // "*lievät".
        At(p, i) = f + ";\xBD" + ReplaceLast(f, "en", "");
      }
      // Lengthens person 3 only after its short form has been derived. The short "*lie" contains
      // no "ne", so the replacement reaches the long form.
      At(p, 3) = ReplaceLast(At(p, 3), "ne", "nee");
    }
  }
  if (!ownShortForms) {
    for (int i = 1; i <= 6; ++i) At(p, i) += E(rec, i);
    At(p, 3) = Lengthen(At(p, 3));
  }
  return JoinActive(p);
}

Text Imperative(const TVerbRecord& rec) {
  if (rec.Compound == 1) {
    if (rec.Mood == 1) return JoinPassive("olkoon", "älköön olko"_cp);
    // Only items 3 and 6 are filled, matching the "36" persons that the descriptor's JoinCompound
    // joins.
    return "//olkoon///olkoot/";
  }
  const uint8_t mood = rec.Mood;
  const int model = rec.Model;
  const bool front = rec.SubClass != 0;

  if (mood == 1) {
    Text p1;
    if (rec.VerbClass == 1)
      p1 = PassiveBase(rec) + Hv(rec, "ttakoon", "ttäköön"_cp);
    else
      p1 = Cut(rec.Stem + Hv(rec, "takoon", "täköön"_cp), 36);
    Text p2 = "älköön "_cp + DropLast(p1, 2);
    AddBackwardOneC(rec, p1, p2);
    return JoinPassive(p1, p2);
  }
  Persons p;
  const Basics& b = BasicsOf(rec);
  const Text passivePresent = GetSlashItem(b.passive, 1);
  // Person 2 is person 1 of the present less its n (*annan: *anna); the others are built on the
  // dictionary stem (halutkoon). Person 1 stays empty.
  At(p, 2) = DropLast(At(b.first, 1), 1);
  At(p, 3) = rec.Stem + (front ? "köön"_cp : "koon");
  At(p, 4) = rec.Stem + (front ? "käämme"_cp : "kaamme");
  At(p, 5) = rec.Stem + (front ? "kää"_cp : "kaa");
  At(p, 6) = rec.Stem + (front ? "kööt"_cp : "koot");
  if (model == kTavata) At(p, 2) += ";" + ReplaceLast(StripFormMarkers(At(p, 2)), "p", "v");
  if (model == kAueta) At(p, 2) += ";" + ReplaceLast(StripFormMarkers(At(p, 2)), "ne", "*a");
  if (model == kSeista) At(p, 2) = ReplaceLast(At(p, 2), "o", "");
  const FinnishOptionValues& opt = FinnishOptions();
  switch (opt.imperativeFirstPlural) {
    case 1: At(p, 4) += ";" + passivePresent; break;
    // The passive form leads and the older form follows with the archaic mark; value 0 leaves the
    // "kaamme" form alone.
    case 2: At(p, 4) = passivePresent + ";\xBD" + At(p, 4); break;
    case 3: At(p, 4) = passivePresent; break;
    default: break;
  }
  if (opt.archaicImperativeSecondPlural != 0) {
    const Text& stem = rec.Stem;
    if (rec.VerbClass == 1) {
      const char o = front ? kOe : 'o';
      // An apostrophe keeps a stem ending in the same vowel apart from the ending: sano'ote, but
      // puhuote.
      At(p, 5) += ";\xBD" + stem + (Last(stem) == o ? "'" : "") + (front ? "öte"_cp : "ote");
    } else if (rec.VerbClass == 3 && OneOf(Last(stem), "lnr")) {
      // The consonant doubles, as in tullos. Stems in s match neither branch and get no archaic
      // form.
      At(p, 5) += ";\xBD" + stem + Last(stem) + (front ? "ös"_cp : "os");
    }
  }
  return JoinActive(p);
}

// ---------------------------------------------------------------------------
// Nominal forms.

Text Infinitive(TVerbRecord rec, int withRule) {
  Sub x;
  // rec is a copy, so the changed stem serves this one form and does not reach the caller.
  if (withRule != 0 && x.Read("0x", rec.Rule)) rec.SetStem(ReplaceLast(rec.Stem, x.from, x.to));
  const char hv = HarmonyVowel(rec);
  Text ending(1, hv);
  if (rec.VerbClass == 2) {
    ending = "d" + ending;
  } else if (rec.VerbClass == 3) {
    // After s the ending is "ta" (nousta); otherwise the last consonant doubles (tulla). Types 4
    // to 6 still carry their t and need the vowel alone.
    ending = (Last(rec.Stem) == 's' ? Text("t") : Text(1, Last(rec.Stem))) + ending;
  }
  return Cut(rec.Stem + ending, 32) + "/";
}

namespace {

Text PresentParticiple(const TVerbRecord& rec) {
  if (rec.Mood == 1) return PassivePresentParticiple(rec, PassiveBase(rec));
  const Text p6 = ThirdPlural(rec);
  // Person 6 less its t is already the participle (puhuvat: puhuva); olla has to get its "le" back
  // first.
  Text f = rec.Model == kOlla ? "*" + ReplaceLast(p6, "vat", "leva") : DropLast(p6, 1);
  if (rec.Model == kTavata) f += ";" + ReplaceLast(StripFormMarkers(f), "p", "v");
  if (rec.Model == kAueta) f += ";" + ReplaceLast(StripFormMarkers(f), "ne", "a*");
  if (rec.Model == kIljeta) f += ";" + ReplaceLast(StripFormMarkers(f), "eä"_cp, "ene*");
  return f + "/";
}

Text PastParticiple(const TVerbRecord& rec) {
  Text f;
  if (rec.Mood == 1) {
    if (rec.VerbClass == 1)
      f = PassiveBase(rec) + Hv(rec, "ttu", "tty");
    else
      f = Cut(rec.Stem + Hv(rec, "tu", "ty"), 32);
    Sub c;
    if (c.Read("1c", ModelRule(rec))) f += ";*" + ReplaceLast(StripFormMarkers(f), c.to, c.from);
    return f + "/";
  }
  f = rec.Stem;
  switch (rec.VerbClass) {
    case 1:
    case 2: f += Hv(rec, "nut", "nyt"); break;
    case 3: f += Text(1, Last(f)) + Hv(rec, "ut", "yt"); break;
    case 4:
    case 5:
    // The t of the stem gives way to the ending: halut becomes halunnut.
    case 6: f = DropLast(f, 1) + Hv(rec, "nnut", "nnyt"); break;
    default: break;
  }
  Sub b;
  if (b.Read("4b", rec.Rule)) f += ";" + b.to;
  return f + "/";
}

Text AgentParticiple(const TVerbRecord& rec) {
  // There is no passive form, but the empty item is still closed, so the six participles the
  // descriptor strings together keep their places.
  if (rec.Mood == 1) return "/";
  const Text p6 = ThirdPlural(rec);
  Text f = rec.Model == kOlla ? "*" + ReplaceLast(p6, "vat", "lema")
                              : DropLast(p6, 3) + Hv(rec, "ma", "mä"_cp);
  if (rec.Model == kTavata) f += ";" + ReplaceLast(StripFormMarkers(f), "p", "v");
  if (rec.Model == kAueta) f += ";" + ReplaceLast(StripFormMarkers(f), "ne", "a*");
  // Undoes the front vowel just added, because the form rests on "seiso": seisoma.
  if (rec.Model == kSeista) f = ReplaceLast(f, "ä"_cp, "a");
  if (rec.Model == kIljeta) f += ";" + ReplaceLast(StripFormMarkers(f), "eä"_cp, "ene*");
  return f + "/";
}

}  // namespace

Text Infinitives(const TVerbRecord& rec) {
  const Basics& b = BasicsOf(rec);
  if (rec.Mood == 1) return b.passiveInfinitives;
  const int model = rec.Model;
  const FinnishOptionValues& opt = FinnishOptions();
  // The case ending an option picks: kept for the slots of the table.
  auto ending = [&b](bool front, int option) -> Text {
    const int slot = 24 + option;
    const int k = slot - kFirstCaseSlot;
    // The memo covers slots 25 to 32 only. It is keyed by harmony and slot, not by option, so
    // changing an option between calls picks another entry and cannot return a stale ending.
    if (k < 0 || k >= 8) return CaseEnding(front, slot);
    std::optional<Text>& kept = b.cases[front ? 1 : 0][static_cast<size_t>(k)];
    if (!kept) kept = CaseEnding(front, slot);
    return *kept;
  };
  Persons p;
  At(p, 1) = b.word;
  // The second infinitive follows the verb's own harmony and the next two follow thirdFront.
  // Seistä needs both: seistessä but seisomassa.
  At(p, 2) = b.second + ending(rec.SubClass != 0, opt.secondInfinitive);
  At(p, 3) = b.third + ending(b.thirdFront, opt.thirdInfinitive);
  At(p, 4) = DropLast(b.third, 1) + "i" + ending(b.thirdFront, opt.fourthInfinitive);
  At(p, 5) = b.fifth;
  // Item 5 received its second forms in BuildBasics; items 3 and 4 get theirs here because their
  // case endings depend on the options.
  if (model == kTavata || model == kAueta || model == kIljeta) {
    for (int i : {3, 4}) {
      const Text plain = StripFormMarkers(At(p, i));
      if (model == kTavata) At(p, i) += ";" + ReplaceLast(plain, "p", "v");
      if (model == kAueta) At(p, i) += ";" + ReplaceLast(plain, "ene", "ea*");
      if (model == kIljeta) At(p, i) += ";" + ReplaceLast(plain, "eä"_cp, "ene*");
    }
  }
  return JoinActive(p);
}

Text Participle(const TVerbRecord& rec, int index) {
  switch (index) {
    case 1: return PresentParticiple(rec);
    case 2: return PastParticiple(rec);
    case 3: return AgentParticiple(rec);
    // Any other index gives an empty text without even the closing "/".
    default: return {};
  }
}

}  // namespace tamlor::Taiv_suo
