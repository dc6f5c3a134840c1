/*
 * Answers automation reads about the tenses of one layout row and about a single tense. Ttenses
 * cuts a code out of its row and hands it, with the shared engine, to a new Ttense, which keeps no
 * forms and asks the engine's word verb on every read.
 */
#include "objectmodel/tenses.h"

#include <limits>

#include "kernel/tamlor_strings.h"

namespace tamlor {

int RowFieldToInt(std::u16string_view field, int def) {
  Text narrow;
  for (char16_t c : field) {
    // Narrowing would keep just the low byte, so U+0131 would pass for the digit "1"; such a field
    // gives def instead.
    if (c > 0x7F) return def;
    narrow += static_cast<char>(c);
  }
  // The fallback lies below the 32-bit range, so unreadable text and numbers that are too large
  // both end in the range test below.
  const long long value = StrToIntDef(narrow, std::numeric_limits<long long>::min());
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return def;
  }
  return static_cast<int>(value);
}

HRESULT Ttense::get_Count(int32_t* v) {
  return Guarded(
      v, [&] { return static_cast<int32_t>(engine_->WordVerb().TenseRowCount(tenseCode_)); });
}

HRESULT Ttense::get_Col(int32_t Index, int32_t column, std::u16string* v) {
  return Guarded(v, [&] { return engine_->WordVerb().TenseCell(tenseCode_, Index, column); });
}

HRESULT Ttense::get_ColHTML(int32_t Index, int32_t column, std::u16string* v) {
  return Guarded(v, [&] { return engine_->WordVerb().TenseCellHtml(tenseCode_, Index, column); });
}

HRESULT Ttense::get_ColCount(int32_t* v) {
  return Guarded(
      v, [&] { return static_cast<int32_t>(engine_->WordVerb().TenseColumnCount(tenseCode_)); });
}

HRESULT Ttense::get_HTML(std::u16string* v) {
  return Guarded(v, [&] { return engine_->WordVerb().TenseHtml(tenseCode_); });
}

HRESULT Ttenses::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(count_); });
}

HRESULT Ttenses::get_Item(int32_t Index, ComPtr<ITense>* v) {
  return Guarded(v, [&] {
    // With codes_ "4|7|", Index 1 gives tense 7; a negative Index is answered here without cutting
    // a field.
    const int code = Index < 0 ? 0 : RowFieldToInt(WideFieldOf(Index, u'|', codes_), 0);
    return ComPtr<ITense>(MakeObject<Ttense>(engine_, code));
  });
}

HRESULT Ttenses::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor
