// The Romanian models the analysis and the tense routines treat apart, and
// the default model of each infinitive class, named after an exemplar verb
// where one is common (model n is row n of the rule table in c_rom.cpp).
// Verbs are in the internal notation. kExemplars lets a test check every
// exemplar against the verb list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_rom {

// Defaults of the classes, for a verb the list does not place.
inline constexpr int kLucra = 7;     // class 1 (-a): -ez
inline constexpr int kExplica = 66;  // class 1 ending in -ica
inline constexpr int kPlacea = 13;   // class 2 (-ea)
inline constexpr int kMerge = 64;    // class 3 (-e)
inline constexpr int kCiti = 19;     // class 4 (-i): -esc
inline constexpr int kCobori = 21;   // class 5 (-\xEE)

// Models with steps of their own.
inline constexpr int kVeghea = 10;
inline constexpr int kModel17 = 17;
inline constexpr int kModel18 = 18;
inline constexpr int kVoi = 20;
inline constexpr int kHotari = 22;
inline constexpr int kVedea = 23;
inline constexpr int kFi = 25;
inline constexpr int kAvea = 26;
inline constexpr int kVrea = 27;
inline constexpr int kDa = 29;
inline constexpr int kManca = 31;
inline constexpr int kSta = 32;
inline constexpr int kCoace = 38;
inline constexpr int kFace = 40;  // face and its compounds
inline constexpr int kApasa = 46;
inline constexpr int kScapa = 47;
inline constexpr int kIncerca = 48;
inline constexpr int kSti = 63;
inline constexpr int kModel105 = 105;
inline constexpr int kModel110 = 110;
inline constexpr int kModel121 = 121;
inline constexpr int kModel142 = 142;
inline constexpr int kModel143 = 143;

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  std::string_view verb;
};
inline constexpr Exemplar kExemplars[] = {
    {kLucra, "lucra"},      {kExplica, "explica"}, {kCiti, "citi"},      {kVeghea, "veghea"},
    {kHotari, "hotårî"_cp}, {kVedea, "vedea"},     {kFi, "fi"},          {kAvea, "avea"},
    {kVrea, "vrea"},        {kDa, "da"},           {kManca, "mânca"_cp}, {kSta, "sta"},
    {kCoace, "coace"},      {kApasa, "apåsa"_cp},  {kScapa, "scåpa"_cp}, {kIncerca, "încerca"_cp},
    {kSti, "Sti"},
};

}  // namespace tamlor::Models_rom
