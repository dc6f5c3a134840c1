// The Sardinian models the routines treat apart or the verb list and its
// tests name (model n is row n of the rule table in c_sar.cpp; the models
// without a row conjugate by the class of the infinitive alone).
#pragma once

namespace tamlor::Models_sar {

inline constexpr int kCantare = 1;  // -are: two gerunds, -ande and -ende
inline constexpr int kTimere = 2;   // -ere
inline constexpr int kDormire = 3;  // -ire
inline constexpr int kAere = 10;    // the auxiliary aere
inline constexpr int kEssere = 11;  // the auxiliary essere
inline constexpr int kDare = 12;    // dare: subjunctive dia

}  // namespace tamlor::Models_sar
