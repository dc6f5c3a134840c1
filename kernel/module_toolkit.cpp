#include "kernel/module_toolkit.h"

#include "kernel/language_options.h"
#include "kernel/language_registry.h"
#include "kernel/tense_codes.h"

#include <algorithm>
#include <array>

namespace tamlor {

uint8_t CurrentLanguage = 0;
Text WorkText;
Text RuleFrom;
Text RuleTo;

namespace {

constexpr char kArchaic = '\xBD';

bool HasArchaicMarker(std::string_view alternative) {
  return alternative.find(kArchaic) != std::string_view::npos;
}

// Cuts a forms string into its "/"-terminated persons (a trailing text without
// "/" is no person), as views into forms in a list the caller keeps from call
// to call.
void PersonViews(std::string_view forms, std::vector<std::string_view>& persons) {
  persons.clear();
  size_t start = 0;
  for (size_t p = forms.find('/'); p != std::string_view::npos; p = forms.find('/', start)) {
    persons.push_back(forms.substr(start, p - start));
    start = p + 1;
  }
}

// The same as texts of their own.
std::vector<Text> SplitPersons(std::string_view forms) {
  std::vector<std::string_view> views;
  PersonViews(forms, views);
  return {views.begin(), views.end()};
}

// Rebuilds a forms string alternative by alternative: keep decides which
// alternatives stay, mark what is put before each one that stays. A person
// whose alternatives all go becomes empty.
template <typename Keep>
Text RebuildAlternatives(std::string_view forms, Keep keep, std::string_view mark) {
  Text result;
  for (const Text& person : SplitPersons(forms)) {
    const int count = CountAlternatives(person);
    for (int k = 1; k <= count; ++k) {
      Text alternative = GetAlternative(person, k);
      if (!keep(alternative)) continue;
      result.append(mark).append(alternative).push_back(';');
    }
    if (LastChar(result) == ';')
      SetCharAt(result, Length(result), '/');
    else
      result.push_back('/');
  }
  return result;
}

// Collapses every run of blanks to one blank and drops a leading blank.
Text TidyBlanks(std::string_view text) {
  Text result;
  for (char c : text)
    if (c != ' ' || LastChar(result) != ' ') result.push_back(c);
  if (FirstChar(result) == ' ') result.erase(0, 1);
  return result;
}

// The auxiliary a language puts behind the participle, read from the end of
// the first auxiliary form: the second one when the form ends in it.
Text TrailingAuxiliary(const LanguageDescriptor& d, std::string_view firstAuxForm) {
  const Text last4 = RightChars(firstAuxForm, 4);
  return last4 == d.trailingAuxiliaries[0] ? d.trailingAuxiliaries[0] : d.trailingAuxiliaries[1];
}

bool KeepsAlternatives(const LanguageDescriptor& d, std::string_view first) {
  for (const char* p : d.participlesKeepingAlternatives)
    if (first == p) return true;
  return false;
}

Text MaskPersons(std::string_view forms, std::string_view mask, int persons) {
  std::vector<Text> slots;
  for (int i = 1; i <= persons; ++i) {
    Text person = GetSlashItem(forms, i);
    if (CharAt(mask, i) == '0') person = PrefixAlternatives(person, "_");
    slots.push_back(std::move(person));
  }
  return JoinPersons(slots);
}

}  // namespace

// ---------------------------------------------------------------------------
// Text helpers

Text LeftChars(std::string_view text, int n) { return LeftStr(text, n); }

Text GetField(int n, std::string_view separator, std::string_view text) {
  return FieldOf(n, separator, text);
}

Text GetField(int n, char separator, std::string_view text) {
  return FieldOf(n, std::string_view(&separator, 1), text);
}

Text TwoDigitText(int n) {
  Text s = IntToStr(n);
  return s.size() == 1 ? "0" + s : s;
}

Text JoinPersons(std::span<const Text> persons) {
  size_t size = persons.size();
  for (const Text& p : persons) size += p.size();
  Text joined(size, '/');
  char* out = joined.data();
  for (const Text& p : persons) out = std::copy(p.begin(), p.end(), out) + 1;
  return joined;
}

Text StripFormMarkers(std::string_view text) {
  // The text between two markers goes over in one piece.
  static constexpr std::array<bool, 256> kMarker = [] {
    std::array<bool, 256> marker{};
    for (const char c : {'*', '+', '_', kArchaic}) marker[static_cast<unsigned char>(c)] = true;
    return marker;
  }();
  Text result;
  result.reserve(text.size());
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!kMarker[static_cast<unsigned char>(text[i])]) continue;
    result.append(text.data() + from, i - from);
    from = i + 1;
  }
  result.append(text.data() + from, text.size() - from);
  return result;
}

Text ReplaceFirst(std::string_view text, std::string_view oldPart, std::string_view newPart) {
  Text result(text);
  if (oldPart.empty()) return result.append(newPart);
  size_t p = result.find(oldPart);
  if (p != Text::npos) result.replace(p, oldPart.size(), newPart);
  return result;
}

// ---------------------------------------------------------------------------
// Forms strings

Text DropArchaicAlternatives(std::string_view form) {
  // The person's "/" goes and comes back at the end; a form handed in without
  // it loses nothing.
  Text body(form);
  if (LastChar(body) == '/') body.pop_back();
  const int count = CountAlternatives(body);
  if (count > 1) {
    Text kept;
    for (int k = 1; k <= count; ++k) {
      Text alternative = GetAlternative(body, k);
      if (!HasArchaicMarker(alternative)) kept.append(alternative).push_back(';');
    }
    if (!kept.empty()) {
      kept.pop_back();
      body = std::move(kept);
    }
  }
  return body + "/";
}

Text FilterArchaicForms(std::string_view forms) {
  const bool showArchaic = AllLanguagesOptions().showArchaic != 0;
  // Keeping every alternative rebuilds the persons as they were: only a
  // trailing text without "/" (no person) goes.
  if (showArchaic || forms.find(kArchaic) == std::string_view::npos) {
    const size_t last = forms.rfind('/');
    return last == std::string_view::npos ? Text() : Text(forms.substr(0, last + 1));
  }
  return RebuildAlternatives(
      forms, [showArchaic](const Text& a) { return showArchaic || !HasArchaicMarker(a); }, "");
}

Text MarkFormsArchaic(std::string_view forms) {
  return RebuildAlternatives(
      forms, [](const Text&) { return true; }, std::string_view(&kArchaic, 1));
}

Text BuildCompoundTense(std::string_view auxForms, std::string_view extraIn,
                        std::string_view participleIn, int languageId, int auxiliary, int mood) {
  Text participle = StripFormMarkers(DropArchaicAlternatives(participleIn));
  const Text aux = StripFormMarkers(auxForms);
  Text extra = extraIn.empty() ? Text() : StripFormMarkers(extraIn);

  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  if (!d) return {};
  if (d->firstParticipleAlternative && CountAlternatives(participle) > 1) {
    Text first = GetAlternative(participle, 1);
    if (!KeepsAlternatives(*d, first)) participle = first + "/";
  }

  thread_local std::vector<std::string_view> auxPersons;  // views into aux
  PersonViews(aux, auxPersons);
  const int n = static_cast<int>(auxPersons.size());
  auto auxAt = [&](int i) { return auxPersons[static_cast<size_t>(i - 1)]; };
  // The participle without the "/" that ends its person.
  const Text bare = Copy(participle, 1, Length(participle) - 1);
  Text result;
  result.reserve(aux.size() + static_cast<size_t>(n) * (participle.size() + extra.size() + 8));

  switch (d->compoundJoin) {
    case CompoundJoin::Plain: {
      const bool archaic5 = d->archaicCompoundPerson5 && *d->archaicCompoundPerson5 != 0;
      for (int i = 1; i <= n; ++i) {
        const std::vector<Text> alternatives = auxAt(i).find(';') == std::string_view::npos
                                                   ? std::vector<Text>()
                                                   : SplitAlternatives(auxAt(i));
        // A language that keeps the alternatives of a few participles only
        // (freído;frito) gives each its own auxiliary.
        const bool eachParticiple = d->firstParticipleAlternative && bare.find(';') != Text::npos;
        if (alternatives.size() < 2 && !eachParticiple) {
          if (i == 5 && archaic5) result.push_back(kArchaic);
          result.append(auxAt(i)).append(" ").append(participle);
          continue;
        }
        // Every alternative of the auxiliary gets every participle (hemos
        // falado;havemos falado, he freído;he frito), and the archaic mark.
        const std::vector<Text> participles =
            eachParticiple ? SplitAlternatives(bare) : std::vector<Text>{bare};
        std::vector<Text> joined;
        for (const Text& alternative :
             alternatives.empty() ? std::vector<Text>{Text(auxAt(i))} : alternatives)
          for (const Text& form : participles)
            joined.push_back((i == 5 && archaic5 ? Text(1, kArchaic) : Text()) + alternative + " " +
                             form);
        result.append(JoinAlternatives(joined)).append("/");
      }
      break;
    }

    case CompoundJoin::Own:
      if (d->ownJoin)
        result = d->ownJoin(CompoundParts{auxPersons, participle, bare, extra, auxiliary, mood});
      break;

    case CompoundJoin::AuxiliaryBehind: {
      extra = extra == "x" ? TrailingAuxiliary(*d, GetSlashItem(aux, 1)) : Text();
      const Text form = ReplaceLast(participle, "/", "");
      for (int i = 1; i <= n; ++i) {
        result.append(ReplaceLast(auxAt(i), extra, "")).append(" ").append(form);
        if (!extra.empty()) result.append(" ").append(extra);  // no blank before "/" without one
        result.append("/");
      }
      result = TidyBlanks(result);
      break;
    }

    case CompoundJoin::None: break;
  }
  return result;
}

namespace {

// Which persons MarkUnusedPersons keeps: all (0), person 3 (1) or persons 3
// and 6 (2).
int UnusedPersonMarksUncached(std::string_view modelRule, std::string_view verbRule,
                              bool ownIChoosesAuxiliaries) {
  auto has = [&](std::string_view tag) {
    return GetRuleTagNumber(tag, modelRule) >= 0 || GetRuleTagNumber(tag, verbRule) >= 0;
  };
  if (has("U")) return 2;
  const bool thirdSingularOnly =
      ownIChoosesAuxiliaries ? GetRuleTagNumber("I", modelRule) >= 0 : has("I");
  return thirdSingularOnly ? 1 : 0;
}

// The same, kept for the last rules asked about: a request asks once per
// tense with the same two rules.
int UnusedPersonMarks(std::string_view modelRule, std::string_view verbRule,
                      bool ownIChoosesAuxiliaries) {
  struct Last {
    bool valid = false;
    bool ownI = false;
    Text model, verb;
    int marks = 0;
  };
  thread_local Last last;
  if (!last.valid || last.ownI != ownIChoosesAuxiliaries || last.model != modelRule ||
      last.verb != verbRule) {
    last.marks = UnusedPersonMarksUncached(modelRule, verbRule, ownIChoosesAuxiliaries);
    last.model.assign(modelRule);
    last.verb.assign(verbRule);
    last.ownI = ownIChoosesAuxiliaries;
    last.valid = true;
  }
  return last.marks;
}

}  // namespace

void MarkUnusedPersonsInPlace(std::string_view modelRule, std::string_view verbRule, Text& forms,
                              bool ownIChoosesAuxiliaries) {
  if (UnusedPersonMarks(modelRule, verbRule, ownIChoosesAuxiliaries) != 0)
    forms = MarkUnusedPersons(modelRule, verbRule, forms, ownIChoosesAuxiliaries);
}

void ApplyDefectiveMaskInPlace(std::string_view verbRule, int tense, Text& forms) {
  if (!verbRule.empty()) forms = ApplyDefectiveMask(verbRule, tense, forms);
}

void FilterArchaicFormsInPlace(Text& forms) {
  if (AllLanguagesOptions().showArchaic != 0 || forms.find(kArchaic) == Text::npos) {
    const size_t last = forms.rfind('/');
    if (last == Text::npos)
      forms.clear();
    else
      forms.resize(last + 1);
    return;
  }
  forms = FilterArchaicForms(forms);
}

Text MarkUnusedPersons(std::string_view modelRule, std::string_view verbRule,
                       std::string_view forms, bool ownIChoosesAuxiliaries) {
  const int marks = UnusedPersonMarks(modelRule, verbRule, ownIChoosesAuxiliaries);
  const bool thirdPersonsOnly = marks == 2;  // persons 3 and 6 stay (else person 3)
  if (marks == 0) return Text(forms);
  std::vector<Text> persons = SplitPersons(forms);
  for (size_t i = 0; i < persons.size(); ++i) {
    const int person = static_cast<int>(i) + 1;
    if (person == 3 || (thirdPersonsOnly && person == 6)) continue;
    persons[i] = PrefixAlternatives(persons[i], "_");
  }
  return JoinPersons(persons);
}

Text ApplyDefectiveMask(std::string_view verbRuleIn, int tense, std::string_view formsIn) {
  if (verbRuleIn.empty()) return Text(formsIn);  // no item: no mask
  // Own copies: the caller may hand in RuleFrom or RuleTo, which change below.
  const Text verbRule(verbRuleIn);
  const Text forms(formsIn);
  const Text nn = TwoDigitText(tense);
  Text mask;
  if (GetRuleTagNumber("y" + nn, verbRule) >= 0) {
    mask = "000000";
  } else if (GetRuleTagSubstitution("z" + nn, verbRule, RuleFrom, RuleTo)) {
    mask = LeftChars(RuleTo, 6);
    // Persons past the end of a short mask are present.
    if (!mask.empty()) mask.append(6 - mask.size(), '1');
  } else if (GetRuleTagNumber("Y", verbRule) >= 0) {
    if (GetRuleTagNumber("Y" + nn, verbRule) < 0) mask = "000000";
  }
  if (mask.empty() || forms.empty()) return forms;
  return MaskPersons(forms, mask, tense <= tense::kInfinitive ? 6 : 1);
}

}  // namespace tamlor
