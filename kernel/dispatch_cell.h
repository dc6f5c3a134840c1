// One cell of a language's dispatch row: the routine (or two, by Mood) a
// tense slot calls, the marks that steer the call by the record's Compound
// and Mood flags, and the cell's way of building its forms. Plain data: the
// descriptors hold their rows in it, the slot dispatchers read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/routine_types.h"
#include "kernel/text.h"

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
// A slot as a bit of a set of slots.
constexpr uint16_t SlotBit(Slot slot) {
  return static_cast<uint16_t>(1u << static_cast<int>(slot));
}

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

// The compound forms (Compound 1) a cell builds from the auxiliary: the verb's
// participle, the auxiliary loaded into the record and conjugated by the
// cell's routine, the two joined by BuildCompoundTense.
struct AuxiliaryCompound {
  bool active = false;
  uint8_t participle = 0;  // the participle BuildParticiple makes for it
  const char* extra = "";  // the join's extra text ("x": the auxiliary behind)
  // In a language whose verbs choose their auxiliary (kCompoundAuxiliaryChoice)
  // the verb's choice passes on, and a verb that takes both gets the forms of both.
  bool verbChoosesAuxiliary = false;
  // The preterite's person mask of the compound forms, by Mood; -1: the
  // preterite's own.
  int8_t preteriteMask[2] = {-1, -1};
};

// What a cell's own steps are handed: the record, the cell's routines (for
// the record's Mood and for Mood 0), the slot's rules and the number the slot
// passes (the participle index of the participle slot, 0 elsewhere).
struct CellCall {
  const TVerbRecord& rec;
  TenseRoutine routine;
  TenseRoutine routineMood0;
  std::string_view modelRule;
  std::string_view verbRule;
  bool ownIChoosesAuxiliaries;
  int arg;
};

// A language's own steps for one cell, written in its folder; each is
// optional. The engine runs them in this order: compound (Compound 1), else
// whole; else the cell's marks, then call in place of the routine's call;
// finish on what the cell built. filters replaces the slot's person filters;
// join joins the auxiliary's forms with the participle in the conditional,
// which builds its compound forms itself.
struct CellHooks {
  Text (*compound)(const CellCall& call) = nullptr;
  Text (*whole)(const CellCall& call) = nullptr;
  Text (*call)(const CellCall& call) = nullptr;
  Text (*finish)(const CellCall& call, Text forms) = nullptr;
  Text (*filters)(const CellCall& call, Text forms) = nullptr;
  Text (*join)(const CellCall& call, Text auxiliaryForms, std::string_view participle,
               int verbAuxiliary) = nullptr;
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
  AuxiliaryCompound compound{};
  const CellHooks* hooks = nullptr;

  bool Has(CellMark m) const { return (marks & m) != 0; }
};

}  // namespace tamlor
