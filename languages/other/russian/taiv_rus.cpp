/*
 * Builds the forms of a Russian verb as "/"-terminated strings in Latin transcription, with or
 * without the Cyrillic marker. GetTenseForms turns a tense code into a routine and an aspect, and
 * the kept work supplies the analysis, the record of that aspect and the joined forms. The
 * routines start from a class item or the stem, add stress and suffixes, and let rule items
 * correct the result. Two globals link analysis and routines: the given infinitive must be set
 * before an aspect is selected, and the removed ending must belong to the record in use.
 */
#include "languages/other/russian/taiv_rus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/constinit.h"
#include "kernel/cyrillic_transliteration.h"
#include "kernel/module_toolkit.h"
#include "kernel/request_memo.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tense_codes.h"
#include "kernel/verb_db.h"
#include "languages/other/russian/conj_rus.h"

namespace tamlor::Taiv_rus {
namespace {

// The ending the last analysis removed, and the infinitive of the request.
Text g_infinitiveEnding;
Text g_givenInfinitive;

// Masculine, feminine, neuter, plural; PastForms indexes both arrays by the position of the form,
// so their order must agree.
constexpr std::array<const char*, 4> kPastEndings = {"", "a", "o", "i"};
constexpr std::array<const char*, 4> kReflexivePastEndings = {"sja", "s'", "s'", "s'"};
// The literals are cut after \xB4 because the "d" that follows is a hexadecimal digit and would
// otherwise be read into the escape.
constexpr const char* kFutureAuxiliary =
    "bu\xB4"
    "du/bu\xB4"
    "djesh'/bu\xB4"
    "djet/bu\xB4"
    "djem/bu\xB4"
    "djetje/bu\xB4"
    "dut/";
constexpr const char* kCyrillicMarker = "\\\\";

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Whether one of the "/"-separated items of the rule is exactly item.
bool HasItem(std::string_view rule, std::string_view item) {
  // Items are compared whole, so in "i/p{>na}" the item "i" is present but "p" is not: a partner
  // item does not mark the verb's own aspect.
  for (size_t start = 0;;) {
    const size_t slash = rule.find('/', start);
    if (rule.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                           : slash - start) == item)
      return true;
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}

// A number that is not a class gives '\0', which equals none of the three stress types, so the
// callers then add no stem stress.
char StressType(const TVerbRecord& rec) {
  const Text& pattern = Conj_rus::GetClassPattern(rec.Model);
  return pattern.empty() ? '\0' : pattern[0];
}

// The position is 1-based and counts Cyrillic characters, not Latin bytes. The -1 for items that
// carry their own stress is below 1, which StressIn ignores.
int StressPosition(const TVerbRecord& rec) {
  if (StressType(rec) == '-') return -1;
  return GetRuleTagNumber("0a", rec.Rule);
}

Text StripMarker(std::string_view form) {
  size_t n = 0;
  while (n < form.size() && form[n] == '\\') ++n;
  return Text(form.substr(n));
}

// The forms joined into a forms string, each with the Cyrillic marker when
// asked for.
template <size_t N>
Text Joined(bool cyrillic, const std::array<Text, N>& forms) {
  // Three extra bytes per form cover the two backslashes of the marker and the closing slash. An
  // empty form still gets its slash, so the numbers of the later items do not shift.
  size_t size = 0;
  for (const Text& f : forms) size += f.size() + 3;
  Text out;
  out.reserve(size);
  for (const Text& f : forms) {
    if (cyrillic) out += kCyrillicMarker;
    out += f;
    out += '/';
  }
  return out;
}

template <size_t N>
Text Joined(const TVerbRecord& rec, const std::array<Text, N>& forms) {
  return Joined(rec.Compound == 1, forms);
}

// The transcription cut into the units LatinToCyrillic reads (one per
// Cyrillic character it writes), and each unit as CyrillicToLatin writes it
// back: the stress helpers work on the units without the round trip through
// UTF-16.
struct Units {
  // Row numbers are stored as uint8_t in rowsByFirstByte, so the letter table may not grow beyond
  // 256 rows without widening that type.
  static constexpr size_t kRows = kCyrillicLetters.size();
  // Unit ids: the rows of kCyrillicLetters, then kRows + b for a byte b that
  // no row reads.
  static constexpr size_t kIds = kRows + 256;
  std::array<std::vector<uint8_t>, 256> rowsByFirstByte;  // in the table's order
  std::array<std::string_view, kRows> latin;
  std::array<char16_t, kIds> letter{};
  std::array<Text, kIds> written;
  Text stressMark;  // the mark as CyrillicToLatin writes it
  Text plainYe;     // "е", which RemoveStressMarks writes for "ё"
};

// Built once on first use. The latin entries are views into the letter table rather than copies,
// while the written entries own their text.
const Units& TheUnits() {
  static const Units kUnits = [] {
    Units u;
    for (size_t r = 0; r < Units::kRows; ++r) {
      const CyrillicLetter& row = kCyrillicLetters[r];
      u.latin[r] = row.latin;
      u.rowsByFirstByte[static_cast<unsigned char>(row.latin[0])].push_back(
          static_cast<uint8_t>(r));
      u.letter[r] = row.cyrillic;
      u.written[r] = CyrillicToLatin(std::u16string(1, row.cyrillic), false);
    }
    for (size_t b = 0; b < 256; ++b) {
      // A byte that LatinToCyrillic drops gets the letter 0 and whatever CyrillicToLatin writes
      // for an empty string, so it still counts as a unit.
      const std::u16string one = LatinToCyrillic(std::string(1, static_cast<char>(b)));
      u.letter[Units::kRows + b] = one.empty() ? u'\0' : one[0];
      u.written[Units::kRows + b] = CyrillicToLatin(one, false);
    }
    u.stressMark = CyrillicToLatin(std::u16string(1, kStressMark), false);
    u.plainYe = CyrillicToLatin(RemoveStressMarks(u"\u0451"), false);
    return u;
  }();
  return kUnits;
}

void CutIntoUnits(const Units& u, std::string_view text, std::vector<uint16_t>& ids) {
  ids.clear();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    bool read = false;
    // The first row that fits is taken, so where one spelling is the beginning of another, the
    // table's order decides which is read.
    for (const uint8_t r : u.rowsByFirstByte[b]) {
      if (text.substr(i).starts_with(u.latin[r])) {
        ids.push_back(r);
        i += u.latin[r].size();
        read = true;
        break;
      }
    }
    if (!read) {
      // Adding kRows keeps the ids of unread bytes apart from the row ids, and advancing one byte
      // here lets the loop go on past them.
      ids.push_back(static_cast<uint16_t>(Units::kRows + b));
      ++i;
    }
  }
}

constexpr char16_t kYo = u'\u0451';

// CyrillicToLatin(InsertStressMark(LatinToCyrillic(form), position), false).
Text StressedAt(std::string_view form, int position) {
  const Units& u = TheUnits();
  // The buffer is kept per thread to save an allocation per form; its content means nothing
  // between calls, as CutIntoUnits clears it first.
  static thread_local std::vector<uint16_t> ids;
  CutIntoUnits(u, form, ids);
  // The mark goes before unit number position, that is after position - 1 units: with position 3
  // it follows the second unit. One more than the unit count is allowed and puts the mark at the
  // very end. A form containing "ё" gets no mark, since that letter already shows the stress.
  bool insert = position >= 1 && position <= static_cast<int>(ids.size()) + 1;
  for (const uint16_t id : ids)
    if (u.letter[id] == kYo) insert = false;
  Text out;
  out.reserve(form.size() + 2);
  // The loop runs one step past the last unit so that a mark at the end can still be written.
  for (size_t k = 0; k <= ids.size(); ++k) {
    if (insert && static_cast<int>(k) == position - 1) out += u.stressMark;
    if (k < ids.size()) out += u.written[ids[k]];
  }
  return out;
}

// AddStress with the record's position already read.
void StressIn(Text& form, int position) {
  // A form that already carries a mark keeps it, which lets class items with their own stress
  // override the record's position.
  if (form.empty() || form.find(kLatinStressMark) != Text::npos || position < 1) return;
  form = StressedAt(form, position);
}

template <size_t N>
void ReplaceFirstIn(std::array<Text, N>& forms, std::string_view tag, std::string_view rule,
                    size_t from = 0) {
  Text old, with;
  // Without the tag the forms stay as they are. The from index lets PastForms leave the masculine
  // form out.
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  for (size_t i = from; i < N; ++i) forms[i] = ReplaceFirst(forms[i], old, with);
}

template <size_t N>
void ReplaceLastIn(std::array<Text, N>& forms, std::string_view tag, std::string_view rule,
                   size_t from = 0) {
  Text old, with;
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  for (size_t i = from; i < N; ++i) forms[i] = ReplaceLast(forms[i], old, with);
}

// Items tag{...>list}: the forms replaced by the "/"-terminated list.
template <size_t N>
void ReplaceByList(std::array<Text, N>& forms, std::string_view tag, std::string_view rule) {
  Text old, list;
  // The text before ">" is not used here; the list replaces whatever the class made, form by form.
  if (!GetRuleTagSubstitution(tag, rule, old, list)) return;
  for (size_t i = 0; i < N; ++i) forms[i] = GetSlashItem(list, static_cast<int>(i) + 1);
}

// Items tag{from>to}: every form gets the alternative with its last from
// replaced by to.
template <size_t N>
void AddAlternatives(std::array<Text, N>& forms, std::string_view tag, std::string_view rule) {
  Text old, with;
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  // With from "a" and to "b", the form "xa" becomes "xa;xb". Both variants now share one string,
  // so steps that treat the string as a single form must come earlier.
  for (Text& f : forms) f = f + ";" + ReplaceLast(f, old, with);
}

// The "vy" rule: a perfective form built on the prefix vy- takes the stress
// on the prefix.
template <size_t N>
void ApplyVyRule(const TVerbRecord& rec, std::array<Text, N>& forms, const Text& decider) {
  if (GetRuleTagNumber("0b", Conj_rus::GetClassRule(rec.Model)) != 1) return;
  // SubClass 1 is the perfective. The callers pass forms[0] as decider, so it has to be tested
  // before the loop rewrites the forms.
  if (rec.SubClass != 1 || decider.rfind("vy", 0) != 0) return;
  // Position 3 puts the mark after two units, that is right after "vy", and MoveStress drops the
  // stress set before.
  for (Text& f : forms) f = MoveStress(f, 3);
}

// Replaces the record by that of the aspect partner named in the rule. The partner is derived from
// g_givenInfinitive, not from rec.Stem, which has already lost its ending. On failure the record
// may still have been overwritten.
bool ToPartner(TVerbRecord& rec, std::string_view tag) {
  Text from, to;
  bool both = false;
  if (!uUtilsRus::FindAspectRule(tag, rec.Rule, from, both, to)) return false;
  Text partner;
  // Both parts empty means that the verb serves for both aspects, and "*" that the second part is
  // the whole partner. Otherwise the perfective adds a prefix and the imperfective cuts one:
  // p{>na} makes "napisat'" from "pisat'", and i{na>} leads back. The cut goes by length alone,
  // and a prefix longer than the infinitive gives an empty partner.
  if (from.empty() && to.empty())
    partner = g_givenInfinitive;
  else if (from == "*")
    partner = to;
  else if (tag == "p")
    partner = to + g_givenInfinitive;
  else
    partner =
        from.size() <= g_givenInfinitive.size() ? g_givenInfinitive.substr(from.size()) : Text();
  AnalyseVerb(rec.LanguageId, partner, rec);
  if (rec.FoundInDatabase) return true;
  // For a verb marked with both aspects the given infinitive itself will do. It is analysed again
  // because the failed lookup has replaced the record and the ending.
  if (!both) return false;
  AnalyseVerb(rec.LanguageId, g_givenInfinitive, rec);
  return rec.FoundInDatabase != 0;
}

// Whether the record is already the verb of the wanted aspect: SelectAspect
// then keeps it as it is and analyses nothing.
bool HasOnlyAspect(const TVerbRecord& rec, int want) {
  // A verb marked with both aspects answers false here, so it goes through ToPartner, where a more
  // specific partner item can take precedence.
  const bool perfective = IsPerfective(rec.Rule);
  const bool imperfective = IsImperfective(rec.Rule);
  const bool both = perfective && imperfective;
  return (want == 1 && perfective && !both) || (want == 0 && imperfective && !both);
}

// The routines' work on a record of the selected aspect.
void InfinitiveForms(const TVerbRecord& rec, std::array<Text, 1>& forms) {
  // AnalyseVerb cut the ending off the stem, so the global must still be the one left by the
  // analysis of this very record.
  Text form = rec.Stem + g_infinitiveEnding;
  Text from, to;
  // The verb's own item wins over the class's. Note that "0a" is a substitution in a class rule
  // but the stress position in a verb's rule.
  if (GetRuleTagSubstitution("0A", rec.Rule, from, to) ||
      GetRuleTagSubstitution("0a", Conj_rus::GetClassRule(rec.Model), from, to))
    form = ReplaceLast(form, from, to);
  StressIn(form, StressPosition(rec));
  // The short suffix follows the vowel ending "i", the long one the other endings.
  if (rec.Reflexive) form += g_infinitiveEnding == "i" ? "s'" : "sja";
  forms[0] = std::move(form);
  ApplyVyRule(rec, forms, forms[0]);
}

void PresentForms(const TVerbRecord& rec, std::array<Text, 6>& forms) {
  const char type = StressType(rec);
  // The mobile type takes the stem stress in the present but not in the past or the imperative,
  // which test for 's' alone.
  const bool stemStress = type == 's' || type == 'm';
  const int stress = stemStress ? StressPosition(rec) : 0;
  for (int person = 1; person <= 6; ++person) {
    // Persons 1 to 6 are the form items 2 to 7.
    Text form = Conj_rus::ApplyClassItem(rec.Stem, rec.Model, person + 1);
    // The suffix may come before the stress because the position is counted from the front of the
    // form.
    if (rec.Reflexive) form = AddReflexive(form);
    if (stemStress) StressIn(form, stress);
    forms[person - 1] = std::move(form);
  }
  ReplaceFirstIn(forms, "1D", rec.Rule);
  ReplaceFirstIn(forms, "1E", rec.Rule);
  Text old, with;
  // This item touches only the first person singular and the third person plural.
  if (GetRuleTagSubstitution("1C", rec.Rule, old, with)) {
    forms[0] = ReplaceLast(forms[0], old, with);
    forms[5] = ReplaceLast(forms[5], old, with);
  }
  ReplaceByList(forms, "1a", rec.Rule);
  // The prefix stress comes before the alternatives: MoveStress leaves a single mark in the string
  // it gets, so "a;b" would lose the stress of one variant.
  ApplyVyRule(rec, forms, forms[0]);
  AddAlternatives(forms, "1b", rec.Rule);
}

void ImperativeForms(const TVerbRecord& rec, std::array<Text, 2>& forms) {
  const bool stemStress = StressType(rec) == 's';
  const int stress = stemStress ? StressPosition(rec) : 0;
  for (int i = 0; i < 2; ++i) {
    Text form = Conj_rus::ApplyClassItem(rec.Stem, rec.Model, 9 + i);
    if (rec.Reflexive) form = AddReflexive(form);
    if (stemStress) StressIn(form, stress);
    forms[static_cast<size_t>(i)] = std::move(form);
  }
  ReplaceFirstIn(forms, "1D", rec.Rule);
  ApplyVyRule(rec, forms, forms[0]);
  AddAlternatives(forms, "8b", rec.Rule);
  // Unlike in the present, the list comes last, so it also discards the alternatives and the
  // prefix stress.
  ReplaceByList(forms, "8a", rec.Rule);
}

void PastForms(const TVerbRecord& rec, std::array<Text, 4>& forms) {
  const Text& classRule = Conj_rus::GetClassRule(rec.Model);
  const Text stem = Conj_rus::ApplyClassItem(rec.Stem, rec.Model, 8);
  // A past stem the class does not make leaves the four forms empty rather
  // than bare endings.
  if (!stem.empty()) {
    forms = {stem, stem, stem, stem};
    // The class's "2B" changes the bare stem before the endings are added, whereas the verb's "2B"
    // below works on the finished forms. Both start at index 1 and spare the masculine.
    ReplaceLastIn(forms, "2B", classRule, 1);
    const bool stemStress = StressType(rec) == 's';
    const int stress = stemStress ? StressPosition(rec) : 0;
    for (size_t i = 0; i < 4; ++i) {
      forms[i] += kPastEndings[i];
      // Stress is set after the ending is attached, so a position may also fall behind the ending.
      if (stemStress) StressIn(forms[i], stress);
    }
    ReplaceLastIn(forms, "2b", classRule, 1);
    ReplaceFirstIn(forms, "2B", rec.Rule, 1);
    ReplaceLastIn(forms, "2c", classRule, 1);
  }
  // This stands outside the test of the stem, so a listed past also serves a verb whose class
  // makes none.
  ReplaceByList(forms, "2a", rec.Rule);
  const int n = GetRuleTagNumber("2A", rec.Rule);
  if (n > 0) {
    // The feminine gets the stress at its end, as MoveStress reduces 999 to the last possible
    // place. MoveStress ignores values below 2, so n = 1 moves the feminine alone.
    for (size_t i = 0; i < 4; ++i) forms[i] = MoveStress(forms[i], i == 1 ? 999 : n);
  }
  if (rec.Reflexive) {
    // The suffix must follow the stress move, or the feminine mark would land behind "s'". Empty
    // forms stay empty instead of becoming a bare suffix.
    for (size_t i = 0; i < 4; ++i)
      if (!forms[i].empty()) forms[i] += kReflexivePastEndings[i];
  }
  ApplyVyRule(rec, forms, forms[0]);
}

// The conditional from the past's forms string (built without the marker).
void ConditionalForms(const Text& past, std::array<Text, 4>& forms) {
  for (int i = 0; i < 4; ++i) {
    Text& form = forms[static_cast<size_t>(i)];
    form = StripMarker(GetSlashItem(past, i + 1));
    if (!form.empty()) form += " by";
  }
}

// The future from the infinitive's forms string (built without the marker).
void FutureForms(const Text& infinitive, std::array<Text, 6>& forms) {
  // Only the first item of the infinitive string is used, and it is repeated after each person of
  // the auxiliary.
  const Text bare = StripMarker(GetSlashItem(infinitive, 1));
  for (int i = 0; i < 6; ++i)
    forms[static_cast<size_t>(i)] = GetSlashItem(kFutureAuxiliary, i + 1) + " " + bare;
}

// What GetTenseForms builds for one verb, kept while the request lasts: the
// analysis, the record of each aspect, and each routine's forms strings for
// each aspect, with the ending the work left for the infinitive routine.
// The forms depend only on the infinitive, verb.db and the registered
// modules (no option flag), which RequestMemoKey follows.
enum Routine : uint8_t {
  kPresent,
  kPast,
  kFuture,
  kConditional,
  kImperative,
  kInfinitive,
  // Serves both as the size of the built array and as "no routine" in GetTenseForms.
  kRoutines
};

// The strings count only while done is true; after a change of verb they still hold old text. The
// ending is the value of g_infinitiveEnding once the routine had run, so that a kept result can
// restore it.
struct Built {
  bool done = false;
  Text latin, cyrillic;  // without and with the Cyrillic marker
  Text ending;
};

// One entry per aspect, with index 0 for the imperfective and 1 for the perfective. The record is
// the partner's when SelectAspect had to change verbs.
struct AspectWork {
  bool selected = false;
  bool found = false;  // SelectAspect's answer
  TVerbRecord rec;
  Text ending;
  std::array<Built, kRoutines> built;
};

// The record and ending here are those of the verb as given, before an aspect is chosen;
// SelectedAspect starts from them for either aspect.
struct VerbWork {
  uint64_t key = 0;
  Text verb;
  TVerbRecord rec;
  Text ending;
  std::array<AspectWork, 2> aspects;
};

// The work kept for the request, and the work of a call outside one.
TAMLOR_CONSTINIT VerbWork g_kept;
TAMLOR_CONSTINIT VerbWork g_scratch;

VerbWork& WorkFor(const Text& verb) {
  VerbWork& kept = g_kept;
  VerbWork& scratch = g_scratch;
  // Key 0 means that no request is active; the work then goes into g_scratch and is done anew on
  // every call. Within a request one verb is kept, and another verb replaces it.
  const uint64_t key = RequestMemoKey();
  if (key != 0 && kept.key == key && kept.verb == verb) return kept;
  VerbWork& work = key != 0 ? kept : scratch;
  work.key = key;
  work.verb = verb;
  // Clearing the flags is enough to invalidate the old results, and the strings keep their storage
  // for reuse.
  for (AspectWork& aspect : work.aspects) {
    aspect.selected = false;
    for (Built& b : aspect.built) b.done = false;
  }
  TVerbRecord rec;
  rec.SetStem(verb);
  rec.LanguageId = kLanguage;
  AnalyseVerb(kLanguage, verb, rec);
  work.rec = std::move(rec);
  // Copied at once, because the next analysis, such as that of a partner, overwrites the global.
  work.ending = g_infinitiveEnding;
  return work;
}

AspectWork& SelectedAspect(VerbWork& work, int want) {
  AspectWork& aspect = work.aspects[static_cast<size_t>(want)];
  if (aspect.selected) return aspect;
  aspect.rec = work.rec;
  // SelectAspect gets the wanted aspect as an argument, but ApplyVyRule and the public routines
  // read it from SubClass. Compound is cleared so that Past and Infinitive return strings without
  // the marker.
  aspect.rec.SubClass = static_cast<uint8_t>(want);
  aspect.rec.Compound = 0;
  // SelectAspect may return without analysing anything, and then the ending has to be that of the
  // verb itself.
  g_infinitiveEnding = work.ending;
  aspect.found = SelectAspect(aspect.rec, want);
  aspect.ending = g_infinitiveEnding;
  aspect.selected = true;
  return aspect;
}

template <size_t N>
void Keep(Built& built, const std::array<Text, N>& forms) {
  // Both strings are built together, so asking for the other script later needs no further work.
  built.latin = Joined(false, forms);
  built.cyrillic = Joined(true, forms);
}

// The forms strings of a routine for the wanted aspect, as the routine gives
// them for a record of the verb with SubClass want.
const Built& BuiltFor(VerbWork& work, Routine routine, int want) {
  AspectWork& aspect = SelectedAspect(work, want);
  Built& built = aspect.built[routine];
  if (built.done) return built;
  // Another routine or aspect may have run since the selection, so the ending is put back before
  // InfinitiveForms can read it.
  g_infinitiveEnding = aspect.ending;
  if (!aspect.found) {
    // A missing partner is kept as an empty result too, so the lookup is not repeated for this
    // routine.
    built.latin.clear();
    built.cyrillic.clear();
  } else {
    const TVerbRecord& rec = aspect.rec;
    switch (routine) {
      case kPresent: {
        std::array<Text, 6> forms;
        PresentForms(rec, forms);
        Keep(built, forms);
        break;
      }
      case kPast: {
        std::array<Text, 4> forms;
        PastForms(rec, forms);
        Keep(built, forms);
        break;
      }
      case kImperative: {
        std::array<Text, 2> forms;
        ImperativeForms(rec, forms);
        Keep(built, forms);
        break;
      }
      case kInfinitive: {
        std::array<Text, 1> forms;
        InfinitiveForms(rec, forms);
        Keep(built, forms);
        break;
      }
      // The nested call fills another element of the same array, so the reference to this result
      // stays valid. For other records Past selects the aspect again on its own copy, which can
      // change the ending.
      case kConditional: {
        // The past of a record already of its aspect is the one kept.
        const Text past = HasOnlyAspect(rec, want) ? BuiltFor(work, kPast, want).latin : Past(rec);
        std::array<Text, 4> forms;
        ConditionalForms(past, forms);
        Keep(built, forms);
        break;
      }
      case kFuture: {
        const Text infinitive =
            HasOnlyAspect(rec, want) ? BuiltFor(work, kInfinitive, want).latin : Infinitive(rec);
        std::array<Text, 6> forms;
        FutureForms(infinitive, forms);
        Keep(built, forms);
        break;
      }
      case kRoutines: break;
    }
  }
  // Taken after the nested calls, because Past and Infinitive may have analysed a verb of their
  // own.
  built.ending = g_infinitiveEnding;
  built.done = true;
  return built;
}

}  // namespace

// Call this before using the single-tense functions directly, since ToPartner derives the partner
// from it; GetTenseForms sets the value itself.
void SetGivenInfinitive(std::string_view infinitive) { g_givenInfinitive = Text(infinitive); }

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  bool found = false;
  Text rule;
  const int model = LookUpVerb(languageId, Short30(word), Text(), found, rule);
  // The class number must fit the record's byte: a value outside 1-255 becomes 0, no class, while
  // the verb still counts as found.
  rec.Model = found && model > 0 && model < 256 ? static_cast<uint8_t>(model) : 0;
  rec.FoundInDatabase = found ? 1 : 0;
  rec.SetRule(rule);
  Text stem = rec.Stem;
  // The reflexive suffix goes first because it hides the ending: "myt'sja" becomes "myt'" and then
  // the stem "my" with ending "t'", and "nestis'" becomes "nesti", then "nest" with "i". This
  // happens whether or not the verb was found.
  if (EndsWith(stem, "sja")) {
    rec.Reflexive = 1;
    stem.resize(stem.size() - 3);
  } else if (EndsWith(stem, "s'")) {
    rec.Reflexive = 1;
    stem.resize(stem.size() - 2);
  }
  if (EndsWith(stem, "ch'")) {
    stem.resize(stem.size() - 3);
    g_infinitiveEnding = "ch'";
  } else if (EndsWith(stem, "t'")) {
    stem.resize(stem.size() - 2);
    g_infinitiveEnding = "t'";
  } else if (EndsWith(stem, "i")) {
    stem.resize(stem.size() - 1);
    g_infinitiveEnding = "i";
  } else {
    g_infinitiveEnding.clear();
  }
  rec.Stem = stem;
}

