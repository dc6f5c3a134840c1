/*
 * Ties the shared verb lookup to German and turns finished forms of separable verbs into their
 * spoken order. The conjugation routines build each person on the whole stem, prefix included, and
 * add the endings first; only then does PlacePrefix hand the person over to have its prefix moved.
 * The prefix comes from the verb's own rule, where it may hold a space, while the stem holds it
 * without one, so it is joined for measuring and cutting but written out with its space. Nothing
 * is kept between calls.
 */
#include "languages/germanic/german/conj_ger.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ger {

// Having no language parameter lets AnalyseVerb pass this function's address to the shared
// analysis of listed verbs. TakeBaseVerb also calls it with what is left of an unlisted verb after
// its prefix, and takes the model only if found is set and the number lies between 1 and 255,
// since the record stores it in one byte. From the returned rule it uses just the auxiliary flags
// E, A and 2.
int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

// The result must match the start of the stem letter for letter, because callers use its length to
// cut the prefix off: TakeBaseVerb to find the base verb, Participle to put "ge" between prefix
// and stem. The space it removes is the one GetGermanPrefixRule sets after "wieder" when a second
// separable prefix follows; a prefix without a space comes back unchanged.
Text JoinedPrefix(std::string_view prefix) {
  Text joined;
  // Copying byte by byte is enough, since the prefixes are Windows-1252 text with one byte to a
  // letter: "zurück" stays six bytes long.
  for (char c : prefix)
    if (c != ' ') joined += c;
  return joined;
}

// Each alternative has to begin with the joined prefix, because the cut goes by length alone and
// compares nothing. Past keeps to this by building its further forms from the unchanged stem,
// which still holds the prefix: for "auf" and model 6, "aufb*uk;aufbackte" becomes "b*uk
// auf;backte auf". A form that has already been moved must not be passed again, or it would lose
// the first letters of the verb.
Text MovePrefixToEnd(std::string_view form, std::string_view prefix) {
  // Measured on the joined prefix, as that is how it stands in the form: "wieder her" has ten
  // characters but takes up nine in "wiederherstelle". Counting the space too would leave "telle"
  // instead of "stelle".
  const int length = Length(JoinedPrefix(prefix));
  Text out;
  const int count = CountAlternatives(form);
  // Alternatives are numbered from 1, and each one is cut by itself; a single cut at the start of
  // form would leave the prefix on the second and later ones.
  for (int k = 1; k <= count; ++k) {
    const Text alternative = GetAlternative(form, k);
    // The separator goes before every alternative but the first, so the result has no empty
    // alternative at its end when Imperative later splits it again.
    if (k > 1) out += ";";
    // CopyFrom counts positions from 1, so for "auf" with length 3 the verb starts at position 4.
    // The prefix is added as given, with its inner space, and after exactly one blank: Imperative
    // looks for this same " " + prefix tail to take it off, shorten the verb and put it back, and
    // would miss it if the spacing here changed.
    out += CopyFrom(alternative, length + 1) + " " + Text(prefix);
  }
  return out;
}

}  // namespace tamlor::Conj_ger
