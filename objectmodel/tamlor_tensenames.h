// Tense layouts: for each language, which tenses make up its conjugation page
// and how they are grouped and labelled (each language's descriptor holds its
// own). A layout is a text of items, each followed by "/": leading "+" signs
// (one level deeper) and "-" signs (one level up), then a label, then
// optionally "(" tense codes separated by "|" ")". An item with codes is a
// group of tenses, one without is a heading.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

// Where the forms of one tense come from: the forms string of the tense
// (pronouns false) or its pronoun column (pronouns true), one "/"-terminated
// item per person, empty when the language does not build the tense. The
// engine passes the kernel's GetTenseForms; tests pass a fake.
using TenseFormsSource =
    std::function<Text(int languageId, int tenseCode, const Text& verb, bool pronouns)>;

class TTenseNames {
 public:
  // The layout of a language as Windows-1252 text, from its registered
  // descriptor; empty for an id without one.
  Text GetLayout(int languageId) const;
};

// Turns a layout into tense rows for a verb. A group item gives
// "level TAB label TAB count TAB" followed by each of its codes whose forms
// hold at least one "/", each followed by "|" (count 0 and no codes when none
// has forms); a heading item gives "level TAB label TAB 0". The level starts
// at 0 and runs on from item to item: +1 per leading "+", -1 per leading "-".
std::vector<Text> LayoutToTenseRows(std::string_view layout, int languageId, const Text& verb,
                                    const TenseFormsSource& forms);

}  // namespace tamlor
