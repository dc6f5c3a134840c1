// The notation a descriptor file writes its dispatch row and its own tense
// codes in: R and R2 cells, the empty cell _, the short cell marks,
// TAMLOR_ROUTINE, and CodeSlot / CodeItem / CodeOwn.
//
// A cell holds a typed routine reference: the routine's name (for
// diagnostics, and for the rows of languages whose module does not exist
// yet) beside a pointer to the routine.
#pragma once

#include <cstdint>
#include <type_traits>

#include "kernel/language_descriptor.h"

namespace tamlor {

// Adapts a routine taking only the record to the tense-routine signature. A
// routine that changes its record takes it by value and gets its own copy;
// one that only reads it takes a const reference and costs no copy.
template <auto F>
Text AdaptTenseRoutine(const TVerbRecord& rec, int arg) {
  if constexpr (std::is_invocable_v<decltype(F), const TVerbRecord&, int>)
    return F(rec, arg);
  else
    return F(rec);
}

// A typed reference to a module routine: TAMLOR_ROUTINE(Present) inside the
// module's namespace names the routine and points at it.
#define TAMLOR_ROUTINE(f) (::tamlor::RoutineRef{#f, &::tamlor::AdaptTenseRoutine<&f>})

// Short constructors of dispatch cells for the descriptor files. A cell
// written with a name only (R("Present", c)) belongs to a language whose
// module does not exist yet.
constexpr DispatchCell R(RoutineRef routine, uint16_t marks = 0) {
  return {routine, {}, marks, {}, nullptr};
}
constexpr DispatchCell R(const char* name, uint16_t marks = 0) {
  return {{name, nullptr}, {}, marks, {}, nullptr};
}
// A cell whose compound forms come from the auxiliary, or with the
// language's own steps, or both.
constexpr DispatchCell R(RoutineRef routine, uint16_t marks, AuxiliaryCompound compound,
                         const CellHooks* hooks = nullptr) {
  return {routine, {}, marks, compound, hooks};
}
constexpr DispatchCell R(RoutineRef routine, uint16_t marks, const CellHooks* hooks) {
  return {routine, {}, marks, {}, hooks};
}
// Two routines: the first for Mood 0, the second for Mood 1.
constexpr DispatchCell R2(RoutineRef mood0, RoutineRef mood1, uint16_t marks = 0) {
  return {mood0, mood1, marks, {}, nullptr};
}
constexpr DispatchCell R2(const char* mood0, const char* mood1, uint16_t marks = 0) {
  return {{mood0, nullptr}, {mood1, nullptr}, marks, {}, nullptr};
}
// Compound forms from the auxiliary conjugated by the cell's routine, joined
// with the participle of the given index and the extra text.
constexpr AuxiliaryCompound FromAuxiliary(uint8_t participle = 0, const char* extra = "") {
  return {true, participle, extra, false, {-1, -1}};
}
// As FromAuxiliary, the verb's auxiliary choice passing on; as a preterite,
// with the compound preterite's person mask.
constexpr AuxiliaryCompound FromChosenAuxiliary(int8_t preteriteMask = -1) {
  return {true, 0, "", true, {preteriteMask, preteriteMask}};
}
inline constexpr DispatchCell _{};

// Short names for the cell marks, so that a row reads as one line.
namespace marks {
inline constexpr uint16_t c = kMarkC, cx = kMarkCx, s = kMarkS, k = kMarkK, m = kMarkM,
                          sm = kMarkSM, n = kMarkN, b = kMarkB, V0 = kMarkV0, V1 = kMarkV1,
                          Mood1 = kMarkMood1;
}  // namespace marks

constexpr CodeEntry CodeSlot(uint8_t code, Slot slot, uint8_t compound, uint8_t mood) {
  return {code, CodeAction::Slot, slot, compound, mood, 0, nullptr};
}
constexpr CodeEntry CodeItem(uint8_t code, uint8_t item) {
  return {code,   CodeAction::InflectedInfinitiveItem, Slot::InflectedInfinitive, 0, 0, item,
          nullptr};
}
constexpr CodeEntry CodeOwn(uint8_t code, CodeRoutine routine, uint8_t value = 0,
                            uint8_t compound = 0, uint8_t mood = 0) {
  return {code, CodeAction::Own, Slot::Present, compound, mood, value, routine};
}

}  // namespace tamlor
