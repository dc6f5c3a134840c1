// The Occitan models the analysis and the tense routines treat apart or the
// verb list and its tests name, each after its exemplar verb (model n is row
// n of the rule table in c_occ.cpp). kExemplars lets a test check every
// exemplar against the verb list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_occ {

inline constexpr int kEsser = 1;
inline constexpr int kAver = 2;
inline constexpr int kCantar = 3;
inline constexpr int kAnar = 21;
inline constexpr int kDar = 22;
inline constexpr int kEstar = 23;
inline constexpr int kFinir = 24;  // the inchoative -ir verbs: class 7
inline constexpr int kPoder = 37;
inline constexpr int kSaber = 40;
inline constexpr int kMoure = 44;
inline constexpr int kFaire = 52;
inline constexpr int kVenir = 64;  // its infinitive ends in -ir whatever the class
inline constexpr int kVoler = 71;

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  std::string_view verb;  // Windows-1252
};
inline constexpr Exemplar kExemplars[] = {
    {kEsser, "èsser"_cp}, {kAver, "aver"},      {kCantar, "cantar"}, {kAnar, "anar"},
    {kDar, "dar"},        {kEstar, "estar"},    {kFinir, "finir"},   {kPoder, "poder"},
    {kSaber, "saber"},    {kMoure, "mòure"_cp}, {kFaire, "faire"},   {kVenir, "venir"},
    {kVoler, "voler"},
};

}  // namespace tamlor::Models_occ
