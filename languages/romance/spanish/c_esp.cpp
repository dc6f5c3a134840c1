// Spanish rule table: model number -> rule string. The items are read by the
// Spanish tense routines (taiv_esp.cpp); the meaning of each tag is given
// there, and models_esp.h names the exemplar verb of each model. Texts are
// Windows-1252 ("\xFA" = u acute, "\xED" = i acute, "\xFC" = u diaeresis).
#include <array>
#include <string_view>

#include "kernel/text.h"
#include "languages/common/code_page.h"

namespace tamlor::C_esp {

namespace {

// Row n holds the rule of model n; row 0 is unused. An empty row is a model
// whose verbs follow the plain endings of their class.
constexpr std::array<std::string_view, 107> kRules = {
    "",                                                // 0
    "1c7/1e6/2b{s>fui}/2c3/5b4",                       // 1 ser
    "1e0/2b{est>estuve}",                              // 2 estar
    "1d1/2b{hab>hube}/3a0/1e5/5b1",                    // 3 haber
    "1a1/1c2/2b{ten>tuve}/3c0/5a0",                    // 4 tener
    "",                                                // 5 regular -ar
    "",                                                // 6 regular -er
    "",                                                // 7 regular -ir
    "",                                                // 8
    "1a2",                                             // 9
    "1a7",                                             // 10
    "2b{and>anduve}",                                  // 11
    "1c4",                                             // 12
    "1a7/a14",                                         // 13
    "b10",                                             // 14
    "1d3/2b{cab>cupe}/3a0/a11",                        // 15 caber
    "1c6/2c1/b20",                                     // 16
    "1a3/a21",                                         // 17
    "1a3/a12",                                         // 18
    "1c1",                                             // 19
    "2c1",                                             // 20
    "1e0/2b{d>di}",                                    // 21 dar
    "1d4/1b1/3b0/2b{dec>dije}/4a{dec>dicho}/5b3",      // 22 decir
    "1a1",                                             // 23
    "1a8",                                             // 24
    "1a1",                                             // 25
    "1a6",                                             // 26
    "1b1/a22",                                         // 27
    "1c5/b20/2c1",                                     // 28
    "1a1/a14",                                         // 29
    "1a3",                                             // 30
    "1b1/a23",                                         // 31
    "1a9",                                             // 32
    "1a3/a14",                                         // 33
    "1d2/2b{ac>ice}/3b0/a21/4a{ac>echo}/5b2",          // 34 hacer
    "1c5/b20",                                         // 35
    "1e7/2b{>fui}/2c2/5b1",                            // 36 ir
    "1a4/a12",                                         // 37
    "1c1",                                             // 38
    "1a3",                                             // 39
    "1c1",                                             // 40
    "1c6/2c1/b20/1c8",                                 // 41
    "1a8",                                             // 42
    "1c1",                                             // 43
    "1b1",                                             // 44
    "1a1",                                             // 45
    "1c1",                                             // 46
    "1a3/2b{pod>pude}/3a0",                            // 47 poder
    "",                                                // 48
    "1c2/2b{pon>puse}/3c0/4a{pon>puesto}/5a0",         // 49 poner
    "1b1/1d4/2b{dec>dije}/4a{dec>dicho}",              // 50
    "1c1/2b{duc>duje}",                                // 51
    "1a1/2b{quer>quise}/3a0",                          // 52 querer
    "2c1/b20",                                         // 53
    "1a1/a12",                                         // 54
    "1b1/2c1/b10",                                     // 55
    "1b1/b10",                                         // 56
    "2c1/b20",                                         // 57
    "1d3/2b{sab>supe}/3a0/1e2",                        // 58 saber
    "1c3/3c0/5a0",                                     // 59
    "1d2/2b{fac>fice}/3b0/a21/4a{fac>fecho}/5b2/5c0",  // 60
    "1b1/a23",                                         // 61
    "1a5",                                             // 62
    "1a3/1e3",                                         // 63
    "b10",                                             // 64
    "1c6/2b{tra>traje}/2c1",                           // 65
    "1a3/a11",                                         // 66
    "1c3/3c0/5c0",                                     // 67
    "1a5/1c2/2b{ven>vine}/3c0/5a0",                    // 68 venir
    "1c7/2b{v>vi}/1e4/4a{v>visto}",                    // 69 ver
    "1a3/4a{olv>uelto}",                               // 70
    "1c1/5b2/5c0",                                     // 71
    "c0{u>ú}"_cp,                                      // 72
    "c0{i>í}/a11"_cp,                                  // 73
    "c0{i>í}"_cp,                                      // 74
    "c0{u>ú}"_cp,                                      // 75
    "a13",                                             // 76
    "c0{i>í}/a12"_cp,                                  // 77
    "a14",                                             // 78
    "a22",                                             // 79
    "a24",                                             // 80
    "a22",                                             // 81
    "a23",                                             // 82
    "c0{i>í}/a14"_cp,                                  // 83
    "c0{i>í}"_cp,                                      // 84
    "a21",                                             // 85
    "a12",                                             // 86
    "c0{i>í}"_cp,                                      // 87
    "c0{u>ú}"_cp,                                      // 88
    "a11",                                             // 89
    "a21",                                             // 90
    "4a{br>bierto}",                                   // 91
    "4a{ib>ito}",                                      // 92
    "4a{mp>to}",                                       // 93
    "1d2/2b{fac>fice}/3b0/a21/5b2/5c0",                // 94
    "1a7/4a{ol>üelto}"_cp,                             // 95
    "1b1/1d4/2b{dec>dije}",                            // 96
    "1a3",                                             // 97
    "1a1",                                             // 98
    "c0{i>í}"_cp,                                      // 99
    "c0{u>ú}"_cp,                                      // 100
    "1c5/b20",                                         // 101
    "1c1",                                             // 102
    "",                                                // 103
    "1c5/b20",                                         // 104
    "1b1",                                             // 105
    "F1090",                                           // 106
};

}  // namespace

// The rule string of a model; empty for 0, for numbers above 106 and for
// models without rule items.
Text GetRule(int model) {
  // The range test must stay ahead of the lookup, because operator[] on the array does no checking
  // of its own. Negative numbers are turned away together with 0, and the cast of size() keeps the
  // comparison signed. The upper bound follows the array: 106 passes and reaches the last row, 107
  // returns an empty text. A model added at the end therefore needs a longer declared array length
  // but no change here. Rows are found by position alone, so one inserted in the middle would
  // shift the rule of every later model.
  if (model <= 0 || model >= static_cast<int>(kRules.size())) return {};
  // After the test above the number lies between 1 and 106, so the conversion to an unsigned index
  // cannot wrap round. The row is returned whole, with its items still joined by slashes: model 4
  // gives "1a1/1c2/2b{ten>tuve}/3c0/5a0", and picking out a tag is left to the reader of the rule.
  // Model 5 passes the test but its row is empty, so its result looks the same as that of model 0
  // or 107; an empty text alone does not show that a model number is invalid.
  return Text(kRules[static_cast<size_t>(model)]);
}

}  // namespace tamlor::C_esp
