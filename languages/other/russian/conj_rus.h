// The Russian conjugation classes: for each class number the stress type,
// the fifteen form items and the class rule items, and the rewriting of a
// stem by one item.
//
// A class pattern is "T/f2/f3/.../f16/" optionally followed by "|" and the
// class rule items; T is "-" (the items carry their own stress), "s" (stem
// stress) or "m" (mobile stress). Field n (read with GetSlashItem) is the
// form item n: 2-7 the present persons, 8 the masculine past, 9 and 10 the
// imperative, 11 and 12 the adverbial participles, 13-16 the participles.
#pragma once

#include <string_view>

#include "kernel/text.h"

namespace tamlor::Conj_rus {

// The class pattern; empty for a number that is not a class (0, 10-60,
// above 170).
// The table is built on first use and never changes.
const Text& GetClassPattern(int classNumber);
// The pattern up to its first "|" (the whole pattern without one).
const Text& GetClassForms(int classNumber);
// The pattern after its first "|"; empty without one.
const Text& GetClassRule(int classNumber);
// The form that the item makes of the stem: "*" copies one or more letters,
// "?" one, <a:b> reads a and writes b, "\" separates alternatives (the first
// that consumes the whole stem wins). Empty for an empty item, for "-" and
// when no alternative matches.
Text ApplyPattern(std::string_view stem, std::string_view item);
// ApplyPattern(stem, field n of the class's forms), with the item read once
// when the table is built; empty for a field outside 1-16.
Text ApplyClassItem(std::string_view stem, int classNumber, int field);

}  // namespace tamlor::Conj_rus
