// The Latin models the tense routines treat apart, each named after its
// exemplar verb (model n is row n of the rule table in c_lat.cpp).
#pragma once

namespace tamlor::Models_lat {

inline constexpr int kGaudeo = 7;  // semi-deponent: gāvīsus sum
inline constexpr int kCapio = 9;
inline constexpr int kFacio = 13;
inline constexpr int kEo = 14;
inline constexpr int kSum = 15;
inline constexpr int kFio = 16;
inline constexpr int kDo = 17;
inline constexpr int kJacio = 25;
inline constexpr int kCapioPerfect = 26;  // the perfect stem c* (cepi)
inline constexpr int kNoSupine = 30;      // verbs without supine (lambo)
inline constexpr int kMemini = 34;
inline constexpr int kDico = 36;  // the -xī/-ctum perfects in c (dīco, dūco)
inline constexpr int kCupio = 50;
inline constexpr int kFero = 61;
inline constexpr int kVolo = 62;
inline constexpr int kOrior = 63;
inline constexpr int kLavo = 64;
inline constexpr int kEdo = 72;
inline constexpr int kInchoative = 75;  // -ēscō verbs without a perfect (ingravēscō)
inline constexpr int kCaedo = 73;
inline constexpr int kFido = 83;  // semi-deponent: fīsus sum

}  // namespace tamlor::Models_lat
