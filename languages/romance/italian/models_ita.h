// The Italian models the tense routines treat apart, each named after its
// exemplar verb (model n is row n of the rule table in c_ita.cpp). A model no
// common verb follows keeps its number as name. kExemplars lets a test check
// every exemplar against the verb list.
#pragma once

#include <string_view>

namespace tamlor::Models_ita {

// These numbers are rows of the rule table, not positions in the descriptor's auxiliary list,
// where avere comes before essere. Changing a value without moving its row would pair the model
// with another verb's rule.
inline constexpr int kEssere = 1;
inline constexpr int kAvere = 2;
// The guesser in descriptor.cpp also returns this number, for a word in "iare" that has none of
// the longer endings listed before it, as "inviare" does. It can return 3, 4, 6 and 8 to 12 as
// well, which have no name here, so code that branches on these constants needs a path for other
// models.
inline constexpr int kInviare = 19;
inline constexpr int kModel20 = 20;
inline constexpr int kFare = 22;
inline constexpr int kModel23 = 23;
// Guessed for words in "ziare", an ending listed ahead of the shorter "iare". "studiare" itself
// matches only "iare" and would be guessed as 19.
inline constexpr int kStudiare = 24;
inline constexpr int kModel25 = 25;
inline constexpr int kModel26 = 26;
inline constexpr int kModel27 = 27;
inline constexpr int kModel29 = 29;
inline constexpr int kAndare = 62;
inline constexpr int kApparire = 64;
inline constexpr int kAprire = 65;
inline constexpr int kModel71 = 71;
inline constexpr int kBere = 72;
inline constexpr int kConcedere = 74;
inline constexpr int kCompiere = 77;
inline constexpr int kModel78 = 78;
inline constexpr int kCuocere = 83;
inline constexpr int kDare = 84;
inline constexpr int kDire = 85;
inline constexpr int kDolere = 89;
inline constexpr int kDovere = 90;
inline constexpr int kModel93 = 93;
// A compound of fare with a number of its own, as is soddisfare (139). A test for kFare alone
// doesn't cover either of them.
inline constexpr int kRifare = 99;
inline constexpr int kGodere = 103;
// Separate from kDire (85), so a branch meant for both verbs must name both.
inline constexpr int kBenedire = 104;
inline constexpr int kModel109 = 109;
inline constexpr int kMorire = 112;
inline constexpr int kMuovere = 113;
inline constexpr int kNuocere = 115;
inline constexpr int kParere = 116;
inline constexpr int kScuotere = 117;
inline constexpr int kModel118 = 118;
// The infinitive ends in "rre", as do those of condurre and trarre, and VerbClass puts that ending
// in class 2 along with "ere".
inline constexpr int kPorre = 122;
inline constexpr int kPotere = 123;
inline constexpr int kPrendere = 124;
inline constexpr int kCondurre = 125;
inline constexpr int kRedimere = 127;
inline constexpr int kSalire = 133;
inline constexpr int kSapere = 134;
inline constexpr int kCogliere = 135;
inline constexpr int kScindere = 136;
inline constexpr int kSedere = 138;
inline constexpr int kSoddisfare = 139;
inline constexpr int kSpegnere = 141;
inline constexpr int kStare = 142;
inline constexpr int kScegliere = 146;
inline constexpr int kTrarre = 148;
inline constexpr int kUdire = 149;
inline constexpr int kValere = 151;
inline constexpr int kVedere = 152;
inline constexpr int kVolere = 156;
inline constexpr int kModel157 = 157;
inline constexpr int kModel158 = 158;
inline constexpr int kTogliere = 159;
inline constexpr int kModel160 = 160;
inline constexpr int kModel161 = 161;
inline constexpr int kGiacere = 162;

// The exemplar verb of each named model.
struct Exemplar {
  int model;
  // A view that owns no text; the entries below point at string literals, which last for the whole
  // program.
  std::string_view verb;
};
// Models named only by number have no entry, since they have no exemplar to check. Each entry
// takes its number from the constant, so a renumbered model stays in step here, while a renamed
// exemplar needs its string changed by hand.
inline constexpr Exemplar kExemplars[] = {
    {kEssere, "essere"},       {kAvere, "avere"},
    {kFare, "fare"},           {kAndare, "andare"},
    {kApparire, "apparire"},   {kAprire, "aprire"},
    {kBere, "bere"},           {kConcedere, "concedere"},
    {kCuocere, "cuocere"},     {kDare, "dare"},
    {kDire, "dire"},           {kDolere, "dolere"},
    {kDovere, "dovere"},       {kRifare, "rifare"},
    {kGodere, "godere"},       {kBenedire, "benedire"},
    {kMorire, "morire"},       {kMuovere, "muovere"},
    {kNuocere, "nuocere"},     {kParere, "parere"},
    {kScuotere, "scuotere"},   {kPorre, "porre"},
    {kPotere, "potere"},       {kPrendere, "prendere"},
    {kCondurre, "condurre"},   {kRedimere, "redimere"},
    {kSalire, "salire"},       {kSapere, "sapere"},
    {kCogliere, "cogliere"},   {kScindere, "scindere"},
    {kSedere, "sedere"},       {kSoddisfare, "soddisfare"},
    {kSpegnere, "spegnere"},   {kStare, "stare"},
    {kScegliere, "scegliere"}, {kTrarre, "trarre"},
    {kUdire, "udire"},         {kValere, "valere"},
    {kVedere, "vedere"},       {kVolere, "volere"},
    {kTogliere, "togliere"},   {kGiacere, "giacere"},
};

}  // namespace tamlor::Models_ita
