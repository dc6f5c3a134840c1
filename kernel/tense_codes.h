// The generic tense codes: the numbers a client asks for, which the engine's
// tense-code map answers for every language unless the language's
// descriptor answers a code its own way. A language names its own codes
// (those it adds in 24-29 and from kFirstNumberedTense on) in its folder.
#pragma once

namespace tamlor::tense {

// The simple finite tenses.
inline constexpr int kPresent = 0;  // indicative
inline constexpr int kPresentSubjunctive = 1;
inline constexpr int kPast = 2;  // indicative
inline constexpr int kPastSubjunctive = 3;
inline constexpr int kPreterite = 4;
inline constexpr int kFuture = 5;  // indicative
inline constexpr int kFutureSubjunctive = 6;
inline constexpr int kConditional = 7;
inline constexpr int kImperative = 8;
inline constexpr int kPluperfect = 9;

// A simple finite tense's code plus this one is its compound tense (10-17,
// and 19 the compound pluperfect).
inline constexpr int kCompound = 10;

inline constexpr int kInflectedInfinitive = 18;

// The codes from here on are nominal forms: they have no persons, and the
// pronoun column is empty for them unless the language fills it.
inline constexpr int kFirstNominal = 20;
inline constexpr int kInfinitive = 20;
inline constexpr int kGerund = 21;
inline constexpr int kParticiple = 22;
inline constexpr int kSecondParticiple = 23;
inline constexpr int kCompoundInfinitive = kInfinitive + kCompound;
inline constexpr int kCompoundGerund = kGerund + kCompound;
inline constexpr int kCompoundSecondParticiple = 32;

// Codes from here on are counted by the languages that number their own
// tenses (the descriptor's numberedTense).
inline constexpr int kFirstNumberedTense = 33;

}  // namespace tamlor::tense
