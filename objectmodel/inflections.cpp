/*
 * Exposes the layout rows of the active word as objects. The collection asks the engine for the
 * count on each call, while a row object copies its line once, when made, and cuts its fields out
 * of that copy. A row therefore stays as it was after another word is put, though the tenses made
 * from it share the engine.
 */
#include "objectmodel/inflections.h"

#include <exception>
#include <string_view>

#include "kernel/tamlor_strings.h"
#include "objectmodel/tenses.h"

namespace tamlor {

namespace {

// Line `index` (from 0) of a text whose lines end with CR LF (the last one
// may lack it); empty when there is no such line.
std::u16string LineOf(std::u16string_view text, int index) {
  if (index < 0) return {};
  size_t start = 0;
  // A final CR LF adds no empty line, since start then equals the size and the loop ends. For "a
  // CR LF b" and index 1, start goes to 3 and the rest, "b", is returned.
  for (int line = 0; start < text.size(); ++line) {
    size_t end = text.find(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    if (line == index) return std::u16string(text.substr(start, end - start));
    start = end + 2;
  }
  return {};
}

}  // namespace

Tinflection::Tinflection(EnginePtr engine, int index) : engine_(std::move(engine)) {
  // A failure to build the rows leaves an empty row; the object is still made.
  try {
    row_ = LineOf(engine_->WordVerb().GetTensesRaw(), index);
  } catch (const std::exception&) {
    row_.clear();
  }
}

int Tinflection::CodeCount() const { return RowFieldToInt(WideFieldOf(2, u'\t', row_), -1); }

HRESULT Tinflection::get_indent(int32_t* v) {
  return Guarded(
      v, [&] { return static_cast<int32_t>(RowFieldToInt(WideFieldOf(0, u'\t', row_), -1)); });
}

HRESULT Tinflection::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return WideFieldOf(1, u'\t', row_); });
}

HRESULT Tinflection::get_Inflections(std::u16string* v) {
  return Guarded(v,
                 [&] { return CodeCount() >= 1 ? WideFieldOf(3, u'\t', row_) : std::u16string(); });
}

HRESULT Tinflection::get_Tenses(ComPtr<ITenses>* v) {
  return Guarded(v, [&] {
    const int count = CodeCount();
    // Codes are read only when the count is at least 1; the count itself is passed on unchanged,
    // even when it is lower.
    const std::u16string codes = count >= 1 ? WideFieldOf(3, u'\t', row_) : std::u16string();
    return ComPtr<ITenses>(MakeObject<Ttenses>(engine_, codes, count));
  });
}

HRESULT Tinflections::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->WordVerb().InflectionCount()); });
}

HRESULT Tinflections::get_Item(int32_t Index, ComPtr<IInflection>* v) {
  return Guarded(v, [&] { return ComPtr<IInflection>(MakeObject<Tinflection>(engine_, Index)); });
}

HRESULT Tinflections::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor
