/*
 * Derives Tagalog verb forms by taking the listed infinitive apart and putting it together with
 * other affixes. AnalyseVerb looks the verb up and sets the stem and model. NumberedTense then
 * strips the infinitive's affixes to reach the root, doubles its first syllable where the tense
 * asks for it, and fills three marked slots from the model's rule.
 */
#include "languages/other/tagalog/taiv_tag.h"

#include <string>

#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_tag {

namespace {

using common::Substitution;

// The slot marks of the template "1" + root + "3" with "2" at the infix place.
constexpr std::string_view kPrefixMark = "1";
constexpr std::string_view kInfixMark = "2";
constexpr std::string_view kSuffixMark = "3";

Text Short31(const Text& text) { return text.size() > 31 ? text.substr(0, 31) : text; }

// Length of the to-text of the model's "0c" item (0 without the item).
Text ZeroCText(const Text& modelRule) {
  Substitution s;
  return s.Read("0c", modelRule) ? s.to : Text();
}

uint8_t SubClassOf(int model, const Text& stem, const Text& modelRule) {
  if ((model >= 14 && model <= 28) || model == 34 || model == 36) {
    const size_t k = ZeroCText(modelRule).size();
    return k < stem.size() && IsVowel(stem[k]) ? 1 : 0;
  }
  if (model >= 30 && model <= 32) return !stem.empty() && IsVowel(stem[0]) ? 1 : 0;
  if (model == 10 || model == 12) {
    Text start = ZeroCText(modelRule);
    if (start.empty()) return 0;
    if (model == 12) start += "-";
    return stem.starts_with(start) ? 1 : 0;
  }
  return 0;
}

}  // namespace

Text RemoveAccents(const Text& text) {
  Text out = text;
  for (char& c : out) {
    // The cast matters where char is signed: accented code page bytes would be negative there and
    // match no case.
    switch (static_cast<unsigned char>(c)) {
      case 0xE0:
      case 0xE1:
      case 0xE2: c = 'a'; break;
      case 0xE8:
      case 0xE9:
      case 0xEA: c = 'e'; break;
      case 0xEC:
      case 0xED:
      case 0xEE: c = 'i'; break;
      case 0xF2:
      case 0xF3:
      case 0xF4: c = 'o'; break;
      case 0xF9:
      case 0xFA:
      case 0xFB: c = 'u'; break;
      default: break;
    }
  }
  return out;
}

Text AcuteVowels(const Text& text) {
  Text out = text;
  for (char& c : out) {
    switch (c) {
      case 'a': c = U'á'_cp; break;
      case 'e': c = U'é'_cp; break;
      case 'i': c = U'í'_cp; break;
      case 'o': c = U'ó'_cp; break;
      case 'u': c = U'ú'_cp; break;
      default: break;
    }
  }
  return out;
}

Text Reduplicate(const Text& text) {
  if (text.empty()) return text;
  if (IsVowel(text[0])) return AcuteVowels(text.substr(0, 1)) + text;
  // For luto the first two letters give lú + lu + to. A one-letter text also works, because the
  // rest starts at first.size().
  const Text first = text.substr(0, 2);
  return AcuteVowels(first) + RemoveAccents(first) + text.substr(first.size());
}

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  // Cleared before the lookup because the return for Model 0 skips the assignment at the end.
  rec.SubClass = 0;
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0) return;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.SubClass = SubClassOf(rec.Model, rec.Stem, C_tag::GetRule(rec.Model));
}

Text Infinitive(TVerbRecord rec) { return Short31(rec.Stem + "/"); }

Text NumberedTense(TVerbRecord rec, int index) {
  if (rec.Model == 0 || !(index == 0 || index == 2 || index == 5 || index == 8 || index == 21))
    return {};
  const Text rule = C_tag::GetRule(rec.Model);
  const std::string n = std::to_string(index);
  Text stem = rec.Stem;
  Text slot[4];
  Substitution s;
  // The capital items both fill the slots and strip the same affixes from the stem: kumain with
  // infix um leaves the root kain.
  if (s.Read("0A", rule)) {
    slot[1] = s.to;
    stem = Short30(ReplaceFirst(stem, s.to, ""));
  }
  if (s.Read("0B", rule)) {
    slot[2] = s.to;
    stem = Short30(ReplaceFirst(stem, s.to, ""));
  }
  if (s.Read("0C", rule)) {
    slot[3] = s.to;
    stem = Short30(ReplaceLast(stem, s.to, ""));
  }
  // Stripping mag from mag-aral leaves -aral; the hyphen goes too, so that "%" alone decides
  // whether the new form has one.
  for (size_t h = stem.rfind('-'); h != Text::npos; h = stem.rfind('-')) stem.erase(h, 1);

  Text f = stem;
  // Doubling comes before the infix mark is set, so the infix lands inside the copied syllable:
  // kain, kákain, k2ákain, kumákain.
  if (GetRuleTagNumber(n + "r", rule) == 1) f = Reduplicate(f);
  if (!f.empty() && IsVowel(f[0]))
    f = Text(kInfixMark) + f;
  else if (!f.empty())
    f.insert(1, kInfixMark);
  f = Text(kPrefixMark) + f + Text(kSuffixMark);

  // A slot without an item for this tense keeps the infinitive's affix, as um stays in the past
  // kumain.
  const char slotTags[] = {'a', 'b', 'c'};
  for (int i = 1; i <= 3; ++i)
    if (s.Read(n + slotTags[i - 1], rule)) slot[i] = ReplaceLast(slot[i], s.from, s.to);
  f = ReplaceLast(f, kPrefixMark, slot[1]);
  f = ReplaceLast(f, kInfixMark, slot[2]);
  f = ReplaceLast(f, kSuffixMark, slot[3]);

  // "%" is a hyphen before a vowel and nothing elsewhere.
  for (size_t p = f.find('%'); p != Text::npos; p = f.find('%')) {
    // This runs after the marks are replaced, so the next character is a real letter: mag%aral
    // becomes mag-aral, mag%luto becomes magluto.
    if (p + 1 < f.size() && IsVowel(f[p + 1]))
      f[p] = '-';
    else
      f.erase(p, 1);
  }
  if (index == 21) return f + "/";
  Text forms;
  for (int person = 1; person <= 6; ++person) forms += f + "/";
  return forms;
}

}  // namespace tamlor::Taiv_tag
