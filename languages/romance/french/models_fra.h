// The French models the analysis and the tense routines treat apart, each
// named after its exemplar verb (model n is row n of the rule table in
// c_fra.cpp). kExemplars lets a test check every exemplar against the verb
// list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_fra {

inline constexpr int kAvoir = 1;
inline constexpr int kEtre = 2;
inline constexpr int kParler = 3;
inline constexpr int kArguer = 8;
inline constexpr int kPayer = 11;
inline constexpr int kAller = 31;
inline constexpr int kFinir = 32;
inline constexpr int kHair = 33;
inline constexpr int kAcquerir = 39;
inline constexpr int kVenir = 40;
inline constexpr int kVetir = 44;
inline constexpr int kFaillir = 46;
inline constexpr int kGesir = 49;
inline constexpr int kOuir = 51;
inline constexpr int kRecevoir = 52;
inline constexpr int kDevoir = 53;
inline constexpr int kVouloir = 57;
inline constexpr int kPouvoir = 58;
inline constexpr int kSavoir = 59;
inline constexpr int kVoir = 62;
inline constexpr int kAsseoir = 65;
inline constexpr int kPleuvoir = 68;
inline constexpr int kEchoir = 70;
inline constexpr int kDechoir = 71;
inline constexpr int kChoir = 72;
inline constexpr int kPrendre = 79;
inline constexpr int kJoindre = 82;
inline constexpr int kMettre = 84;
inline constexpr int kConnaitre = 91;
inline constexpr int kNaitre = 92;
inline constexpr int kCroitre = 93;
inline constexpr int kAccroitre = 94;
inline constexpr int kRire = 95;
inline constexpr int kLuire = 97;
inline constexpr int kDire = 102;
inline constexpr int kFaire = 109;
inline constexpr int kPlaire = 110;
inline constexpr int kClore = 113;
inline constexpr int kModel116 = 116;
inline constexpr int kRenouveler = 117;
inline constexpr int kEtiqueter = 118;
inline constexpr int kRessortir = 122;
inline constexpr int kModel124 = 124;
inline constexpr int kChaloir = 125;
inline constexpr int kModel126 = 126;
inline constexpr int kAssoir = 130;  // the spelling of 1990 of asseoir's oi forms
inline constexpr int kLastModel = 130;

// The exemplar verb of each named model a verb of the list follows.
struct Exemplar {
  int model;
  std::string_view verb;
};
inline constexpr Exemplar kExemplars[] = {
    {kAvoir, "avoir"},
    {kEtre, "être"_cp},
    {kParler, "parler"},
    {kArguer, "arguer"},
    {kPayer, "payer"},
    {kAller, "aller"},
    {kFinir, "finir"},
    {kHair, "haïr"_cp},
    {kAcquerir, "acquérir"_cp},
    {kVenir, "venir"},
    {kVetir, "vêtir"_cp},
    {kFaillir, "faillir"},
    {kGesir, "gésir"_cp},
    {kOuir, "ouïr"_cp},
    {kRecevoir, "recevoir"},
    {kDevoir, "devoir"},
    {kVouloir, "vouloir"},
    {kPouvoir, "pouvoir"},
    {kSavoir, "savoir"},
    {kVoir, "voir"},
    {kAsseoir, "asseoir"},
    {kPleuvoir, "pleuvoir"},
    {kEchoir, "échoir"_cp},
    {kDechoir, "déchoir"_cp},
    {kChoir, "choir"},
    {kPrendre, "prendre"},
    {kJoindre, "joindre"},
    {kMettre, "mettre"},
    {kConnaitre, "connaître"_cp},
    {kNaitre, "naître"_cp},
    {kCroitre, "croître"_cp},
    {kAccroitre, "accroître"_cp},
    {kRire, "rire"},
    {kLuire, "luire"},
    {kDire, "dire"},
    {kFaire, "faire"},
    {kPlaire, "plaire"},
    {kClore, "clore"},
    {kRenouveler, "renouveler"},
    {kEtiqueter, "étiqueter"_cp},
    {kRessortir, "ressortir"},
    {kAssoir, "assoir"},
};

}  // namespace tamlor::Models_fra
