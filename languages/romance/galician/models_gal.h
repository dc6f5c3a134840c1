// The Galician models, each named after its exemplar verb (model n is row n
// of the rule table in c_gal.cpp). The routines treat a few of them apart;
// kExemplars lets a test check every exemplar against the verb list.
#pragma once

#include <string_view>

#include "languages/common/code_page.h"

namespace tamlor::Models_gal {

inline constexpr int kCaber = 12;
inline constexpr int kFalar = 14;  // the regular -ar verbs
inline constexpr int kContinuar = 17;
inline constexpr int kDar = 20;
inline constexpr int kDicir = 24;
inline constexpr int kEstar = 31;
inline constexpr int kFacer = 33;
inline constexpr int kHaber = 36;
inline constexpr int kIr = 37;
inline constexpr int kSentir = 61;
inline constexpr int kOuvir = 47;
inline constexpr int kPartir = 49;  // the regular -ir verbs
inline constexpr int kPoder = 53;
inline constexpr int kPor = 55;
inline constexpr int kQuerer = 59;
inline constexpr int kRir = 64;
inline constexpr int kSaber = 65;
inline constexpr int kSer = 69;
inline constexpr int kSubir = 71;
inline constexpr int kTer = 72;
inline constexpr int kTraer = 74;
inline constexpr int kValer = 76;
inline constexpr int kBeber = 77;  // the regular -er verbs
inline constexpr int kVer = 78;
inline constexpr int kVir = 79;
inline constexpr int kReceber = 89;
inline constexpr int kModel91 = 91;
inline constexpr int kPedir = 93;
inline constexpr int kEnviar = 94;
inline constexpr int kCaer = 95;
inline constexpr int kLer = 96;
inline constexpr int kCompor = 97;
inline constexpr int kParir = 98;
inline constexpr int kProver = 106;

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  std::string_view verb;
};
inline constexpr Exemplar kExemplars[] = {
    {kCaber, "caber"},   {kFalar, "falar"},   {kContinuar, "continuar"},
    {kDar, "dar"},       {kDicir, "dicir"},   {kSubir, "durmir"},
    {kEstar, "estar"},   {kFacer, "facer"},   {kHaber, "haber"},
    {kIr, "ir"},         {kSentir, "sentir"}, {kOuvir, "oír"_cp},
    {kPartir, "partir"}, {kPoder, "poder"},   {kPor, "pór"_cp},
    {kQuerer, "querer"}, {kRir, "rir"},       {kSaber, "saber"},
    {kSer, "ser"},       {kSubir, "subir"},   {kTer, "ter"},
    {kTraer, "traer"},   {kValer, "valer"},   {kBeber, "beber"},
    {kVer, "ver"},       {kProver, "prover"}, {kVir, "vir"},
    {kPedir, "pedir"},   {kEnviar, "enviar"}, {kCaer, "caer"},
    {kLer, "ler"},       {kCompor, "compor"}, {kParir, "parir"},
};

}  // namespace tamlor::Models_gal