bool IsPerfective(std::string_view rule) { return HasItem(rule, "p"); }
bool IsImperfective(std::string_view rule) { return HasItem(rule, "i"); }

// On success the record is of the wanted aspect, or of a verb that serves for both. That may be a
// different verb, with its own stem, class and rule.
bool SelectAspect(TVerbRecord& rec, int want) {
  if (HasOnlyAspect(rec, want)) return true;
  return ToPartner(rec, want == 1 ? "p" : "i");
}

Text AddStress(const TVerbRecord& rec, std::string_view form) {
  Text out(form);
  if (!out.empty() && out.find(kLatinStressMark) == Text::npos) StressIn(out, StressPosition(rec));
  return out;
}

Text MoveStress(std::string_view form, int n) {
  // Positions below 2 leave the form unchanged, including the marks it already has.
  if (form.empty() || n < 2) return Text(form);
  // CyrillicToLatin(InsertStressMark(RemoveStressMarks(LatinToCyrillic(form)), ...), false)
  const Units& u = TheUnits();
  static thread_local std::vector<uint16_t> ids;
  CutIntoUnits(u, form, ids);
  // Old marks are removed before the position is limited, so they do not count as letters. With
  // four letters left, n = 999 becomes 5 and the mark follows the fourth.
  std::erase_if(ids, [&u](uint16_t id) { return u.letter[id] == kStressMark; });
  const size_t position = static_cast<size_t>(std::min<int>(n, static_cast<int>(ids.size()) + 1));
  Text out;
  out.reserve(form.size() + 2);
  for (size_t k = 0; k <= ids.size(); ++k) {
    if (k + 1 == position) out += u.stressMark;
    // Since the stress moves, "ё" is written as plain "е"; StressedAt instead keeps the letter and
    // adds no mark.
    if (k < ids.size()) out += u.letter[ids[k]] == kYo ? u.plainYe : u.written[ids[k]];
  }
  return out;
}

