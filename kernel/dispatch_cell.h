// One cell of a language's dispatch row: the routine (or two, by Mood) a
// tense slot calls, the marks that steer the call by the record's Compound
// and Mood flags, and the cell's way of building its forms. Plain data: the
// descriptors hold their rows in it, the slot dispatchers read it.
#pragma once

#include <cstdint>

#include "kernel/routine_types.h"

namespace tamlor {

enum class Slot : uint8_t {
  Present,
  Past,
  Preterite,
  Future,
  Conditional,
  Pluperfect,
  Imperative,
  Infinitive,
  Gerund,
  Participle,
  SecondParticiple,
  InflectedInfinitive,
};
inline constexpr int kSlotCount = 12;

// Marks of a cell; several may be combined.
enum CellMark : uint16_t {
  kMarkC = 1 << 0,       // Compound 1: ConjugateCompound of the routine
  kMarkCx = 1 << 1,      // as kMarkC, with the extra text "x"
  kMarkS = 1 << 2,       // empty when Compound is 1
  kMarkK = 1 << 3,       // empty when Compound is 0
  kMarkM = 1 << 4,       // empty when Mood is 1
  kMarkSM = 1 << 5,      // empty unless Compound and Mood are both 0
  kMarkN = 1 << 6,       // empty when Compound is 0 and Mood is 1
  kMarkB = 1 << 7,       // empty when Compound and Mood are both 1
  kMarkV0 = 1 << 8,      // TenseVariant 0 before the call
  kMarkV1 = 1 << 9,      // TenseVariant 1 before the call
  kMarkMood1 = 1 << 10,  // Mood 1 in the record before the call
};

// Language-specific ways of building a cell.
enum class CellPath : uint8_t {
  None,
  F,      // Finnish present and past: compound from the auxiliary, participle 2
  F36,    // Finnish imperative: as F, persons 3 and 6 only
  G,      // Portuguese compound preterite: the auxiliary's present
  K,      // Swedish present: compound subjunctive archaic under an option
  L,      // Portuguese pluperfect: compound from the auxiliary
  N,      // Vulgar Latin pluperfect: no person masks
  P,      // compound from the auxiliary conjugated by the cell's routine
  Q,      // Swedish past: compound subjunctive always archaic
  T,      // Latin imperative: own filter sequence
  X,      // German infinitive: compound with the auxiliary moved behind
  E,      // Etruscan infinitive: first item of the routine
  I,      // Finnish infinitive: the routine's second argument is 1
  J,      // Finnish participle: the participle index is passed on
  A,      // Afrikaans present: compound from the auxiliary
  Item3,  // Seto participle: third item of the routine, without "/"
};

// A routine of a module as a dispatch cell names it: the name, and the
// routine itself (null in the rows of languages whose module does not exist yet).
struct RoutineRef {
  const char* name = nullptr;
  TenseRoutine routine = nullptr;
};

struct DispatchCell {
  RoutineRef routine;      // no name: the cell yields the empty text
  RoutineRef moodRoutine;  // routine for Mood 1 when the cell names two
  uint16_t marks = 0;
  CellPath path = CellPath::None;

  bool Has(CellMark m) const { return (marks & m) != 0; }
};

}  // namespace tamlor
