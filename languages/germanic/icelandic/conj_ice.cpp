#include "languages/germanic/icelandic/conj_ice.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ice {

namespace {
// The endings that give way to an attached ending, each closed by "/".
constexpr std::string_view kGivingWay = "ur/r/rð/st/ð/s/t/d/st/tt/"_cp;

bool GivesWay(std::string_view tail) {
  const Text item = Text(tail) + "/";
  for (size_t at = 0; at < kGivingWay.size();) {
    const size_t end = kGivingWay.find('/', at);
    if (kGivingWay.substr(at, end + 1 - at) == item) return true;
    at = end + 1;
  }
  return false;
}

// The Icelandic vowel letters (the kernel's vowel table has no \xE6 or \xFD).
bool IsIcelandicVowel(char c) {
  static constexpr std::string_view kVowels = "aeiouyáéíóúýæö"_cp;
  return kVowels.find(c) != std::string_view::npos;
}

// The syllables of a form: its vowels, the diphthongs au, ei, ey as one.
int Syllables(std::string_view form) {
  int syllables = 0;
  char previous = 0;
  for (char c : form) {
    const bool diphthong =
        (previous == 'a' && c == 'u') || (previous == 'e' && (c == 'i' || c == 'y'));
    if (IsIcelandicVowel(c) && !diphthong) ++syllables;
    previous = c;
  }
  return syllables;
}

// A one-syllable form whose only vowel is short and stands right before the
// final "r" (ber, fer, sker, spyr; ber\xF0): that "r" is the stem's, not an
// ending, and stays before the attached ending (berst, ferst, spyrst).
bool EndsInStemR(std::string_view form) {
  std::string_view stem = form;
  if (stem.size() >= 2 && stem.back() == U'ð'_cp) stem.remove_suffix(1);
  if (stem.size() < 2 || stem.back() != 'r') return false;
  stem.remove_suffix(1);
  static constexpr std::string_view kShort = "aeiouyö"_cp;
  if (kShort.find(stem.back()) == std::string_view::npos) return false;
  stem.remove_suffix(1);
  return (stem.empty() || !IsIcelandicVowel(stem.back())) && Syllables(form) == 1;
}

// A final "ð" after a vowel closes a stressed syllable and stays before the
// attached ending in a one-syllable form (bað, kvað, bauð, stóð: baðst, bauðst)
// and after a long vowel (náð, innskráð: náðst). After the short vowel of an
// ending it gives way (kallað, talið, spáið: kallast, talist, spáist), and after
// "é" too, since séð gives sést.
bool KeepsFinalEth(std::string_view form) {
  if (form.size() < 2 || form.back() != U'ð'_cp) return false;
  form.remove_suffix(1);
  const char before = form.back();
  if (!IsIcelandicVowel(before) || before == U'é'_cp) return false;
  static constexpr std::string_view kLong = "áíóúýæ"_cp;
  if (kLong.find(before) != std::string_view::npos) return true;
  return Syllables(form) == 1;
}
}  // namespace

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  const int model = common::LookUpListedVerb(kLanguage, word, "", rule, found);
  return model < 0 || model > 255 ? 0 : model;
}

Text AttachEnding(std::string_view form, std::string_view ending) {
  Text work = Short30(form);
  const Text end = Cut(ending, 8);
  const int length = Length(work);
  if (KeepsFinalEth(work)) {
    // the whole form stays
  } else if (EndsInStemR(work)) {
    if (work.back() != 'r') work = LeftStr(work, length - 1) + "+";
  } else if (length >= 2 && GivesWay(RightStr(work, 2))) {
    work = LeftStr(work, length - 2) + "+";
  } else if (length >= 1 && GivesWay(RightStr(work, 1))) {
    work = LeftStr(work, length - 1) + "+";
  }
  return Short30(work + end);
}

Text AddMiddleVoice(std::string_view form) {
  Text out;
  const int count = CountAlternatives(form);
  for (int k = 1; k <= count; ++k) {
    if (k > 1) out += ";";
    out += AttachEnding(GetAlternative(form, k), "st");
  }
  return out;
}

}  // namespace tamlor::Conj_ice