Text AddReflexive(std::string_view form) {
  const size_t first = form.find_first_not_of(' ');
  if (first == std::string_view::npos) return Text(form);
  const size_t last = form.find_last_not_of(' ');
  // A lone "-", with or without spaces around it, is a form that does not exist and gets no
  // suffix.
  if (form.substr(first, last - first + 1) == "-") return Text(form);
  size_t end = form.size();
  // A closing stress mark is skipped so that the letter before it decides the suffix; a form that
  // is nothing but the mark comes back unchanged.
  if (form[end - 1] == kLatinStressMark) {
    if (end == 1) return Text(form);
    --end;
  }
  const char c = form[end - 1];
  const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'u' || c == 'y' || c == '"';
  return Text(form) + (vowel ? "s'" : "sja");
}

// The record is taken by value, so a change to the partner stays hidden from the caller, though
// g_infinitiveEnding does change. SubClass must hold the wanted aspect, and Compound 1 asks for
// the marker.
Text Infinitive(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  std::array<Text, 1> forms;
  InfinitiveForms(rec, forms);
  return Joined(rec, forms);
}

Text Present(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  std::array<Text, 6> forms;
  PresentForms(rec, forms);
  return Joined(rec, forms);
}

Text Imperative(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  std::array<Text, 2> forms;
  ImperativeForms(rec, forms);
  return Joined(rec, forms);
}

