// The Catalan models the routines treat apart, and the models of the common
// irregular verbs, each named after its exemplar verb (a model no common verb
// follows keeps its number as name) (model n is row n of
// the rule table in c_cat.cpp). kExemplars lets a test check every exemplar
// against the verb list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_cat {

// The numbers are data as well as names: GuessModel and kWithoutIncrement repeat some of them as
// bare literals, so renumbering a model means changing those places and its rule row together.
inline constexpr int kMetre = 4;
// Imperative strips the markers from the present's third person before it replaces the last a, so
// va becomes v*és.
inline constexpr int kAnar = 5;
inline constexpr int kAprendre = 6;
inline constexpr int kEncendre = 8;
inline constexpr int kEmpenyer = 9;
inline constexpr int kBeure = 10;
inline constexpr int kCabre = 11;
inline constexpr int kCaldre = 12;
// GuessModel also returns this number for an infinitive in iar after a consonant.
inline constexpr int kCanviar = 14;
inline constexpr int kCaure = 15;
inline constexpr int kCloure = 16;
// Unlike kObrir, this model is not in kWithoutIncrement, so its present takes the class 3 endings
// from slot 19 on (eixo, eixes, eix) unless its rule lists the tense whole.
inline constexpr int kCobrir = 17;
inline constexpr int kSortir = 18;
inline constexpr int kPlaure = 20;
inline constexpr int kIncloure = 22;
inline constexpr int kConeixer = 23;
inline constexpr int kConfondre = 24;
inline constexpr int kEstrenyer = 25;
inline constexpr int kCorrer = 27;
inline constexpr int kCosir = 28;
inline constexpr int kCoure = 29;
inline constexpr int kCreixer = 31;
inline constexpr int kDesfer = 34;
// The singular command comes from the present's third person, diu giving di*gues; the plural is
// copied from the subjunctive.
inline constexpr int kDir = 35;
inline constexpr int kDoldre = 36;
inline constexpr int kDonar = 37;
inline constexpr int kDormir = 38;
// An infinitive in ur is class 6: it shares the ending slots of classes 2 and 4, but JoinStem
// makes no spelling change for it.
inline constexpr int kDur = 39;
inline constexpr int kEixir = 40;
inline constexpr int kCollir = 42;
inline constexpr int kEscriure = 43;
// Besides its own imperative, this model gets a second set of conditional forms (*fóra) when its
// rule has no 3b, and a second gerund in which the last s becomes ess, sent giving essent.
inline constexpr int kEsser = 45;
inline constexpr int kReblir = 46;
// The infinitive is class 1, but PreteriteStemTenses switches to class 2, so the endings come from
// slots 79 to 84 and not 73 to 78.
inline constexpr int kEstar = 47;
inline constexpr int kFer = 48;
inline constexpr int kFondre = 49;
inline constexpr int kFugir = 50;
// Imperative replaces persons 2 to 6 with a fixed list, so nothing derived from the present
// survives there.
inline constexpr int kHaver = 51;
inline constexpr int kImprimir = 53;
inline constexpr int kJeure = 54;
inline constexpr int kMoldre = 60;
inline constexpr int kMorir = 61;
// The first person plural of the imperative keeps its regular form and gains a second one, with
// squem for ixem.
inline constexpr int kNeixer = 62;
inline constexpr int kObrir = 63;
// The singular command has three alternatives: the present's third person, then t*en and t*ingues,
// both made from the stem ten.
inline constexpr int kTenir = 64;
inline constexpr int kOmplir = 66;
inline constexpr int kPudir = 68;
inline constexpr int kPertanyer = 70;
inline constexpr int kPoder = 71;
inline constexpr int kPrendre = 72;
inline constexpr int kMantenir = 73;
// This model and kModel81 have no entry in kExemplars, so a check that walks that table does not
// reach them.
inline constexpr int kModel75 = 75;
inline constexpr int kRebre = 76;
inline constexpr int kReeixir = 77;
inline constexpr int kRespondre = 78;
inline constexpr int kModel81 = 81;
inline constexpr int kRiure = 82;
inline constexpr int kRomandre = 83;
inline constexpr int kSaber = 84;
inline constexpr int kSeure = 86;
inline constexpr int kTemer = 88;
// The number stands out of sequence here; only the value matters.
inline constexpr int kRevendre = 80;
// The compounds have their own model because they keep the present's form and add to it, while
// kVenir replaces the form outright with v*ine.
inline constexpr int kConvenir = 89;
inline constexpr int kTossir = 90;
inline constexpr int kTreure = 93;
inline constexpr int kValer = 94;
inline constexpr int kVencer = 95;
inline constexpr int kVendre = 96;
inline constexpr int kVenir = 97;
// The stem veu gives two singular commands, ve*ges and ve*s. In the plural the new form goes in
// front of the present's.
inline constexpr int kVeure = 98;
inline constexpr int kViure = 99;
inline constexpr int kVoler = 100;
// An unlisted verb in oir does not get this model from GuessModel, which answers 91 for a vowel
// before ir.
inline constexpr int kOir = 101;

