// Text primitives of the rule-string notation and the forms string.
//
// A rule string is a list of items separated by "/": "1c7/1e6/2b{s>fui}/5b4".
// An item starts with a tag, optionally followed by a number ("1c7"), or by a
// braced substitution "{old>new}" ("2b{s>fui}"); "v{aa>A}" items are global
// substitutions applied to a whole word. A forms string holds one item per
// person, each followed by "/", with ";" between the alternatives of a person.
//
// All operations are free functions without state that never fail: a missing
// item, field or group gives an empty text, -1 or false. Positions are 1-based.
// Texts of any length are handled whole; nothing here is limited to 255
// characters.
#pragma once

#include <string>
#include <string_view>

#include "kernel/text.h"

namespace tamlor {

// Field n (from 0) of text cut at the separator; n below 0 counts as 0;
// empty for an empty text or when the text has fewer than n separators.
std::u16string WideFieldOf(int n, char16_t separator, std::u16string_view text);
// Field n (from 0) of text cut at a separator of any length; empty past the
// last field (and for every n above 0 when the separator is empty).
Text FieldOf(int n, std::string_view separator, std::string_view text);

// The n-th "/"-terminated item (from 1; n of 1 or less gives the first). An
// unterminated last item is never returned; past the last "/" it is empty.
Text GetSlashItem(std::string_view list, int n);
// The number of "/" in the text: for a forms string, the number of persons.
int CountSlashItems(std::string_view text);

// -1 when no item of the rule begins with the tag (an item begins at the start
// of the rule or right after a "/"; the tag is matched as a prefix, so "1"
// also finds "1c7"). Otherwise the number that follows the tag up to the next
// "/", read like the standard text-to-integer conversion keeping its leading
// valid part: 0 for a flag, for a substitution or for a non-digit.
int GetRuleTagNumber(std::string_view tag, std::string_view rule);
// The old and new parts of the braced substitution after the first occurrence
// of the tag text anywhere in the rule (no presence test).
void ParseRuleTagSubstitution(std::string_view tag, std::string_view rule, Text& from, Text& to);
// False with from and to emptied when the tag's item is absent; otherwise true
// with the parts read by ParseRuleTagSubstitution. The rule may be one of the
// texts it writes.
bool GetRuleTagSubstitution(std::string_view tag, std::string_view rule, Text& from, Text& to);

// Position of the last occurrence of sub in text, 0 when none. An empty sub
// is found just past the end (length + 1).
int LastPos(std::string_view sub, std::string_view text);
// Text with the last occurrence of oldPart replaced by newPart; an empty
// oldPart appends newPart; a text without oldPart comes back unchanged.
Text ReplaceLast(std::string_view text, std::string_view oldPart, std::string_view newPart);
// The word after every "/"-terminated "v{old>new}" item of the rule has
// replaced all occurrences of old, last to first, including occurrences that
// a replacement creates. An item whose new part contains its old part could
// never finish and is skipped.
Text ApplyGlobalSubstitutions(std::string_view word, std::string_view rule);

// Text with every ch turned into "/".
Text ReplaceCharBySlash(char ch, std::string_view text);
// The n-th (from 1) ";"-separated alternative of one person form; a "/" also
// separates, so a person form passed with its trailing "/" works the same.
Text GetAlternative(std::string_view form, int n);
// The number of alternatives: ";" plus "/" plus 1 (1 for an empty form).
int CountAlternatives(std::string_view form);

// True and inner = the text between the first open and the next close after
// it; false and inner empty when there is no such group (open missing, close
// missing or standing first).
bool GetBracketed(std::string_view text, std::string_view open, std::string_view close,
                  Text& inner);
// Text without its first open + inner + close group; unchanged without one.
Text RemoveBracketed(std::string_view text, std::string_view open, std::string_view close);

// The last n characters (the whole text when shorter; empty for n <= 0).
Text RightChars(std::string_view text, int n);

}  // namespace tamlor