Text Past(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  std::array<Text, 4> forms;
  PastForms(rec, forms);
  return Joined(rec, forms);
}

Text Conditional(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  TVerbRecord latin = rec;
  // The inner call must return bare forms: " by" is appended to them, and Joined then adds the
  // marker once according to the original record.
  latin.Compound = 0;
  std::array<Text, 4> forms;
  ConditionalForms(Past(latin), forms);
  return Joined(rec, forms);
}

Text Future(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  TVerbRecord latin = rec;
  // Cleared so that the marker ends up before the auxiliary and not also in front of the
  // infinitive.
  latin.Compound = 0;
  std::array<Text, 6> forms;
  FutureForms(Infinitive(latin), forms);
  return Joined(rec, forms);
}

Text GetTenseForms(const Text& verb, int tenseCode, bool pronouns, uint8_t& found) {
  VerbWork& work = WorkFor(verb);
  // The partner routines derive from the given infinitive.
  g_givenInfinitive = verb;
  found = work.rec.FoundInDatabase;
  Routine routine = kRoutines;
  // An unknown verb, a request with pronouns or a code outside 0-31 selects no routine, and the
  // result is empty.
  if (!found || pronouns || tenseCode < 0 || tenseCode > 31) {
  } else if (tenseCode < tense::kFirstNominal) {
    // The last digit gives the tense, and its parity the aspect, even for imperfective and odd for
    // perfective. Code 3 is thus the perfective past; code 5 has no routine, so the future exists
    // for the imperfective only.
    switch (tenseCode % 10) {
      case 0:
      case 1: routine = kPresent; break;
      case 2:
      case 3: routine = kPast; break;
      case 4: routine = kFuture; break;
      case 6:
      case 7: routine = kConditional; break;
      case 8:
      case 9: routine = kImperative; break;
      default: break;
    }
  } else if (tenseCode % 10 <= 1) {
    routine = kInfinitive;
  }
  const Built* built = routine == kRoutines ? nullptr : &BuiltFor(work, routine, tenseCode % 2);
  // What a fresh analysis and the routine would leave: every lookup of the
  // work is one of this language, and the ending is the last analysis's.
  CurrentLanguage = kLanguage;
  const Text& ending = built ? built->ending : work.ending;
  g_infinitiveEnding = ending;
  if (!built) return {};
  // An odd tens digit asks for the strings with the Cyrillic marker.
  return (tenseCode / 10) % 2 == 1 ? built->cyrillic : built->latin;
}

}  // namespace tamlor::Taiv_rus