// The models whose present indicative takes the endings of the third
// conjugation without the "eix" increment (class 5).
inline constexpr int kWithoutIncrement[] = {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                            66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97};

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  // Accented verbs are written through _cp, so a comparison needs text in the same code page.
  std::string_view verb;
};
// An entry's position is not its model number: the first entry is model 4, and revendre (80)
// follows vendre (96). Search by the model field instead of indexing.
inline constexpr Exemplar kExemplars[] = {
    {kMetre, "metre"},
    {kAnar, "anar"},
    {kAprendre, "aprendre"},
    {kEncendre, "encendre"},
    {kEmpenyer, "empènyer"_cp},
    {kBeure, "beure"},
    {kCabre, "cabre"},
    {kCaldre, "caldre"},
    {kCanviar, "canviar"},
    {kCaure, "caure"},
    {kCloure, "cloure"},
    {kCobrir, "cobrir"},
    {kSortir, "sortir"},
    {kPlaure, "plaure"},
    {kIncloure, "incloure"},
    {kConeixer, "conèixer"_cp},
    {kConfondre, "confondre"},
    {kEstrenyer, "estrènyer"_cp},
    {kCorrer, "córrer"_cp},
    {kCosir, "cosir"},
    {kCoure, "coure"},
    {kCreixer, "créixer"_cp},
    {kDesfer, "desfer"},
    {kDir, "dir"},
    {kDoldre, "doldre"},
    {kDonar, "donar"},
    {kDormir, "dormir"},
    {kDur, "dur"},
    {kEixir, "eixir"},
    {kCollir, "collir"},
    {kEscriure, "escriure"},
    {kEsser, "ésser"_cp},
    {kReblir, "reblir"},
    {kEstar, "estar"},
    {kFer, "fer"},
    {kFondre, "fondre"},
    {kFugir, "fugir"},
    {kHaver, "haver"},
    {kImprimir, "imprimir"},
    {kJeure, "jeure"},
    {kMoldre, "moldre"},
    {kMorir, "morir"},
    {kNeixer, "néixer"_cp},
    {kObrir, "obrir"},
    {kTenir, "tenir"},
    {kOmplir, "omplir"},
    {kPudir, "pudir"},
    {kPertanyer, "pertànyer"_cp},
    {kPoder, "poder"},
    {kPrendre, "prendre"},
    {kMantenir, "mantenir"},
    {kRebre, "rebre"},
    {kReeixir, "reeixir"},
    {kRespondre, "respondre"},
    {kRiure, "riure"},
    {kRomandre, "romandre"},
    {kSaber, "saber"},
    {kSeure, "seure"},
    {kTemer, "témer"_cp},
    {kConvenir, "convenir"},
    {kTossir, "tossir"},
    {kTreure, "treure"},
    {kValer, "valer"},
    {kVencer, "vèncer"_cp},
    {kVendre, "vendre"},
    {kRevendre, "revendre"},
    {kVenir, "venir"},
    {kVeure, "veure"},
    {kViure, "viure"},
    {kVoler, "voler"},
    {kOir, "oir"},
};

}  // namespace tamlor::Models_cat
