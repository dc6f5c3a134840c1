// The Portuguese models the tense routines treat apart, each named after its
// exemplar verb (model n is row n of the rule table in c_por.cpp). A model no
// common verb follows keeps its number as name. kExemplars lets a test check
// every exemplar against the verb list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_por {

inline constexpr int kModel1 = 1;
inline constexpr int kApoiar = 5;
inline constexpr int kAprazer = 6;
inline constexpr int kArguir = 8;
inline constexpr int kAveriguar = 10;
inline constexpr int kFalar = 14;
inline constexpr int kConstruir = 17;
inline constexpr int kDar = 20;
inline constexpr int kModel21 = 21;
inline constexpr int kDizer = 24;
inline constexpr int kMoer = 25;
inline constexpr int kEstar = 31;
inline constexpr int kFazer = 33;
inline constexpr int kHaver = 36;
inline constexpr int kIr = 37;
inline constexpr int kModel44 = 44;
inline constexpr int kModel45 = 45;
inline constexpr int kOuvir = 47;
inline constexpr int kModel48 = 48;
inline constexpr int kPartir = 49;
inline constexpr int kPerder = 52;
inline constexpr int kPor = 55;
inline constexpr int kAtribuir = 56;
inline constexpr int kModel57 = 57;
inline constexpr int kProver = 60;
inline constexpr int kSaber = 65;
inline constexpr int kSair = 66;
inline constexpr int kSer = 69;
inline constexpr int kDoer = 70;
inline constexpr int kTer = 72;
inline constexpr int kTrazer = 74;
inline constexpr int kModel75 = 75;
inline constexpr int kComer = 77;
inline constexpr int kVer = 78;
inline constexpr int kVir = 79;
inline constexpr int kModel81 = 81;
inline constexpr int kModel82 = 82;
inline constexpr int kModel83 = 83;
inline constexpr int kModel84 = 84;
inline constexpr int kModel87 = 87;
inline constexpr int kModel92 = 92;
inline constexpr int kNegociar = 93;
inline constexpr int kModel95 = 95;
inline constexpr int kModel96 = 96;

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  std::string_view verb;
};
inline constexpr Exemplar kExemplars[] = {
    {kApoiar, "apoiar"},
    {kArguir, "arguir"},
    {kAveriguar, "averiguar"},
    {kFalar, "falar"},
    {kConstruir, "construir"},
    {kDar, "dar"},
    {kDizer, "dizer"},
    {kMoer, "moer"},
    {kEstar, "estar"},
    {kFazer, "fazer"},
    {kHaver, "haver"},
    {kIr, "ir"},
    {kOuvir, "ouvir"},
    {kPartir, "partir"},
    {kPerder, "perder"},
    {kPor, "pôr"_cp},
    {kAtribuir, "atribuir"},
    {kProver, "prover"},
    {kSaber, "saber"},
    {kSair, "sair"},
    {kSer, "ser"},
    {kDoer, "doer"},
    {kTer, "ter"},
    {kTrazer, "trazer"},
    {kComer, "comer"},
    {kVer, "ver"},
    {kVir, "vir"},
    {kNegociar, "negociar"},
    {kAprazer, "aprazer"},
};

}  // namespace tamlor::Models_por