namespace tamlor::uUtilsRus {
namespace {

Text Lower(std::string_view s) {
  Text out(s);
  // The cast to unsigned char is needed because the transcription has bytes above 127, which as
  // negative values would be undefined for tolower.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ParseItem(const Text& item, Text& from, Text& to) {
  // The tag is all the text before the brace, because FindAspectRule also accepts an item whose
  // tag merely ends in the wanted letter.
  const size_t brace = item.find('{');
  return GetRuleTagSubstitution(item.substr(0, brace), item, from, to);
}

}  // namespace

// Looks for the partner item of an aspect in three steps: an item without "*", then the plain
// marks for both aspects, then an item with "*". So "i/p{>na}" gives from "" and to "na" for the
// tag "p", while "i/p" gives two empty parts, which ToPartner takes as the same verb.
bool FindAspectRule(std::string_view tag, std::string_view rule, Text& from, bool& both, Text& to) {
  std::vector<Text> items;
  size_t start = 0;
  while (start <= rule.size()) {
    const size_t slash = rule.find('/', start);
    const size_t end = slash == std::string_view::npos ? rule.size() : slash;
    items.emplace_back(rule.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // Sorting makes the choice among several fitting items depend on their text, ignoring case,
  // rather than on their place in the rule.
  std::stable_sort(items.begin(), items.end(),
                   [](const Text& a, const Text& b) { return Lower(a) < Lower(b); });
  // The aspect items are read exactly, as IsPerfective and IsImperfective read them.
  both = std::find(items.begin(), items.end(), "i") != items.end() &&
         std::find(items.begin(), items.end(), "p") != items.end();
  // The brace in the search text keeps the bare aspect mark "p" from being taken for a partner
  // item.
  const Text opening = Text(tag) + "{";
  for (const Text& item : items)
    if (item.find(opening) != Text::npos && item.find('*') == Text::npos)
      return ParseItem(item, from, to);
  if (both) {
    from.clear();
    to.clear();
    return true;
  }
  for (const Text& item : items)
    if (item.find(opening) != Text::npos) return ParseItem(item, from, to);
  from.clear();
  to.clear();
  return false;
}

}  // namespace tamlor::uUtilsRus
