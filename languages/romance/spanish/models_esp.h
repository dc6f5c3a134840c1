// The Spanish models, each named after its exemplar verb: the verb the model
// is the pattern of (model n is row n of the rule table in c_esp.cpp). The
// tense routines name the models they treat apart by these constants; the
// table kExemplars lets a test check every exemplar against the verb list.
// The few models no verb of the list follows keep their number as name.
// Texts are Windows-1252.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_esp {

inline constexpr int kSer = 1;
inline constexpr int kEstar = 2;
inline constexpr int kHaber = 3;
inline constexpr int kTener = 4;
inline constexpr int kCaber = 15;
inline constexpr int kCaer = 16;
inline constexpr int kColgar = 18;
inline constexpr int kDar = 21;
inline constexpr int kDecir = 22;
inline constexpr int kErguir = 31;
inline constexpr int kErrar = 32;
inline constexpr int kHacer = 34;
inline constexpr int kConstruir = 35;
inline constexpr int kIr = 36;
inline constexpr int kJugar = 37;
inline constexpr int kOir = 41;
inline constexpr int kPlacer = 46;
inline constexpr int kPoder = 47;
inline constexpr int kPudrir = 48;
inline constexpr int kPoner = 49;
inline constexpr int kRaer = 53;
inline constexpr int kNegar = 54;
inline constexpr int kFreir = 55;
inline constexpr int kRoer = 57;
inline constexpr int kSatisfacer = 60;
inline constexpr int kSeguir = 61;
inline constexpr int kSoler = 63;
inline constexpr int kTraer = 65;
inline constexpr int kTrocar = 66;
inline constexpr int kValer = 67;
inline constexpr int kVenir = 68;
inline constexpr int kVer = 69;
inline constexpr int kYacer = 71;
inline constexpr int kModel73 = 73;  // c0{i>i acute} with a11; no listed verb
inline constexpr int kAveriguar = 76;
inline constexpr int kModel77 = 77;  // c0{i>i acute} with a12; no listed verb
inline constexpr int kDelinquir = 80;
inline constexpr int kDistinguir = 82;
inline constexpr int kLlegar = 86;
inline constexpr int kBuscar = 89;
// 97 to 101: verbs with a regular alternative beside the irregular form
// (101: the regular one archaic).
inline constexpr int kDenostar = 97;
inline constexpr int kAterrar = 98;
inline constexpr int kModel99 = 99;  // c0{i>i acute} with the regular forms; no listed verb
inline constexpr int kAdecuar = 100;
inline constexpr int kModel101 = 101;
inline constexpr int kBalbucir = 102;
inline constexpr int kModel103 = 103;  // conjugates as -ar whatever its ending
inline constexpr int kRehuir = 104;
inline constexpr int kModel105 = 105;  // e/i verbs with the regular forms beside
inline constexpr int kModel106 = 106;  // F1090: an extra-information number only

struct ModelExemplar {
  int model;
  std::string_view verb;
};

// Model number -> exemplar verb, for every model a verb of the list follows.
inline constexpr ModelExemplar kExemplars[] = {
    {1, "ser"},        {2, "estar"},       {3, "haber"},       {4, "tener"},      {5, "hablar"},
    {6, "comer"},      {7, "vivir"},       {9, "adquirir"},    {10, "agorar"},    {11, "andar"},
    {12, "asir"},      {13, "avergonzar"}, {14, "bullir"},     {15, "caber"},     {16, "caer"},
    {17, "cocer"},     {18, "colgar"},     {19, "conocer"},    {20, "creer"},     {21, "dar"},
    {22, "decir"},     {23, "entender"},   {24, "oler"},       {25, "discernir"}, {26, "dormir"},
    {27, "corregir"},  {29, "empezar"},    {30, "contar"},     {31, "erguir"},    {32, "errar"},
    {33, "forzar"},    {34, "hacer"},      {35, "construir"},  {36, "ir"},        {37, "jugar"},
    {38, "lucir"},     {39, "mover"},      {40, "nacer"},      {41, "oír"_cp},    {42, "desosar"},
    {43, "parecer"},   {44, "pedir"},      {45, "pensar"},     {46, "placer"},    {47, "poder"},
    {48, "pudrir"},    {49, "poner"},      {50, "predecir"},   {51, "conducir"},  {52, "querer"},
    {53, "raer"},      {54, "negar"},      {55, "freír"_cp},   {56, "ceñir"_cp},  {57, "roer"},
    {58, "saber"},     {59, "salir"},      {60, "satisfacer"}, {61, "seguir"},    {62, "sentir"},
    {63, "soler"},     {64, "tañer"_cp},   {65, "traer"},      {66, "trocar"},    {67, "valer"},
    {68, "venir"},     {69, "ver"},        {70, "volver"},     {71, "yacer"},     {72, "actuar"},
    {74, "ahijar"},    {75, "reunir"},     {76, "averiguar"},  {78, "cazar"},     {79, "coger"},
    {80, "delinquir"}, {81, "dirigir"},    {82, "distinguir"}, {83, "enraizar"},  {85, "vencer"},
    {86, "llegar"},    {87, "prohibir"},   {88, "aunar"},      {89, "buscar"},    {90, "esparcir"},
    {91, "abrir"},     {92, "escribir"},   {93, "romper"},     {96, "bendecir"},  {97, "denostar"},
    {98, "aterrar"},   {100, "adecuar"},   {102, "balbucir"},  {104, "rehuir"},
};

}  // namespace tamlor::Models_esp
