// The rule tables of the Germanic and Celtic languages.
//
// Each language has one table in a unit of its own, c_<unit>.cpp, whose only
// operation GetRule gives the rule string of a model number. The engine reaches
// a table only through GetModelRule (kernel/rule_tables.h), by the language's
// descriptor; the tests reach it directly by the declarations below.
//
// What every table keeps to (tests/languages/germanic_rule_tables_test.cpp
// holds each table to it):
// - Lookup: the model is read as the 16-bit unsigned number the table receives.
//   A model from 1 to the table's last model with a row gives the row, character
//   for character; any other number (0, above the last model, a negative number)
//   gives the empty text.
// - A row is Windows-1252 text of at most 255 characters: the kernel's item
//   lookups keep positions in one byte.
// - A row is a list of items joined by "/", neither beginning nor ending with
//   "/"; a "/" inside braces belongs to its item (person lists). An item begins
//   with its tag: a group digit 0-8 and a letter ("1p", "2v", "3E"), "F" and a
//   number (extra information, "F20005"), "y" and a two-digit tense number (a
//   tense without forms, "y09"), or one of the lone flags "E", "I", "U", "2".
//   Shapes: tag and number ("1p11"), tag and substitution ("2v{s>*ss}",
//   "4a{>en}"), tag alone.
// - The kernel finds an item by its tag at the start of the rule or after a
//   "/", the first one only; it reads a substitution after the first place the
//   tag's text stands anywhere in the rule. So no tag stands twice in a row, and
//   the text of a substitution's tag stands nowhere before its item. The kernel
//   reads "F", "y", "z", "Y", "I" and "U" in every language, so no other item
//   begins with one of them; "E" and "2" stand only in a table where no other
//   item begins with the same character.
// - Person lists: entries each closed by "/", one per person (six; seven or
//   eight in the languages with an impersonal or dual form) or one per form of
//   a group (two or three in English and Swedish); a from-list and a to-list
//   pair entry by entry.
// - Some tables end with note rows, a word on one item code, returned like any
//   other row.
#pragma once

#include "kernel/text.h"
#include "languages/common/rule_table.h"

namespace tamlor {

// The tables' units, one declaration each.
// clang-format off
namespace C_got { Text GetRule(int Model); }
namespace C_ono { Text GetRule(int Model); }
namespace C_osw { Text GetRule(int Model); }
namespace C_eng { Text GetRule(int Model); }
namespace C_sve { Text GetRule(int Model); }
namespace C_ger { Text GetRule(int Model); }
namespace C_oen { Text GetRule(int Model); }
namespace C_ned { Text GetRule(int Model); }
namespace C_nor { Text GetRule(int Model); }
namespace C_dan { Text GetRule(int Model); }
namespace C_mge { Text GetRule(int Model); }
namespace C_ice { Text GetRule(int Model); }
namespace C_wel { Text GetRule(int Model); }
namespace C_ire { Text GetRule(int Model); }
namespace C_afr { Text GetRule(int Model); }
namespace C_far { Text GetRule(int Model); }
namespace C_nyn { Text GetRule(int Model); }
namespace C_osc { Text GetRule(int Model); }
namespace C_rsw { Text GetRule(int Model); }
namespace C_yid { Text GetRule(int Model); }
// clang-format on

}  // namespace tamlor
