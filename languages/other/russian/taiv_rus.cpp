#include "languages/other/russian/taiv_rus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "kernel/con_triv.h"
#include "kernel/cyrillic_transliteration.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_tamlor4.h"
#include "languages/other/russian/conj_rus.h"

namespace tamlor::Taiv_rus {
namespace {

// The ending the last analysis removed, and the infinitive of the request.
Text g_infinitiveEnding;
Text g_givenInfinitive;

constexpr std::array<const char*, 4> kPastEndings = {"", "a", "o", "i"};
constexpr std::array<const char*, 4> kReflexivePastEndings = {"sja", "s'", "s'", "s'"};
constexpr const char* kFutureAuxiliary = "bu\xB4" "du/bu\xB4" "djesh'/bu\xB4" "djet/bu\xB4" "djem/bu\xB4" "djetje/bu\xB4" "dut/";
constexpr const char* kCyrillicMarker = "\\\\";

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool HasItem(std::string_view rule, std::string_view item) {
  const Text framed = "/" + Text(rule) + "/";
  return framed.find("/" + Text(item) + "/") != Text::npos;
}

char StressType(const TVerbRecord& rec) {
  const Text pattern = Conj_rus::GetClassPattern(rec.Model);
  return pattern.empty() ? '\0' : pattern[0];
}

int StressPosition(const TVerbRecord& rec) {
  if (StressType(rec) == '-') return -1;
  return GetRuleTagNumber("0a", rec.Rule);
}

Text StripMarker(std::string_view form) {
  size_t n = 0;
  while (n < form.size() && form[n] == '\\') ++n;
  return Text(form.substr(n));
}

Text Cyrillic(const TVerbRecord& rec, const Text& form) {
  return rec.Compound == 1 ? kCyrillicMarker + form : form;
}

// The forms joined into a forms string, each with the Cyrillic marker when
// the record asks for it.
template <size_t N>
Text Joined(const TVerbRecord& rec, const std::array<Text, N>& forms) {
  Text out;
  for (const Text& f : forms) out += Cyrillic(rec, f) + "/";
  return out;
}

// The "vy" rule: a perfective form built on the prefix vy- takes the stress
// on the prefix.
template <size_t N>
void ApplyVyRule(const TVerbRecord& rec, std::array<Text, N>& forms, const Text& decider) {
  if (GetRuleTagNumber("0b", Conj_rus::GetClassRule(rec.Model)) != 1) return;
  if (rec.SubClass != 1 || decider.rfind("vy", 0) != 0) return;
  for (Text& f : forms) f = MoveStress(f, 3);
}

template <size_t N>
void ReplaceFirstIn(std::array<Text, N>& forms, std::string_view tag, std::string_view rule, size_t from = 0) {
  Text old, with;
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  for (size_t i = from; i < N; ++i) forms[i] = ReplaceFirst(forms[i], old, with);
}

template <size_t N>
void ReplaceLastIn(std::array<Text, N>& forms, std::string_view tag, std::string_view rule, size_t from = 0) {
  Text old, with;
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  for (size_t i = from; i < N; ++i) forms[i] = ReplaceLast(forms[i], old, with);
}

// Items tag{...>list}: the forms replaced by the "/"-terminated list.
template <size_t N>
void ReplaceByList(std::array<Text, N>& forms, std::string_view tag, std::string_view rule) {
  Text old, list;
  if (!GetRuleTagSubstitution(tag, rule, old, list)) return;
  for (size_t i = 0; i < N; ++i) forms[i] = GetSlashItem(list, static_cast<int>(i) + 1);
}

// Items tag{from>to}: every form gets the alternative with its last from
// replaced by to.
template <size_t N>
void AddAlternatives(std::array<Text, N>& forms, std::string_view tag, std::string_view rule) {
  Text old, with;
  if (!GetRuleTagSubstitution(tag, rule, old, with)) return;
  for (Text& f : forms) f = f + ";" + ReplaceLast(f, old, with);
}

bool ToPartner(TVerbRecord& rec, std::string_view tag) {
  Text from, to;
  bool both = false;
  if (!uUtilsRus::FindAspectRule(tag, rec.Rule, from, both, to)) return false;
  Text partner;
  if (from.empty() && to.empty()) partner = g_givenInfinitive;
  else if (from == "*") partner = to;
  else if (tag == "p") partner = to + g_givenInfinitive;
  else partner = from.size() <= g_givenInfinitive.size() ? g_givenInfinitive.substr(from.size()) : Text();
  AnalyseVerb(rec.LanguageId, partner, rec);
  if (rec.FoundInDatabase) return true;
  if (!both) return false;
  AnalyseVerb(rec.LanguageId, g_givenInfinitive, rec);
  return rec.FoundInDatabase != 0;
}

}  // namespace

void SetGivenInfinitive(std::string_view infinitive) { g_givenInfinitive = Text(infinitive); }

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  bool found = false;
  Text rule;
  const int model = LookUpVerb(languageId, Short30(word), Text(), found, rule);
  rec.Model = found && model > 0 && model < 256 ? static_cast<uint8_t>(model) : 0;
  rec.FoundInDatabase = found ? 1 : 0;
  rec.SetRule(rule);
  Text stem = rec.Stem;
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

bool SelectAspect(TVerbRecord& rec, int want) {
  const bool perfective = IsPerfective(rec.Rule);
  const bool imperfective = IsImperfective(rec.Rule);
  const bool both = perfective && imperfective;
  if ((want == 1 && perfective && !both) || (want == 0 && imperfective && !both)) return true;
  return ToPartner(rec, want == 1 ? "p" : "i");
}

Text AddStress(const TVerbRecord& rec, std::string_view form) {
  if (form.empty() || form.find(kLatinStressMark) != std::string_view::npos) return Text(form);
  const int position = StressPosition(rec);
  if (position < 1) return Text(form);
  return CyrillicToLatin(InsertStressMark(LatinToCyrillic(form), position), false);
}

Text MoveStress(std::string_view form, int n) {
  if (form.empty() || n < 2) return Text(form);
  const std::u16string word = RemoveStressMarks(LatinToCyrillic(form));
  const int position = std::min<int>(n, static_cast<int>(word.size()) + 1);
  return CyrillicToLatin(InsertStressMark(word, position), false);
}

Text AddReflexive(std::string_view form) {
  const size_t first = form.find_first_not_of(' ');
  if (first == std::string_view::npos) return Text(form);
  const size_t last = form.find_last_not_of(' ');
  if (form.substr(first, last - first + 1) == "-") return Text(form);
  size_t end = form.size();
  if (form[end - 1] == kLatinStressMark) {
    if (end == 1) return Text(form);
    --end;
  }
  const char c = form[end - 1];
  const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'u' || c == 'y' || c == '"';
  return Text(form) + (vowel ? "s'" : "sja");
}

Text Infinitive(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  Text form = rec.Stem + g_infinitiveEnding;
  Text from, to;
  if (GetRuleTagSubstitution("0A", rec.Rule, from, to) ||
      GetRuleTagSubstitution("0a", Conj_rus::GetClassRule(rec.Model), from, to))
    form = ReplaceLast(form, from, to);
  form = AddStress(rec, form);
  if (rec.Reflexive) form += g_infinitiveEnding == "i" ? "s'" : "sja";
  std::array<Text, 1> forms = {form};
  ApplyVyRule(rec, forms, forms[0]);
  return Joined(rec, forms);
}

Text Present(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  const Text classForms = Conj_rus::GetClassForms(rec.Model);
  const char type = StressType(rec);
  std::array<Text, 6> forms;
  for (int person = 1; person <= 6; ++person) {
    Text form = Conj_rus::ApplyPattern(rec.Stem, GetSlashItem(classForms, person + 1));
    if (rec.Reflexive) form = AddReflexive(form);
    if (type == 's' || type == 'm') form = AddStress(rec, form);
    forms[person - 1] = form;
  }
  ReplaceFirstIn(forms, "1D", rec.Rule);
  ReplaceFirstIn(forms, "1E", rec.Rule);
  Text old, with;
  if (GetRuleTagSubstitution("1C", rec.Rule, old, with)) {
    forms[0] = ReplaceLast(forms[0], old, with);
    forms[5] = ReplaceLast(forms[5], old, with);
  }
  ReplaceByList(forms, "1a", rec.Rule);
  ApplyVyRule(rec, forms, forms[0]);
  AddAlternatives(forms, "1b", rec.Rule);
  return Joined(rec, forms);
}

Text Imperative(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  const Text classForms = Conj_rus::GetClassForms(rec.Model);
  std::array<Text, 2> forms;
  for (int i = 0; i < 2; ++i) {
    Text form = Conj_rus::ApplyPattern(rec.Stem, GetSlashItem(classForms, 9 + i));
    if (rec.Reflexive) form = AddReflexive(form);
    if (StressType(rec) == 's') form = AddStress(rec, form);
    forms[i] = form;
  }
  ReplaceFirstIn(forms, "1D", rec.Rule);
  ApplyVyRule(rec, forms, forms[0]);
  AddAlternatives(forms, "8b", rec.Rule);
  ReplaceByList(forms, "8a", rec.Rule);
  return Joined(rec, forms);
}

Text Past(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  const Text classRule = Conj_rus::GetClassRule(rec.Model);
  const Text stem = Conj_rus::ApplyPattern(rec.Stem, GetSlashItem(Conj_rus::GetClassForms(rec.Model), 8));
  std::array<Text, 4> forms;
  // A past stem the class does not make leaves the four forms empty rather
  // than bare endings.
  if (!stem.empty()) {
    forms = {stem, stem, stem, stem};
    ReplaceLastIn(forms, "2B", classRule, 1);
    for (size_t i = 0; i < 4; ++i) {
      forms[i] += kPastEndings[i];
      if (StressType(rec) == 's') forms[i] = AddStress(rec, forms[i]);
    }
    ReplaceLastIn(forms, "2b", classRule, 1);
    ReplaceFirstIn(forms, "2B", rec.Rule, 1);
    ReplaceLastIn(forms, "2c", classRule, 1);
  }
  ReplaceByList(forms, "2a", rec.Rule);
  const int n = GetRuleTagNumber("2A", rec.Rule);
  if (n > 0) {
    for (size_t i = 0; i < 4; ++i) forms[i] = MoveStress(forms[i], i == 1 ? 999 : n);
  }
  if (rec.Reflexive) {
    for (size_t i = 0; i < 4; ++i)
      if (!forms[i].empty()) forms[i] += kReflexivePastEndings[i];
  }
  ApplyVyRule(rec, forms, forms[0]);
  return Joined(rec, forms);
}

Text Conditional(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  TVerbRecord latin = rec;
  latin.Compound = 0;
  const Text past = Past(latin);
  std::array<Text, 4> forms;
  for (int i = 0; i < 4; ++i) {
    forms[i] = StripMarker(GetSlashItem(past, i + 1));
    if (!forms[i].empty()) forms[i] += " by";
  }
  return Joined(rec, forms);
}

Text Future(TVerbRecord rec) {
  if (!SelectAspect(rec, rec.SubClass)) return {};
  TVerbRecord latin = rec;
  latin.Compound = 0;
  const Text infinitive = StripMarker(GetSlashItem(Infinitive(latin), 1));
  std::array<Text, 6> forms;
  for (int i = 0; i < 6; ++i) forms[i] = GetSlashItem(kFutureAuxiliary, i + 1) + " " + infinitive;
  return Joined(rec, forms);
}

Text GetTenseForms(const Text& verb, int tenseCode, bool pronouns, uint8_t& found) {
  TVerbRecord rec;
  rec.SetStem(verb);
  rec.LanguageId = kLanguage;
  g_givenInfinitive = verb;
  AnalyseVerb(kLanguage, verb, rec);
  found = rec.FoundInDatabase;
  if (!found || pronouns || tenseCode < 0 || tenseCode > 31) return {};
  Text (*routine)(TVerbRecord) = nullptr;
  switch (tenseCode % 10) {
    case 0: case 1: routine = tenseCode >= 20 ? nullptr : &Present; break;
    case 2: case 3: routine = tenseCode >= 20 ? nullptr : &Past; break;
    case 4: routine = tenseCode >= 20 ? nullptr : &Future; break;
    case 6: case 7: routine = tenseCode >= 20 ? nullptr : &Conditional; break;
    case 8: case 9: routine = tenseCode >= 20 ? nullptr : &Imperative; break;
    default: break;
  }
  if (tenseCode >= 20 && tenseCode % 10 <= 1) routine = &Infinitive;
  if (!routine) return {};
  rec.SubClass = static_cast<uint8_t>(tenseCode % 2);
  rec.Compound = (tenseCode / 10) % 2 == 1 ? 1 : 0;
  return routine(rec);
}

}  // namespace tamlor::Taiv_rus

namespace tamlor::uUtilsRus {
namespace {

Text Lower(std::string_view s) {
  Text out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ParseItem(const Text& item, Text& from, Text& to) {
  const size_t brace = item.find('{');
  return GetRuleTagSubstitution(item.substr(0, brace), item, from, to);
}

}  // namespace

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
  std::stable_sort(items.begin(), items.end(), [](const Text& a, const Text& b) { return Lower(a) < Lower(b); });
  // The aspect items are read exactly, as IsPerfective and IsImperfective read them.
  both = std::find(items.begin(), items.end(), "i") != items.end() &&
         std::find(items.begin(), items.end(), "p") != items.end();
  const Text opening = Text(tag) + "{";
  for (const Text& item : items)
    if (item.find(opening) != Text::npos && item.find('*') == Text::npos) return ParseItem(item, from, to);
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
